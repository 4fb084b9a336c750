// The embossers whose page size and mode codes the program knows by name.
#pragma once

#include <string_view>

#include "embosser/printer.h"

namespace tg {

// When the name (compared in any case, as a whole) is a known embosser, the four mode codes
// become none and the embosser's page size and codes are filled in; the name itself and the
// form feed code are left alone. False when the name is not known.
bool apply_known_embosser(printer& setup, std::string_view name);

}  // namespace tg
