// Embossing a black-and-white image as lines of braille cells, then the form feed.
#pragma once

#include "embosser/printer.h"
#include "image/tavrel.h"
#include "screen/dialogue.h"

namespace tg {

// Refuses a gray-scale image; otherwise waits for ENTER (ESCAPE cancels) and sends one line
// per band of three dot rows, each ended by a line feed and flushed, then the form feed code.
// Updates the image's margins; changes no dot.
void print_image(dialogue& ui, tavrel& image, const printer& setup);

}  // namespace tg
