// Item 7 of the View menu: braille-ready BRF and PEF files, saved and got in a level-3 menu.
#include <array>

#include "app/menu.h"
#include "app/unsaved_changes.h"
#include "files/braille_file_command.h"
#include "files/image_file_command.h"

namespace tg {
namespace {

template <image_file_kind kind>
void save_file(program& state) {
    dialogue ui = state.ui();
    note_saved(state, save_image_file(ui, kind));
}

constexpr std::array<menu_item, 3> braille_file_items{{
    {"1", " 1. Save an image in a braille-ready BRF file (BW).", save_file<image_file_kind::brf>,
     false},
    {"2", " 2. Save an image in a Portable Embosser Format PEF file (BW).",
     save_file<image_file_kind::pef>, false},
    {"3", " 3. Get a BRF or PEF braille file.", dialogue_item<get_braille_file>, false},
}};

}  // namespace

uint8_t braille_file_menu_step(program& state) {
    return menu_pass<braille_file_items>(state, level_3_heading);
}

}  // namespace tg
