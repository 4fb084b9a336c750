// The questions for a place on an image that the braille view can answer: a user who found the
// spot by touch in the view takes it from there instead of counting columns and rows.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "image/tavrel.h"
#include "screen/braille_view.h"
#include "screen/dialogue.h"

namespace tg {

// What the two answers of a place count: a dot's column and row, or a cell line and a cell.
enum class place_unit { dots, cells };

struct place_answer {
    // The answer as typed, when it did not come from the view.
    std::string typed;
    // Both answers, 1-based, when they came from the view: the first dot column and row of the
    // chosen cell, or its cell line and cell.
    std::optional<std::pair<int, int>> chosen;
};

// Asks the question with ask_line. The answer "v" (or "V") opens the braille view of the image
// at `last`, the cell last chosen; ENTER there answers this question and the one after it
// (next_prompt, or both in this one when it is empty) from the current cell, which becomes
// `last`, and shows them on the prompt line as if typed; ESCAPE asks the question again.
place_answer ask_place(dialogue& ui, const tavrel& image, braille_place& last, place_unit unit,
                       std::string_view prompt, std::string_view next_prompt);

}  // namespace tg
