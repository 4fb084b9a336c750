// Item 3 of the pictures menu: a chart made from a table of numbers.
#include "app/menu.h"

namespace tg {

void chart_item(program& state) {
    not_available(state);
}

}  // namespace tg
