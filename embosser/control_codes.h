// Control codes in caret notation: "^" and one more character stand for a control byte, every
// other character for itself.
#pragma once

#include <string>
#include <string_view>

namespace tg {

// The bytes a code sends. After a caret a lower-case letter counts as upper case and bit 6 is
// cleared; a result of 32 or more sends nothing ("^1"), and a caret at the very end sends
// nothing either.
std::string control_code_bytes(std::string_view code);

}  // namespace tg
