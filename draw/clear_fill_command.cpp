// Asking for the bands to clear or fill, and reporting.
#include "draw/clear_fill_command.h"

#include <array>

#include "base/format_text.h"
#include "base/text_number.h"
#include "image/clear_fill.h"
#include "screen/prompt_line.h"
#include "screen/report_lines.h"

namespace tg {
namespace {

struct area_operation {
    clear_fill_operation operation;
    bool columns;
    bool rows;
    int16_t value;
};

constexpr std::array<area_operation, 6> area_operations{{
    {clear_fill_operation::clear_columns, true, false, 0},
    {clear_fill_operation::clear_rows, false, true, 0},
    {clear_fill_operation::clear_rectangle, true, true, 0},
    {clear_fill_operation::fill_columns, true, false, 1},
    {clear_fill_operation::fill_rows, false, true, 1},
    {clear_fill_operation::fill_rectangle, true, true, 1},
}};

// Asks a 1-based, inclusive band within 1 to limit and stores it 0-based; false as soon as
// one of the two answers is out of range, so a bad first answer asks nothing more. The word
// is "column" or "row".
bool ask_band(dialogue& ui, const char* word, int limit, int& first, int& last) {
    const int typed_first =
        text_number(ask_line(ui, format_text("Enter first %s (1 to %d): ", word, limit)));
    if (typed_first < 1 || typed_first > limit) return false;
    const int typed_last = text_number(
        ask_line(ui, format_text("Enter last %s (%d to %d): ", word, typed_first, limit)));
    if (typed_last < typed_first || typed_last > limit) return false;
    first = typed_first - 1;
    last = typed_last - 1;
    return true;
}

}  // namespace

void clear_area(dialogue& ui, clear_fill_operation operation, tavrel& image) {
    const area_operation* chosen = nullptr;
    for (const area_operation& entry : area_operations) {
        if (entry.operation == operation) chosen = &entry;
    }
    if (chosen == nullptr) return;
    const int w = image.width;
    const int h = image.height;
    // Columns are asked before rows; a band that is not asked is the whole width or height.
    dot_area area{0, w - 1, 0, h - 1};
    if ((chosen->columns && !ask_band(ui, "column", w, area.first_column, area.last_column)) ||
        (chosen->rows && !ask_band(ui, "row", h, area.first_row, area.last_row))) {
        ui.say(skipping_image_operation);
        return;
    }
    set_area(image, area, chosen->value);
    ui.say(image_operation_complete);
}

void clear_fill_command(dialogue& ui, clear_fill_operation operation) {
    tavrel* image = ask_image(ui);
    if (operation == clear_fill_operation::initialize) {
        if (image == nullptr) {
            ui.say(skipping_image_operation);
            return;
        }
        clear_dots(*image);
        ui.say(image_operation_complete);
        return;
    }
    if (image == nullptr) {
        ui.say(skipping_image_operation_capital_i);
        return;
    }
    clear_area(ui, operation, *image);
}

}  // namespace tg
