// The Options menu's editing items: the embosser's name, the page size and the four mode codes.
#pragma once

#include "embosser/printer.h"
#include "screen/dialogue.h"

namespace tg {

// Item 1 the printer name, 2 the page size, 3 to 6 the graphics, text, double side and single
// side codes. Returns when the user keeps the value or leaves with Q or ESCAPE.
void edit_setup_item(dialogue& ui, printer& setup, int item);

}  // namespace tg
