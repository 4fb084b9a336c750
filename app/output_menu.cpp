// The Print or Save menu.
#include <array>

#include "app/menu.h"
#include "app/unsaved_changes.h"
#include "embosser/print_image.h"
#include "files/image_file_command.h"
#include "screen/prompt_line.h"

namespace tg {
namespace {

// Sends images or control codes to the printer and saves images to files. Printing and saving each
// ask for the image through a new dialogue, and printing also needs the current setup. A known
// item ends the menu when it returns.
void print_chosen_image(program& state) {
    dialogue ui = state.ui();
    tavrel* image = ask_image_or_skip(ui);
    // Null means that no image was chosen, so nothing is printed.
    if (image == nullptr) return;
    print_image(ui, *image, *state.setup);
}

template <image_file_kind kind>
void save_file(program& state) {
    dialogue ui = state.ui();
    // The save comes first, as its result is what note_saved uses to update the record of unsaved
    // images.
    note_saved(state, save_image_file(ui, kind));
}

constexpr std::array<menu_item, 5> output_items{{
    {"1", " 1. Send a Tavrel Image to the printer (BW).", print_chosen_image, false},
    {"2", " 2. Send control codes to the printer.", open_menu<printer_codes_menu_step>, false},
    {"3", " 3. Save an image in a Tavrel Image TAV file.", save_file<image_file_kind::tav>, false},
    {"4", " 4. Save an image in a Velbrak Graphics VBG file (BW).", save_file<image_file_kind::vbg>,
     false},
    {"5", " 5. Save an image in a Sorvan DOT file (BW).", save_file<image_file_kind::dot>, false},
}};

}  // namespace

uint8_t output_menu_step(program& state) {
    return menu_pass<output_items>(state, level_2_heading);
}

}  // namespace tg
