// A framed panel of the screen: a title bar in shade characters and a text area below it that
// takes one line per write and scrolls.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "platform/platform.h"

namespace tg {

struct winframe {
    // Screen columns and rows, 1-based: the title bar is on row top, the text area on rows
    // top + 1 to bottom.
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
    platform& io;
    // The last lines written, whole and oldest first; none are kept while keep_limit is 0.
    std::size_t keep_limit = 0;
    std::deque<std::string> kept_lines;
    // Each line written goes to the terminal even where the same text stood already, so that a
    // message given twice is heard twice (the Report Panel; a menu shown again is not).
    bool lines_heard_again = false;

    // Draws the panel at once.
    winframe(platform& io, int16_t left, int16_t top, int16_t right, int16_t bottom,
             std::string title);

    void clear();
    void write_line(const std::string& text);
};

}  // namespace tg
