// The image slots A, B and C and the hidden work image, reached through pointers so that an
// exchange swaps pointers and never records.
#pragma once

#include <array>
#include <cstdint>

#include "image/tavrel.h"

namespace tg {

constexpr int slot_a = 0;
constexpr int slot_b = 1;
constexpr int slot_c = 2;
// Scratch space for the filters; never offered to the user.
constexpr int work_slot = 3;

using slot_table = std::array<tavrel*, 4>;

// The slot letter shown to the user for entries 0 to 2.
inline char slot_letter(int slot) {
    return static_cast<char>('A' + slot);
}

// The slot that a letter names, in either case: A gives slot_a and so on; -1 for any other key.
inline int slot_for_key(uint8_t key) {
    if (key >= 'a' && key <= 'c') return key - 'a';
    if (key >= 'A' && key <= 'C') return key - 'A';
    return -1;
}

}  // namespace tg
