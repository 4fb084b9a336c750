// Pieces of key scripts and screen rows shared by the whole-session tests.
#pragma once

#include <string>

#include "platform/platform.h"

namespace tg {

// ESCAPE at the level-1 menu, then yes to the exit question.
inline const std::string leave_program = std::string(1, static_cast<char>(key_escape)) + "y";

// The prompt line as the screen shows it: the text, then blanks to column 80.
inline std::string prompt_row(const std::string& text) {
    std::string row = text;
    row.resize(80, ' ');
    return row;
}

}  // namespace tg
