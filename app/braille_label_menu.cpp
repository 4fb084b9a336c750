// Item 5 of the View menu: braille labels in a black and white image, translated with the
// setup's table.
#include "app/menu.h"
#include "draw/braille_label_command.h"

namespace tg {

void braille_label_item(program& state) {
    dialogue ui = state.ui();
    braille_label_command(ui, state.setup->braille_table);
}

}  // namespace tg
