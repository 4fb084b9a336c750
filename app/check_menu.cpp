// Item 4 of the pictures menu: what fingers cannot read in a black and white image.
#include "app/menu.h"
#include "tactile/touch_check_command.h"

namespace tg {

void check_item(program& state) {
    dialogue ui = state.ui();
    touch_check_command(ui);
}

}  // namespace tg
