// The Options menu: the editing items show the menu again; saving leaves it.
#include <array>

#include "app/menu.h"
#include "embosser/setup_command.h"

namespace tg {
namespace {

void save_configuration(program& state) {
    dialogue ui = state.ui();
    save_setup(ui, *state.setup);
}

constexpr std::array<menu_item, 7> options_items{{
    {"1", " 1. Name of braille printer.", not_available, true},
    {"2", " 2. Page size in dots for graphics mode.", not_available, true},
    {"3", " 3. Control code for graphics mode.", not_available, true},
    {"4", " 4. Control code for text mode.", not_available, true},
    {"5", " 5. Control code for double side mode.", not_available, true},
    {"6", " 6. Control code for single side mode.", not_available, true},
    {"7", " 7. Save current configuration.", save_configuration, false},
}};

}  // namespace

uint8_t options_menu_step(program& state) {
    return menu_pass(state, level_2_heading, options_items);
}

}  // namespace tg
