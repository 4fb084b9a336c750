// Item 5 of the View menu: braille labels in a black and white image.
#include "app/menu.h"

namespace tg {

void braille_label_item(program& state) {
    not_available(state);
}

}  // namespace tg
