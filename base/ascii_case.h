// Letters A to Z made small, for names and keys that are compared without regard to case.
#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace tg {

// The text with A to Z made a to z; every other byte, UTF-8 included, stays as it is.
inline std::string ascii_lower(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lowered;
}

}  // namespace tg
