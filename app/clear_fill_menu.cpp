// The Clear or Fill menu.
#include <array>

#include "app/menu.h"

namespace tg {
namespace {

constexpr std::array<menu_item, 7> clear_fill_items{{
    {"1", " 1. Initialize a Tavrel Image.", not_available, false},
    {"2", " 2. Clear vertical columns of an image.", not_available, false},
    {"3", " 3. Clear horizontal rows of an image.", not_available, false},
    {"4", " 4. Clear a rectangular part of an image.", not_available, false},
    {"5", " 5. Fill vertical columns of an image.", not_available, false},
    {"6", " 6. Fill horizontal rows of an image.", not_available, false},
    {"7", " 7. Fill a rectangular part of an image.", not_available, false},
}};

}  // namespace

uint8_t clear_fill_menu_step(program& state) {
    return menu_pass(state, level_3_heading, clear_fill_items);
}

}  // namespace tg
