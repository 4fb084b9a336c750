// One block letter: drawing its 7 x 9 box into a dot image and reading a box back as a
// character.
#pragma once

#include <cstdint>

#include "image/tavrel.h"

namespace tg {

// Writes the whole box whose top-left dot is (column, row): the glyph's dots become 1 and the
// rest of the box 0, so a letter clears the box around it and the space erases the box. The
// parts outside the image are dropped. A code without a glyph (below 32 or above 126) leaves
// the box as it is.
void draw_block_letter(tavrel& image, uint8_t character, int16_t column, int16_t row);

// The 63 dots of a box as one number: glyph row r, as a font byte, in bits 7 * r to 7 * r + 6.
constexpr uint64_t box_row_bits(uint8_t row_byte, int r) {
    return static_cast<uint64_t>(row_byte) << (7 * r);
}
// The first code, in code order, whose glyph has this box number; 0 when none has.
uint8_t character_of_box(uint64_t box);

}  // namespace tg
