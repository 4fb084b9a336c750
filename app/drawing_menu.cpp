// Item 6 of the View menu: lines, boxes, circles, arrows and textured fills.
#include "app/menu.h"

namespace tg {

void drawing_item(program& state) {
    not_available(state);
}

}  // namespace tg
