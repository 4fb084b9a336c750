// The Edge detectors menu.
#include <array>

#include "app/menu.h"
#include "gray/gray_commands.h"

namespace tg {
namespace {

void quick_edges(program& state) {
    dialogue ui = state.ui();
    edge_command(ui, edge_detector::quick);
}

void kirsch_edges(program& state) {
    dialogue ui = state.ui();
    edge_command(ui, edge_detector::kirsch);
}

void prewitt_edges(program& state) {
    dialogue ui = state.ui();
    edge_command(ui, edge_detector::prewitt);
}

void sobel_edges(program& state) {
    dialogue ui = state.ui();
    edge_command(ui, edge_detector::sobel);
}

constexpr std::array<menu_item, 4> edge_items{{
    {"1", " 1. Quick and dirty edge detector.", quick_edges, false},
    {"2", " 2. Kirsch mask edge detectors.", kirsch_edges, false},
    {"3", " 3. Prewitt mask edge detectors.", prewitt_edges, false},
    {"4", " 4. Sobel mask edge detectors.", sobel_edges, false},
}};

}  // namespace

uint8_t edge_menu_step(program& state) {
    return menu_pass(state, level_3_heading, edge_items);
}

}  // namespace tg
