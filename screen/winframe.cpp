// Drawing a panel, clearing it and writing lines with the held-back line feed.
#include "screen/winframe.h"

#include <algorithm>
#include <utility>

namespace tg {
namespace {

constexpr uint8_t shade = 178;

// Marks the rows of the line just written into the panel, so the terminal sends them even when
// they look as before. Every line starts at the left edge, and a text that filled its last row
// exactly has moved the cursor on to the next.
void mark_rows_to_send(screen_model& screen, const winframe& panel, std::size_t length) {
    const std::size_t width = static_cast<std::size_t>(panel.right - panel.left + 1);
    int last_row = screen.cursor_row;
    if (length > 0 && length % width == 0) --last_row;
    const int rows = length == 0 ? 1 : static_cast<int>((length + width - 1) / width);
    for (int row = std::max(last_row - rows + 1, panel.top + 1); row <= last_row; ++row) {
        screen.rows_to_send[row - 1] = true;
    }
}

}  // namespace

winframe::winframe(platform& io, const panel_place& place)
    : left(place.left),
      top(place.top),
      right(place.right),
      bottom(place.bottom),
      title(place.title),
      role(place.role),
      io(io) {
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
    if (lines_heard_again) mark_rows_to_send(screen, *this, text.size());
    line_pending = first_row == bottom - top ? 1 : 0;
    if (line_pending == 0) screen.write_text("\r\n");
    cursor_x = static_cast<int16_t>(screen.where_x());
    cursor_y = static_cast<int16_t>(screen.where_y());
    if (keep_limit > 0) {
        kept_lines.push_back(text);
        if (kept_lines.size() > keep_limit) kept_lines.pop_front();
    }
    io.line_written(role, text);
}

}  // namespace tg
