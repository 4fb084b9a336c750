// Translation of the labels and their placement at a given cell.
#include "draw/braille_label_text.h"

#include <algorithm>

#include "base/format_text.h"
#include "draw/braille_translator.h"

namespace tg {
namespace {

constexpr uint8_t six_dots = 0x3f;

}  // namespace

outcome_line no_table_failure(const std::string& name, const std::string& table) {
    // The name is only printed, while the cause is looked up with the table itself.
    // braille_table_trouble gives nothing for a table that loads, and the cause is then left
    // empty.
    return {line_role::failure, format_text("No braille table can be made of %s.", name.c_str()),
            panel_fit::at_blanks, braille_table_trouble(table).value_or("")};
}

std::optional<label_cells> translate_label(const std::string& table, std::u32string_view text) {
    const std::optional<std::vector<uint8_t>> cells = braille_from_text(table, text);
    if (!cells) return std::nullopt;
    label_cells label;
    for (const uint8_t dots : *cells) {
        // The test needs the dots as the table gave them, before the mask. With 0x41, dots 1 and
        // 7, bit 6 sets the flag and 0x01 is kept.
        if ((dots & ~six_dots) != 0) label.dots_7_8_dropped = true;
        label.cells.push_back(static_cast<uint8_t>(dots & six_dots));
    }
    return label;
}

bool has_raised_dots(const label_cells& label) {
    return std::any_of(label.cells.begin(), label.cells.end(),
                       [](uint8_t dots) { return dots != 0; });
}

label_result place_label_text(tavrel& image, const std::string& table, std::u32string_view text,
                              int line, int cell) {
    label_result result{label_outcome::placed};
    if (!is_black_and_white(image)) {
        result.outcome = label_outcome::gray_image;
        return result;
    }
    // The text is translated before any check of the place, because the length of the run is the
    // number of cells, not of letters: "Cat" can take four cells, the first for the capital sign.
    const std::optional<label_cells> label = translate_label(table, text);
    if (!label) {
        result.outcome = label_outcome::no_table;
        return result;
    }
    result.dots_7_8_dropped = label->dots_7_8_dropped;
    result.place = {line - 1, cell - 1, static_cast<int>(label->cells.size())};
    if (!has_raised_dots(*label)) {
        result.outcome = label_outcome::no_text;
    } else if (!cells_fit(image, result.place)) {
        result.outcome = label_outcome::does_not_fit;
    } else if (!place_is_free(image, result.place)) {
        result.outcome = label_outcome::touches_picture;
    } else {
        // The only branch that changes the image; the outcome is still placed from the start.
        write_cells(image, result.place.line, result.place.first, label->cells);
    }
    return result;
}

std::optional<std::u32string> read_label_text(const tavrel& image, const std::string& table,
                                              const cell_run& label) {
    return text_from_braille(table, cells_of(image, label));
}

}  // namespace tg
