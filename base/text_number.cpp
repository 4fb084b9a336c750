// The one conversion of every typed or stored number.
#include "base/text_number.h"

#include <cstdlib>
#include <string>

namespace tg {

int16_t text_number(std::string_view text) {
    // strtol saturates at the long's range, whose low 16 bits are then kept.
    const std::string copy(text);
    const long value = std::strtol(copy.c_str(), nullptr, 10);
    return static_cast<int16_t>(static_cast<uint16_t>(static_cast<unsigned long>(value) & 0xffffu));
}

}  // namespace tg
