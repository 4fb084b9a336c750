// Clearing and filling bands of columns, bands of rows and rectangles of a dot image.
#pragma once

#include <cstdint>

#include "image/tavrel.h"

namespace tg {

// A block of dots by 0-based, inclusive columns and rows.
struct dot_area {
    int first_column;
    int last_column;
    int first_row;
    int last_row;
};

// Every dot of the area becomes the value (through set_dot: 0 clears, 1 fills), row by row.
void set_area(tavrel& image, const dot_area& area, int16_t value);

}  // namespace tg
