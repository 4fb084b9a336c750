// The histogram editor: reports the gray levels of an image with their peaks and valleys, and
// lets the user walk the list of levels and change one value at a time.
#pragma once

#include "image/tavrel.h"
#include "screen/dialogue.h"

namespace tg {

// Starts again from a fresh analysis after every change, and ends on Q or ESCAPE or when the
// image is blank.
void edit_histogram(dialogue& ui, tavrel& image);

}  // namespace tg
