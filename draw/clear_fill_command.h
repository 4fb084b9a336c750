// The Clear or Fill menu's operations: initialize an image, or ask for a band of columns, of
// rows or both and clear or fill it.
#pragma once

#include "image/tavrel.h"
#include "screen/dialogue.h"

namespace tg {

// What Clear or Fill does: initialize the whole grid, or clear (0) or fill (1) a band of columns,
// of rows or both.
enum class clear_fill_operation {
    initialize,
    clear_columns,
    clear_rows,
    clear_rectangle,
    fill_columns,
    fill_rows,
    fill_rectangle,
};

// Asks which image first.
void clear_fill_command(dialogue& ui, clear_fill_operation operation);
// Every operation but initialize: asks the columns and rows that it needs (1-based, inclusive),
// then sets the dots and reports.
void clear_area(dialogue& ui, clear_fill_operation operation, tavrel& image);

}  // namespace tg
