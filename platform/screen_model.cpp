// The screen model's window, cursor and scrolling rules.
#include "platform/screen_model.h"

#include <algorithm>

namespace tg {

// Keeps the cells, window and cursor in step: text passes from write_text through write_char to
// write_glyph, and a wrap or line feed on the bottom row ends in scroll_up. Left and top are
// clamped first because they are the lower bounds for right and bottom, so a window has at least
// one cell: columns 70 to 60 become 70 to 70. The cursor starts at the top left and stays inside
// the window.
void screen_model::set_window(int left, int top, int right, int bottom) {
    window_left = std::clamp(left, 1, screen_columns);
    window_top = std::clamp(top, 1, screen_rows);
    window_right = std::clamp(right, window_left, screen_columns);
    window_bottom = std::clamp(bottom, window_top, screen_rows);
    cursor_column = window_left;
    cursor_row = window_top;
}

void screen_model::clear_window() {
    for (int row = window_top; row <= window_bottom; ++row) {
        for (int column = window_left; column <= window_right; ++column) {
            cells[(row - 1) * screen_columns + column - 1] = ' ';
        }
    }
    cursor_column = window_left;
    cursor_row = window_top;
}

void screen_model::go_to(int x, int y) {
    cursor_column = std::clamp(window_left + x - 1, window_left, window_right);
    cursor_row = std::clamp(window_top + y - 1, window_top, window_bottom);
}

void screen_model::scroll_up() {
    // The first 8 scrolls are recorded; the count then stops at 9, which marks that some are
    // missing.
    if (scroll_count < scrolls.size()) scrolls[scroll_count] = {window_top, window_bottom};
    if (scroll_count <= scrolls.size()) ++scroll_count;
    // Going from the top down reads each row before it is overwritten. A window of one row copies
    // nothing and is only blanked.
    for (int row = window_top; row < window_bottom; ++row) {
        for (int column = window_left; column <= window_right; ++column) {
            cells[(row - 1) * screen_columns + column - 1] =
                cells[row * screen_columns + column - 1];
        }
    }
    for (int column = window_left; column <= window_right; ++column) {
        cells[(window_bottom - 1) * screen_columns + column - 1] = ' ';
    }
}

void screen_model::line_feed() {
    if (cursor_row < window_bottom) {
        ++cursor_row;
    } else {
        scroll_up();
    }
}

void screen_model::write_glyph(uint8_t code) {
    cells[(cursor_row - 1) * screen_columns + cursor_column - 1] = code;
    // The wrap comes at once, so a glyph in the bottom right cell already scrolls the window.
    if (cursor_column < window_right) {
        ++cursor_column;
    } else {
        cursor_column = window_left;
        line_feed();
    }
}

void screen_model::write_char(uint8_t code) {
    switch (code) {
        case '\r':
            cursor_column = window_left;
            return;
        case '\n':
            line_feed();
            return;
        case '\a':
            return;
        case '\b':
            if (cursor_column > window_left) --cursor_column;
            return;
        default:
            write_glyph(code);
    }
}

void screen_model::write_text(std::string_view text) {
    for (char c : text) write_char(static_cast<uint8_t>(c));
}

void screen_model::store_direct(uint8_t code) {
    cells[(cursor_row - 1) * screen_columns + cursor_column - 1] = code;
    // At the right edge the cursor stays, and further codes overwrite that cell.
    if (cursor_column < window_right) ++cursor_column;
}

std::string screen_model::text(int row, int column, int length) const {
    std::string out;
    for (int c = column; c < column + length && c <= screen_columns; ++c) {
        out.push_back(static_cast<char>(at(c, row)));
    }
    return out;
}

}  // namespace tg
