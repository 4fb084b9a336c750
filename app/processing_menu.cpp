// The Processing menu.
#include <array>

#include "app/menu.h"
#include "gray/gray_commands.h"

namespace tg {
namespace {

void convert_to_black_and_white(program& state) {
    dialogue ui = state.ui();
    threshold_command(ui);
}

void edit_gray_levels(program& state) {
    dialogue ui = state.ui();
    edit_histogram_command(ui);
}

void equalize_gray_levels(program& state) {
    dialogue ui = state.ui();
    equalize_command(ui);
}

void edge_detectors(program& state) {
    repeat_menu(state, edge_menu_step);
}

void low_pass_filter(program& state) {
    dialogue ui = state.ui();
    smooth_command(ui);
}

// Item 2 has two blanks between "of" and "gray".
constexpr std::array<menu_item, 5> processing_items{{
    {"1", " 1. Convert a gray scale image to black and white.", convert_to_black_and_white, false},
    {"2", " 2. Edit the histogram of  gray scale levels.", edit_gray_levels, false},
    {"3", " 3. Equalize the histogram of gray scale levels.", equalize_gray_levels, false},
    {"4", " 4. Enhance an image with high pass filters.", edge_detectors, false},
    {"5", " 5. Enhance an image with low pass filters.", low_pass_filter, false},
}};

}  // namespace

uint8_t processing_menu_step(program& state) {
    return menu_pass(state, level_2_heading, processing_items);
}

}  // namespace tg
