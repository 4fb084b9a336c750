// Reading the pixel rows of a TIFF scanner image, one pixel value a byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "import/file_cursor.h"
#include "import/scanner.h"

namespace tg {

// The bytes a packed row takes in the file: 8 pixels a byte at 1 bit, 4 below 4 bits (0, 2
// and 3), 2 at 4 to 7 bits, and one byte a pixel from 8 bits on (also for wider samples).
std::size_t bytes_per_row(uint16_t image_width, uint16_t bits_per_sample);

// Unpacks a row in place, most significant bits first, from the last pixel down so that no
// packed byte is overwritten before it is used.
void unpack_row(std::vector<uint8_t>& buffer, uint16_t image_width, uint16_t bits_per_sample);

// Where the reading of row r starts: at the offset of the strip that row r begins, and at the one
// offset before row 0 when there are not several strips (or their rows per strip is 0, which
// counts as one strip of all rows). A strip whose offset is not listed, or lies past the end of
// the file, leaves the reading at the end. Any other row follows the previous one directly, and
// nothing moves.
void move_to_row(const scanner& file, file_cursor& in, uint16_t row);
// One past the last row of the strip that holds row r: the rows up to it follow row r directly.
int strip_end(const scanner& file, uint16_t row);

}  // namespace tg
