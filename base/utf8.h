// UTF-8 text taken one character at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tg {

// What next_utf8 gives for a byte that starts no well-formed character.
constexpr int32_t not_utf8 = -1;

// The character that starts at position (which must lie inside the text), moving position past
// it. A byte that starts no well-formed character (a stray continuation byte, an overlong, cut
// or surrogate sequence, a value above U+10FFFF) is passed over alone and gives not_utf8.
int32_t next_utf8(std::string_view text, std::size_t& position);

// The text's characters; none when a byte starts no well-formed character.
std::optional<std::u32string> utf32_of(std::string_view text);
// The text's characters, in_its_place standing for each byte that starts no well-formed one.
std::u32string utf32_of(std::string_view text, char32_t in_its_place);

}  // namespace tg
