// Turning a code from caret notation into bytes.
#include "embosser/control_codes.h"

#include <cstdint>

namespace tg {

// Walks the code once, with one flag for a pending caret; the character after a caret is always
// consumed as its partner, so "^^" gives byte 30 instead of opening a second pair.
std::string control_code_bytes(std::string_view code) {
    constexpr uint8_t control_limit = 32;
    std::string bytes;
    bool after_caret = false;
    for (const char c : code) {
        auto character = static_cast<uint8_t>(c);
        if (!after_caret) {
            if (character == '^') {
                after_caret = true;
            } else {
                bytes.push_back(c);
            }
            continue;
        }
        after_caret = false;
        if (character >= 'a' && character <= 'z') character = static_cast<uint8_t>(character - 32);
        // '[' is 91 and becomes 27; '1' is 49, has no bit 6 to clear and is dropped.
        const auto control = static_cast<uint8_t>(character & ~64);
        if (control < control_limit) bytes.push_back(static_cast<char>(control));
    }
    return bytes;
}

}  // namespace tg
