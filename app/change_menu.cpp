// The Change menu.
#include <array>

#include "app/menu.h"
#include "draw/block_text_command.h"
#include "draw/change_commands.h"
#include "draw/turtle_command.h"

namespace tg {
namespace {

// Offers seven image commands as a table whose entries pair a number and its menu line with a
// handler made from dialogue_item. change_menu_step hands the table to menu_pass as a template
// argument, so it stays a namespace-scope constant. The number stands twice in an entry, so both
// must change together.
constexpr std::array<menu_item, 7> change_items{{
    {"1", " 1. Flip an image over on an axis.", dialogue_item<flip_command>, false},
    {"2", " 2. Shift an image along an axis.", dialogue_item<shift_command>, false},
    {"3", " 3. Rotate an image to the left or the right.", dialogue_item<rotate_command>, false},
    {"4", " 4. Increase or decrease the size of an image (BW).", dialogue_item<resize_command>,
     false},
    {"5", " 5. Block letter text in a Tavrel Image(BW).", dialogue_item<block_letter_command>,
     false},
    {"6", " 6. Turtle tracks in a Tavrel Image (BW).", dialogue_item<turtle_tracks_command>, false},
    {"7", " 7. Change a Tavrel image to its negative.", dialogue_item<negative_command>, false},
}};

}  // namespace

uint8_t change_menu_step(program& state) {
    return menu_pass<change_items>(state, level_2_heading);
}

}  // namespace tg
