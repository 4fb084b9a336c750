// A framed panel of the screen: a title bar in shade characters and a text area below it that
// takes one line per write and scrolls.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "platform/platform.h"

namespace tg {

// Where a panel stands on the screen (columns and rows, 1-based: the title bar on row top, the
// text area on rows top + 1 to bottom), its title and its role.
struct panel_place {
    int16_t left;
    int16_t top;
    int16_t right;
    int16_t bottom;
    const char* title;
    panel_role role;
};

// The program's two panels. The Menu Panel's text area holds a menu's heading and its items.
inline constexpr panel_place menu_panel_place{2, 5, 79, 13, "Menu Panel", panel_role::menu};
inline constexpr panel_place report_panel_place{2, 14, 79, 23, "Report Panel", panel_role::report};

struct winframe {
    // Screen columns and rows as in panel_place.
    int16_t left;
    int16_t top;
    int16_t right;
    int16_t bottom;
    // Where the next write continues, relative to the text area (1-based).
    int16_t cursor_x = 1;
    int16_t cursor_y = 1;
    // 1 when the last line went onto the bottom row and its line feed is still held back.
    int16_t line_pending = 0;
    std::string title;
    panel_role role;
    platform& io;
    // The last lines written, whole and oldest first; none are kept while keep_limit is 0.
    std::size_t keep_limit = 0;
    std::deque<std::string> kept_lines;
    // Each line written goes to the terminal even where the same text stood already, so that a
    // message given twice is heard twice (the Report Panel; a menu shown again is not).
    bool lines_heard_again = false;

    // Draws the panel at once.
    winframe(platform& io, const panel_place& place);

    void clear();
    void write_line(const std::string& text);
};

}  // namespace tg
