// The Processing menu.
#include <array>

#include "app/menu.h"
#include "gray/gray_commands.h"

namespace tg {
namespace {

// Item 2 has two blanks between "of" and "gray".
constexpr std::array<menu_item, 5> processing_items{{
    {"1", " 1. Convert a gray scale image to black and white.", dialogue_item<threshold_command>,
     false},
    {"2", " 2. Edit the histogram of  gray scale levels.", dialogue_item<edit_histogram_command>,
     false},
    {"3", " 3. Equalize the histogram of gray scale levels.", dialogue_item<equalize_command>,
     false},
    {"4", " 4. Enhance an image with high pass filters.", open_menu<edge_menu_step>, false},
    {"5", " 5. Enhance an image with low pass filters.", dialogue_item<smooth_command>, false},
}};

}  // namespace

// An edge detector's change is kept by the inner menu's run_item, which moves the history's
// revision on. The outer run_item for item 4 sees that and returns, so one command does not become
// two undo steps.
uint8_t processing_menu_step(program& state) {
    return menu_pass<processing_items>(state, level_2_heading);
}

}  // namespace tg
