// Typed and stored numbers: decimal text to a long, of which the program keeps the low 16 bits.
#pragma once

#include <cstdint>
#include <string_view>

namespace tg {

// Leading blanks and one sign are allowed; the conversion stops at the first non-digit and a
// text without digits gives 0. The result is the low 16 bits, taken as signed.
int16_t text_number(std::string_view text);
// The same low 16 bits, taken as unsigned (so "-6" gives 65530).
inline uint16_t text_number_unsigned(std::string_view text) {
    return static_cast<uint16_t>(text_number(text));
}

}  // namespace tg
