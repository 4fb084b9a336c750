// A menu of LISTED listed items and UNLISTED unlisted ones, compiled (never linked) by the
// menu-limit tests: seven listed items compile, with an unlisted one beside them too; eight do
// not, since the Menu Panel shows a heading and seven items.
#include <array>

#include "app/menu.h"

namespace tg {
namespace {

void no_action(program&) {}

constexpr std::array<menu_item, LISTED + UNLISTED> items = [] {
    std::array<menu_item, LISTED + UNLISTED> all{};
    for (std::size_t i = 0; i < all.size(); ++i) {
        all[i] = {"1", i < LISTED ? " 1. An item." : nullptr, no_action, false};
    }
    return all;
}();

}  // namespace

uint8_t menu_of_items_step(program& state) {
    return menu_pass<items>(state, level_3_heading);
}

}  // namespace tg
