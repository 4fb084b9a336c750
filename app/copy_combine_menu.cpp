// The Copy or combine menu.
#include <array>

#include "app/menu.h"
#include "image/copy_combine_command.h"

namespace tg {
namespace {

void copy_one(program& state) {
    dialogue ui = state.ui();
    copy_image_command(ui);
}
void exchange_two(program& state) {
    dialogue ui = state.ui();
    exchange_images_command(ui);
}
void combine(program& state, combine_operation operation) {
    dialogue ui = state.ui();
    combine_images_command(ui, operation);
}
void logical_addition(program& state) {
    combine(state, combine_operation::logical_addition);
}
void normal_addition(program& state) {
    combine(state, combine_operation::addition);
}
void subtraction(program& state) {
    combine(state, combine_operation::subtraction);
}
void mask(program& state) {
    combine(state, combine_operation::mask);
}

constexpr std::array<menu_item, 6> copy_combine_items{{
    {"1", " 1. Copy one Tavrel Image to another.", copy_one, false},
    {"2", " 2. Exchange two Tavrel Images.", exchange_two, false},
    {"3", " 3. Combine two Tavrel Images by logical addition (BW).", logical_addition, false},
    {"4", " 4. Combine two Tavrel Images by normal addition.", normal_addition, false},
    {"5", " 5. Combine two Tavrel Images by subtraction.", subtraction, false},
    {"6", " 6. Combine a Tavrel Image with a black and white mask.", mask, false},
}};

}  // namespace

uint8_t copy_combine_menu_step(program& state) {
    return menu_pass(state, level_3_heading, copy_combine_items);
}

}  // namespace tg
