// Copying one image into another, exchanging two slots, and combining two images dot by dot
// into a third.
#pragma once

#include <cstdint>

#include "image/image_slots.h"
#include "image/tavrel.h"

namespace tg {

// Why a combination did not run; nothing changes in any of these cases.
enum class combine_result {
    done,
    // The operands differ in width or height (tested first).
    not_same_size,
    // Logical addition needs both operands black and white.
    both_not_black_and_white,
    // A mask needs at least one operand black and white.
    neither_black_and_white,
};

// Gives the target the source's size, clears all its cells and copies every dot through
// set_dot (so values of 32768 and more arrive as 0), then the import viewport and the key of
// its read print. The margins are not copied.
void copy_image(tavrel& target, const tavrel& source);

// Swaps the slot entries that two letters (either case) name, so the records keep their dots
// and the letters change; false, and nothing changes, unless they are two different slots.
bool exchange_images(slot_table& image_slots, uint8_t first, uint8_t second);

// The result takes the size of first; cells beyond it keep what they held, and its viewport
// and margins stay. Each result dot is stored before the next position is read, so the result
// may be either operand and both operands may be one image.
combine_result or_images(tavrel& result, const tavrel& first, const tavrel& second);
// The sum on 16 bits, then halve_to_255 on the result.
combine_result add_images(tavrel& result, const tavrel& first, const tavrel& second);
// first - second, and 0 where that is negative.
combine_result subtract_images(tavrel& result, const tavrel& first, const tavrel& second);
// The low 16 bits of the product; mask is the second operand.
combine_result mask_image(tavrel& result, const tavrel& first, const tavrel& mask);

}  // namespace tg
