// The 80 x 25 text screen as the program sees it: CP437 codes, a current window and a cursor.
// Both the terminal and the test platform show this one model.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tg {

constexpr int screen_columns = 80;
constexpr int screen_rows = 25;

struct screen_model {
    // Row by row; cell (column, row), 1-based, is cells[(row - 1) * 80 + column - 1].
    std::array<uint8_t, screen_columns * screen_rows> cells{};
    // The current window, 1-based and inclusive, in screen coordinates.
    int window_left = 1;
    int window_top = 1;
    int window_right = screen_columns;
    int window_bottom = screen_rows;
    // The cursor in screen coordinates, always inside the window.
    int cursor_column = 1;
    int cursor_row = 1;
    // Rows that the terminal sends at its next showing even when they look as before: a panel
    // line written again where the same text stood is heard again. Row r is entry r - 1.
    std::array<bool, screen_rows> rows_to_send{};
    // Windows scrolled up by one row since the terminal last showed the model, oldest first, so
    // that it can scroll its rows too instead of sending each again. A scroll_count above the
    // array's size means more than the terminal follows.
    struct scrolled_rows {
        int top;
        int bottom;
    };
    std::array<scrolled_rows, 8> scrolls{};
    std::size_t scroll_count = 0;

    screen_model() { cells.fill(' '); }

    void set_window(int left, int top, int right, int bottom);
    void clear_window();
    // Cursor positions relative to the window, whose top left corner is (1, 1).
    void go_to(int x, int y);
    int where_x() const { return cursor_column - window_left + 1; }
    int where_y() const { return cursor_row - window_top + 1; }

    // Video-services output: CR, LF, BS and BEL act, everything else is shown; a write past
    // the right edge wraps, and a wrap or line feed past the bottom row scrolls the window.
    void write_char(uint8_t code);
    void write_text(std::string_view text);
    // Shows the code's own glyph, control codes included, then moves on as a wrap would.
    void write_glyph(uint8_t code);
    // Direct screen-memory output: stores the glyph, moves right, never scrolls.
    void store_direct(uint8_t code);

    uint8_t at(int column, int row) const { return cells[(row - 1) * screen_columns + column - 1]; }
    // The codes of one row from a 1-based column on, as bytes.
    std::string text(int row, int column, int length) const;
    std::string row_text(int row) const { return text(row, 1, screen_columns); }

private:
    void scroll_up();
    void line_feed();
};

}  // namespace tg
