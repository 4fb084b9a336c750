// Item 4 of the View menu: a picture file through its decoder onto the dot grid.
#include "app/menu.h"

namespace tg {

void picture_item(program& state) {
    not_available(state);
}

}  // namespace tg
