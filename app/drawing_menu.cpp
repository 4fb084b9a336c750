// Item 6 of the View menu: the image question, then the level-3 menu of the drawing tools.
#include <algorithm>
#include <array>

#include "app/menu.h"
#include "draw/drawing_command.h"

namespace tg {
namespace {

// The tools reach the chosen image through its slot, which nothing in this menu moves, so the
// menu keeps no state of its own: there is one table of items for each slot.
template <int slot, drawing_tool tool>
void draw_in_slot(program& state) {
    dialogue ui = state.ui();
    draw_with_tool(ui, *state.image_slots[slot], tool);
}

template <int slot>
constexpr std::array<menu_item, 5> drawing_items{{
    {"1", " 1. Draw a line between two dots.", draw_in_slot<slot, drawing_tool::line>, false},
    {"2", " 2. Draw a box.", draw_in_slot<slot, drawing_tool::box>, false},
    {"3", " 3. Draw a circle or an oval.", draw_in_slot<slot, drawing_tool::oval>, false},
    {"4", " 4. Draw an arrow.", draw_in_slot<slot, drawing_tool::arrow>, false},
    {"5", " 5. Fill a closed area with a texture.", draw_in_slot<slot, drawing_tool::fill>, false},
}};

template <int slot>
uint8_t drawing_menu_step(program& state) {
    return menu_pass<drawing_items<slot>>(state, level_3_heading);
}

constexpr std::array<uint8_t (*)(program&), 3> drawing_menu_steps{
    drawing_menu_step<slot_a>, drawing_menu_step<slot_b>, drawing_menu_step<slot_c>};

}  // namespace

void drawing_item(program& state) {
    dialogue ui = state.ui();
    tavrel* image = ask_drawing_image(ui);
    if (image == nullptr) return;
    const auto slot =
        std::find(state.image_slots.begin(), state.image_slots.begin() + slot_c + 1, image) -
        state.image_slots.begin();
    repeat_menu(state, drawing_menu_steps[static_cast<std::size_t>(slot)]);
}

}  // namespace tg
