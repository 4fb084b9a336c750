// The walk shared by the two text image formats: each character is one cell, placed left to
// right, and each line feed starts the next band of cells below.
#pragma once

#include <cstdint>
#include <functional>

#include "image/tavrel.h"
#include "platform/file_system.h"

namespace tg {

// Places a cell from a character; (x, y) is the cell's top-left dot.
using cell_placer = std::function<void(tavrel&, char, int16_t, int16_t)>;

// Reads the stream to its end (a text stream ends at Ctrl-Z), handing every character that
// does not end a line to place with the position of its cell. Cells that start beyond the
// image are not handed on.
void read_text_cells(tavrel& image, input_file& in, int cell_width, int cell_height,
                     const cell_placer& place);

}  // namespace tg
