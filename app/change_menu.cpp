// The Change menu.
#include <array>

#include "app/menu.h"
#include "draw/block_text_command.h"
#include "draw/change_commands.h"
#include "draw/turtle_command.h"

namespace tg {
namespace {

void flip(program& state) {
    dialogue ui = state.ui();
    flip_command(ui);
}
void shift(program& state) {
    dialogue ui = state.ui();
    shift_command(ui);
}
void rotate(program& state) {
    dialogue ui = state.ui();
    rotate_command(ui);
}
void resize(program& state) {
    dialogue ui = state.ui();
    resize_command(ui);
}

void block_letters(program& state) {
    dialogue ui = state.ui();
    block_letter_command(ui);
}

void turtle_tracks(program& state) {
    dialogue ui = state.ui();
    turtle_tracks_command(ui);
}

void negative(program& state) {
    dialogue ui = state.ui();
    negative_command(ui);
}

constexpr std::array<menu_item, 7> change_items{{
    {"1", " 1. Flip an image over on an axis.", flip, false},
    {"2", " 2. Shift an image along an axis.", shift, false},
    {"3", " 3. Rotate an image to the left or the right.", rotate, false},
    {"4", " 4. Increase or decrease the size of an image (BW).", resize, false},
    {"5", " 5. Block letter text in a Tavrel Image(BW).", block_letters, false},
    {"6", " 6. Turtle tracks in a Tavrel Image (BW).", turtle_tracks, false},
    {"7", " 7. Change a Tavrel image to its negative.", negative, false},
}};

}  // namespace

uint8_t change_menu_step(program& state) {
    return menu_pass(state, level_2_heading, change_items);
}

}  // namespace tg
