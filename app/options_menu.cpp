// The Options menu: the editing items show the menu again; saving leaves it.
#include <array>

#include "app/menu.h"
#include "embosser/setup_command.h"
#include "embosser/setup_editor.h"

namespace tg {
namespace {

// Edits the setup held in memory and writes it to its file on request. The six editing items
// change the shared state.setup in place, so other menus use the new values before any save. A
// save that succeeds also renews setup_as_saved, the text against which unsaved changes are
// judged; after a failed one the old text stays and the changes still count as unsaved.
void save_configuration(program& state) {
    dialogue ui = state.ui();
    if (save_setup(ui, *state.setup)) state.setup_as_saved = setup_file_text(*state.setup);
}

template <setup_item item>
void edit_item(program& state) {
    dialogue ui = state.ui();
    edit_setup_item(ui, *state.setup, item);
}

constexpr std::array<menu_item, 7> options_items{{
    {"1", " 1. Name of braille printer.", edit_item<setup_item::printer_name>, true},
    {"2", " 2. Page size in dots for graphics mode.", edit_item<setup_item::page_size>, true},
    {"3", " 3. Control code for graphics mode.", edit_item<setup_item::graphics_code>, true},
    {"4", " 4. Control code for text mode.", edit_item<setup_item::text_code>, true},
    {"5", " 5. Control code for double side mode.", edit_item<setup_item::double_side_code>, true},
    {"6", " 6. Control code for single side mode.", edit_item<setup_item::single_side_code>, true},
    {"7", " 7. Save current configuration.", save_configuration, false},
}};

}  // namespace

uint8_t options_menu_step(program& state) {
    return menu_pass<options_items>(state, level_2_heading);
}

}  // namespace tg
