// The report history: every Report Panel line kept since the start, shown whole-screen one line
// a row (a long line goes on in the next rows) and walked with the arrows.
#pragma once

#include <cstddef>
#include <deque>
#include <string>

#include "platform/platform.h"
#include "screen/dialogue.h"

namespace tg {

// How many Report Panel lines are kept.
constexpr std::size_t report_history_limit = 500;

// Where the history stands, 0-based: the current line, and the first screen row of text shown
// (a line takes one row for every 80 characters).
struct history_place {
    std::size_t line = 0;
    std::size_t top = 0;
};

// The place the history opens at: the last line, with as much before it as fits.
history_place last_history_place(const std::deque<std::string>& lines);
// The screen of the history from the place: 24 rows of text, the status row, and the cursor at
// the start of the current line.
full_screen report_history_screen(const std::deque<std::string>& lines, const history_place& place);
// Moves the place by the key: false for a key that is no move, or a move past an edge (the
// place stays).
bool move_history_place(const std::deque<std::string>& lines, history_place& place, int key);

// View item 3: the history until a leaving key, then the screen as it was; with no line kept,
// a line that says so.
void report_history_command(dialogue& ui);

}  // namespace tg
