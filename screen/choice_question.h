// A question answered by one of a few keys, asked again with help lines until it gets one.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "screen/dialogue.h"

namespace tg {

// Asks with ask_key until the key, taken in lower case, is one of keys (given in lower case) or
// ESCAPE; after any other key the help lines go to the Report Panel first, or the bell rings when
// there are none. Returns the lower-case key or key_escape.
uint8_t ask_choice(dialogue& ui, std::string_view prompt, std::string_view keys,
                   std::span<const char* const> help);

}  // namespace tg
