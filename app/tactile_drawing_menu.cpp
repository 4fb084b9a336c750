// Item 2 of the pictures menu: a tactile drawing made from a picture file.
#include "app/menu.h"
#include "tactile/tactile_drawing_command.h"

namespace tg {

void tactile_drawing_item(program& state) {
    dialogue ui = state.ui();
    tactile_drawing_command(ui, *state.setup);
}

}  // namespace tg
