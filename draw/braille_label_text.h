// Braille labels as text: a typed text translated into six-dot cells and placed on the cell
// grid, and a label's cells read back as text. The menu dialogue and the command line share it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/outcome.h"
#include "draw/braille_label.h"
#include "image/tavrel.h"

namespace tg {

struct label_cells {
    // Six-dot patterns, bit k is dot k + 1.
    std::vector<uint8_t> cells;
    // The table gave dots 7 or 8 somewhere; an embosser of six-dot cells has no place for them,
    // so they were left out.
    bool dots_7_8_dropped = false;
};

// Why the table cannot be used: the failure "No braille table can be made of NAME." (split at
// blanks on the panel), the table's trouble as its cause; name is the table's name as it is to
// be written.
outcome_line no_table_failure(const std::string& name, const std::string& table);

// The text translated with the table; nothing when the table cannot be loaded.
std::optional<label_cells> translate_label(const std::string& table, std::u32string_view text);

// Whether any cell has a raised dot: a label of blank cells would only erase.
bool has_raised_dots(const label_cells& label);

enum class label_outcome {
    placed,
    gray_image,
    no_table,
    // An empty text, or one that gives only blank cells.
    no_text,
    does_not_fit,
    // It would touch a raised dot of the picture, even across a corner.
    touches_picture,
};

struct label_result {
    label_outcome outcome;
    // Where the label went, or would have gone (0-based).
    cell_run place{0, 0, 0};
    bool dots_7_8_dropped = false;
};

// Translates the text and places its cells with the first at the cell line and cell given
// 1-based, as the user types them, where it touches no raised dot (the free places' rule). Every
// dot of the label's cells is written, and nothing else; the image is left untouched unless the
// outcome is placed.
label_result place_label_text(tavrel& image, const std::string& table, std::u32string_view text,
                              int line, int cell);

// The label's cells read back with the table; nothing when the table cannot be loaded.
std::optional<std::u32string> read_label_text(const tavrel& image, const std::string& table,
                                              const cell_run& label);

}  // namespace tg
