// The Edge detectors menu.
#include <array>

#include "app/menu.h"
#include "gray/gray_commands.h"

namespace tg {
namespace {

// Runs the chosen edge detector on an image through edge_command. An action is a plain function
// pointer with no room for an argument, so the detector is a template parameter. Each item then
// leaves the menu for the Processing menu's item that opened it.
template <edge_detector detector>
void detect_edges(program& state) {
    dialogue ui = state.ui();
    edge_command(ui, detector);
}

constexpr std::array<menu_item, 4> edge_items{{
    {"1", " 1. Quick and dirty edge detector.", detect_edges<edge_detector::quick>, false},
    {"2", " 2. Kirsch mask edge detectors.", detect_edges<edge_detector::kirsch>, false},
    {"3", " 3. Prewitt mask edge detectors.", detect_edges<edge_detector::prewitt>, false},
    {"4", " 4. Sobel mask edge detectors.", detect_edges<edge_detector::sobel>, false},
}};

}  // namespace

uint8_t edge_menu_step(program& state) {
    return menu_pass<edge_items>(state, level_3_heading);
}

}  // namespace tg
