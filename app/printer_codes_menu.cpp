// The Printer codes menu; it shows itself again after each code.
#include <array>

#include "app/menu.h"

namespace tg {
namespace {

constexpr std::array<menu_item, 5> printer_codes_items{{
    {"1", " 1. FormFeed.", not_available, true},
    {"2", " 2. Set graphics mode.", not_available, true},
    {"3", " 3. Set text mode.", not_available, true},
    {"4", " 4. Set double side mode.", not_available, true},
    {"5", " 5. Set single side mode.", not_available, true},
}};

}  // namespace

uint8_t printer_codes_menu_step(program& state) {
    return menu_pass(state, level_3_heading, printer_codes_items);
}

}  // namespace tg
