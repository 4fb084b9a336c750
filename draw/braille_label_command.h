// The braille label dialogue: Insert a typed text, Read the labels back, Erase one, or choose
// the Table the translation uses.
#pragma once

#include <string>
#include <vector>

#include "draw/braille_label_text.h"
#include "screen/dialogue.h"

namespace tg {

// The menu item: asks for a black-and-white image, then for I, R, E or T. The table is the
// setup's, which T changes.
void braille_label_command(dialogue& ui, std::string& table);

// The Report Panel lines for what place_label_text did with a text and the table, the same
// lines the dialogue writes.
std::vector<std::string> label_result_lines(const label_result& result, const std::string& table);
// "No braille table can be made of NAME." and the line that says why.
std::vector<std::string> no_table_lines(const std::string& table);

}  // namespace tg
