// Item 1 of the pictures menu: a picture file through its decoder onto the dot grid.
#include "app/menu.h"
#include "import/picture_command.h"

namespace tg {

void picture_item(program& state) {
    dialogue ui = state.ui();
    picture_command(ui, state.setup->page);
}

}  // namespace tg
