// The Copy or combine menu.
#include <array>

#include "app/menu.h"
#include "draw/copy_combine_command.h"

namespace tg {
namespace {

// The operation is a template argument, so each instance, such as
// combine<combine_operation::mask>, takes the program alone and can stand in the table below.
template <combine_operation operation>
void combine(program& state) {
    dialogue ui = state.ui();
    combine_images_command(ui, operation);
}

// The size is written by hand: a seventh entry does not compile until it is raised, while a size
// too large leaves empty items at the end.
constexpr std::array<menu_item, 6> copy_combine_items{{
    {"1", " 1. Copy one Tavrel Image to another.", dialogue_item<copy_image_command>, false},
    {"2", " 2. Exchange two Tavrel Images.", dialogue_item<exchange_images_command>, false},
    {"3", " 3. Combine two Tavrel Images by logical addition (BW).",
     combine<combine_operation::logical_addition>, false},
    {"4", " 4. Combine two Tavrel Images by normal addition.", combine<combine_operation::addition>,
     false},
    {"5", " 5. Combine two Tavrel Images by subtraction.", combine<combine_operation::subtraction>,
     false},
    {"6", " 6. Combine a Tavrel Image with a black and white mask.",
     combine<combine_operation::mask>, false},
}};

}  // namespace

uint8_t copy_combine_menu_step(program& state) {
    // The table is itself a template argument, which needs its static storage and constant value.
    return menu_pass<copy_combine_items>(state, level_3_heading);
}

}  // namespace tg
