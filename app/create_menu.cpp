// The Create menu.
#include <array>

#include "app/menu.h"
#include "files/image_file_command.h"
#include "import/import_commands.h"

namespace tg {
namespace {

// Brings dots into the Tavrel Images, either by opening the fill and copy menus or by running one
// import command. Each import gets a fresh dialogue and the page of the current setup. No item
// stays, so after a known key menu_pass returns key_escape and repeat_menu drops back to level 1,
// while an unknown key shows this menu again.
template <image_file_kind kind>
void get_file(program& state) {
    dialogue ui = state.ui();
    get_image_file(ui, kind, state.setup->page);
}
// The owning pointer in the program goes to the command, not a temporary, so the opened file
// outlives this call; it starts null.
void get_clipart(program& state) {
    dialogue ui = state.ui();
    clipart_command(ui, state.current_clipart, state.setup->page);
}
void get_scanner_image(program& state) {
    dialogue ui = state.ui();
    scanner_command(ui, state.current_scanner, state.setup->page);
}

constexpr std::array<menu_item, 7> create_items{{
    {"1", " 1. Clear or Fill an area of a Tavrel Image.", open_menu<clear_fill_menu_step>, false},
    {"2", " 2. Copy or combine two Tavrel Images.", open_menu<copy_combine_menu_step>, false},
    {"3", " 3. Get a Tavrel Image TAV file.", get_file<image_file_kind::tav>, false},
    {"4", " 4. Get a Velbrak Graphics VBG file.", get_file<image_file_kind::vbg>, false},
    {"5", " 5. Get a Sorvan DOT file.", get_file<image_file_kind::dot>, false},
    {"6", " 6. Get a WordPerfect ClipArt WPG file.", get_clipart, false},
    {"7", " 7. Get a scanner Image TIFF file.", get_scanner_image, false},
}};

}  // namespace

uint8_t create_menu_step(program& state) {
    return menu_pass<create_items>(state, level_2_heading);
}

}  // namespace tg
