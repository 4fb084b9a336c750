// The Options menu's editing items: the embosser's name, the page size and the four mode codes.
#pragma once

#include "embosser/printer.h"
#include "screen/dialogue.h"

namespace tg {

// What the Options menu edits.
enum class setup_item {
    printer_name,
    page_size,
    graphics_code,
    text_code,
    double_side_code,
    single_side_code
};

// Returns when the user keeps the value or leaves with Q or ESCAPE.
void edit_setup_item(dialogue& ui, printer& setup, setup_item item);

}  // namespace tg
