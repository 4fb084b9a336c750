// Item 2 of the pictures menu: a picture file made a tactile drawing on an image slot.
#pragma once

#include "embosser/printer.h"
#include "screen/dialogue.h"

namespace tg {

// Asks what the picture item asks up to the image, then draws the whole picture into a copy
// of the image, which the slot takes only when the picture was read to the end.
void tactile_drawing_command(dialogue& ui, const printer& setup);

}  // namespace tg
