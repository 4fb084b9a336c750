// Drawing a panel, clearing it and writing lines with the held-back line feed.
#include "screen/winframe.h"

#include <utility>

namespace tg {
namespace {

constexpr uint8_t shade = 178;

}  // namespace

winframe::winframe(platform& io, int16_t left, int16_t top, int16_t right, int16_t bottom,
                   std::string title)
    : left(left), top(top), right(right), bottom(bottom), title(std::move(title)), io(io) {
    screen_model& screen = io.screen();
    screen.set_window(left, top, right, bottom);
    screen.go_to(1, 1);
    for (int i = 0; i < right - left + 1; ++i) screen.store_direct(shade);
    screen.go_to(39 - static_cast<int>(this->title.size()) / 2, 1);
    screen.store_direct(' ');
    for (char c : this->title) screen.store_direct(static_cast<uint8_t>(c));
    screen.store_direct(' ');
    clear();
}

void winframe::clear() {
    screen_model& screen = io.screen();
    screen.set_window(left, top + 1, right, bottom);
    screen.clear_window();
    cursor_x = 1;
    cursor_y = 1;
    line_pending = 0;
}

void winframe::write_line(const std::string& text) {
    screen_model& screen = io.screen();
    screen.set_window(left, top + 1, right, bottom);
    screen.go_to(cursor_x, cursor_y);
    const int16_t first_row = cursor_y;
    if (line_pending == 1) screen.write_text("\r\n");
    for (char c : text) screen.write_char(static_cast<uint8_t>(c));
    line_pending = first_row == bottom - top ? 1 : 0;
    if (line_pending == 0) screen.write_text("\r\n");
    cursor_x = static_cast<int16_t>(screen.where_x());
    cursor_y = static_cast<int16_t>(screen.where_y());
    io.line_written(title, text);
}

}  // namespace tg
