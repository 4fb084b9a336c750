// Between the screen's CP437 codes and UTF-8 text.
#include "platform/cp437.h"

namespace tg {

// Turns UTF-8 text into the screen's one-byte codes. Each sequence is decoded and checked, then
// looked up: characters below 128 keep their value, others are searched for in the upper half of
// the table, and -1 means that there is no code. Bad bytes and characters without a code both
// become a question mark, so the conversion cannot fail.
int cp437_for(char32_t character) {
    if (character < 128) return static_cast<int>(character);
    for (int code = 128; code < 256; ++code) {
        if (cp437_unicode[code] == character) return code;
    }
    return -1;
}

std::string cp437_from_utf8(const std::string& text) {
    std::string shown;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<uint8_t>(text[i]);
        // The length of the sequence the lead byte begins, and its own bits.
        std::size_t length = 1;
        char32_t c = lead;
        // 0xc0 and 0xc1 could only begin overlong forms, and bytes from 0xf5 only values past
        // 0x10ffff, so they get length 0 like a stray continuation byte.
        if (lead >= 0xc2 && lead <= 0xdf) {
            length = 2;
            c = lead & 0x1f;
        } else if (lead >= 0xe0 && lead <= 0xef) {
            length = 3;
            c = lead & 0x0f;
        } else if (lead >= 0xf0 && lead <= 0xf4) {
            length = 4;
            c = lead & 0x07;
        } else if (lead >= 0x80) {
            length = 0;
        }
        bool whole = length != 0 && i + length <= text.size();
        for (std::size_t k = 1; whole && k < length; ++k) {
            const auto next = static_cast<uint8_t>(text[i + k]);
            if ((next & 0xc0) != 0x80) whole = false;
            c = c << 6 | (next & 0x3f);
        }
        // Overlong forms and surrogates are not characters.
        const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (whole && (c < least[length] || (c >= 0xd800 && c <= 0xdfff) || c > 0x10ffff)) {
            whole = false;
        }
        if (!whole) {
            shown.push_back('?');
            // Only one byte is passed over, so that good text after a broken sequence survives: e2
            // 82 41 gives two question marks and then A.
            ++i;
            continue;
        }
        const int code = cp437_for(c);
        shown.push_back(code < 0 ? '?' : static_cast<char>(code));
        i += length;
    }
    return shown;
}

}  // namespace tg
