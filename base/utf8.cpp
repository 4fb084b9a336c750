// Decoding UTF-8 with every malformed byte taken on its own.
#include "base/utf8.h"

namespace tg {

int32_t next_utf8(std::string_view text, std::size_t& position) {
    const auto byte = [&text](std::size_t i) { return static_cast<uint8_t>(text[i]); };
    const uint8_t lead = byte(position);
    if (lead < 0x80) {
        ++position;
        return lead;
    }
    std::size_t length = 0;
    int32_t code = 0;
    // The smallest character of each length: anything below is an overlong form.
    int32_t least = 0;
    // The bytes C0 and C1 are left out because they could only start overlong forms of ASCII.
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
        code = lead & 0x1f;
        least = 0x80;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        code = lead & 0x0f;
        least = 0x800;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        code = lead & 0x07;
        least = 0x10000;
    } else {
        ++position;
        return not_utf8;
    }
    // Checked before the continuation bytes are read, which keeps the loop below inside the text.
    if (text.size() - position < length) {
        ++position;
        return not_utf8;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const uint8_t next = byte(position + i);
        if ((next & 0xc0) != 0x80) {
            ++position;
            return not_utf8;
        }
        // For E2 A0 80 the code goes from 2 to A0 to 2800 (hexadecimal).
        code = (code << 6) | (next & 0x3f);
    }
    // E0 80 AF comes to 2F, below its least of 800; ED A0 80 comes to D800, a surrogate; F4 90 80
    // 80 comes to 110000, past the last character.
    if (code < least || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) {
        ++position;
        return not_utf8;
    }
    position += length;
    return code;
}

std::optional<std::u32string> utf32_of(std::string_view text) {
    std::u32string characters;
    for (std::size_t at = 0; at < text.size();) {
        const int32_t character = next_utf8(text, at);
        if (character == not_utf8) return std::nullopt;
        characters.push_back(static_cast<char32_t>(character));
    }
    return characters;
}

std::u32string utf32_of(std::string_view text, char32_t in_its_place) {
    std::u32string characters;
    for (std::size_t at = 0; at < text.size();) {
        const int32_t character = next_utf8(text, at);
        characters.push_back(character == not_utf8 ? in_its_place
                                                   : static_cast<char32_t>(character));
    }
    return characters;
}

}  // namespace tg
