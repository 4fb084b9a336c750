// Item 2 of the pictures menu: a tactile drawing made from a picture file.
#include "app/menu.h"

namespace tg {

void tactile_drawing_item(program& state) {
    not_available(state);
}

}  // namespace tg
