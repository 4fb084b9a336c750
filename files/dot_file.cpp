// Writing and reading DOT files.
#include "files/dot_file.h"

#include "files/text_cells.h"
#include "image/content_box.h"

namespace tg {

std::string dot_text(tavrel& image) {
    scan_margins(image);
    std::string text;
    // Rows above the picture are empty lines and blank columns at the left are blanks; the
    // blank columns at the right and the blank rows at the bottom are not written.
    const content_box box = content_box_of(image);
    for (int y = 0; y <= box.bottom; ++y) {
        if (y >= box.top) {
            for (int x = 0; x <= box.right; ++x) {
                const bool raised =
                    get_dot(image, static_cast<int16_t>(x), static_cast<int16_t>(y)) != 0;
                text += raised ? '.' : ' ';
            }
        }
        text += '\n';
    }
    return text;
}

save_result write_dot(file_system& files, tavrel& image, const std::string& name) {
    return save_whole_file(files, name, file_mode::text, dot_text(image));
}

void read_dot(tavrel& image, input_file& in, page_size page) {
    size_to_page(image, page);
    clear_dots(image);
    // A space is no dot; every other character, tabs and control characters too, is a dot.
    read_text_cells(image, in, 1, 1, [](tavrel& target, char c, int16_t x, int16_t y) {
        set_dot(target, x, y, static_cast<int16_t>(c == ' ' ? 0 : 1));
    });
}

}  // namespace tg
