// Item 4 of the pictures menu: what fingers cannot read in a black and white image.
#include "app/menu.h"

namespace tg {

void check_item(program& state) {
    not_available(state);
}

}  // namespace tg
