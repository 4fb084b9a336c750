// The Copy or combine menu.
#include <array>

#include "app/menu.h"

namespace tg {
namespace {

constexpr std::array<menu_item, 6> copy_combine_items{{
    {"1", " 1. Copy one Tavrel Image to another.", not_available, false},
    {"2", " 2. Exchange two Tavrel Images.", not_available, false},
    {"3", " 3. Combine two Tavrel Images by logical addition (BW).", not_available, false},
    {"4", " 4. Combine two Tavrel Images by normal addition.", not_available, false},
    {"5", " 5. Combine two Tavrel Images by subtraction.", not_available, false},
    {"6", " 6. Combine a Tavrel Image with a black and white mask.", not_available, false},
}};

}  // namespace

uint8_t copy_combine_menu_step(program& state) {
    return menu_pass(state, level_3_heading, copy_combine_items);
}

}  // namespace tg
