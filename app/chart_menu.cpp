// Item 3 of the pictures menu: a chart made from a table of numbers.
#include "app/menu.h"
#include "tactile/chart_command.h"

namespace tg {

void chart_item(program& state) {
    dialogue ui = state.ui();
    chart_command(ui, *state.setup);
}

}  // namespace tg
