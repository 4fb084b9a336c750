// Running a session and reading its images.
#include "tests/program_session.h"

namespace tg {

std::unique_ptr<program> run_session(test_platform& io) {
    auto state = std::make_unique<program>(io);
    start_program(*state);
    while (main_menu_step(*state) != 27) {
    }
    return state;
}

std::vector<std::string> dot_text(const tavrel& image, int left, int top, int width, int height) {
    std::vector<std::string> rows;
    for (int y = top; y < top + height; ++y) {
        std::string row;
        for (int x = left; x < left + width; ++x) {
            const uint16_t v = get_dot(image, static_cast<int16_t>(x), static_cast<int16_t>(y));
            row.push_back(v == 0 ? '.' : v <= 9 ? static_cast<char>('0' + v) : '#');
        }
        rows.push_back(row);
    }
    return rows;
}

}  // namespace tg
