// The Edge detectors menu.
#include <array>

#include "app/menu.h"

namespace tg {
namespace {

constexpr std::array<menu_item, 4> edge_items{{
    {"1", " 1. Quick and dirty edge detector.", not_available, false},
    {"2", " 2. Kirsch mask edge detectors.", not_available, false},
    {"3", " 3. Prewitt mask edge detectors.", not_available, false},
    {"4", " 4. Sobel mask edge detectors.", not_available, false},
}};

}  // namespace

uint8_t edge_menu_step(program& state) {
    return menu_pass(state, level_3_heading, edge_items);
}

}  // namespace tg
