// The picture item (View item 4, item 1): a picture file of any format the decoders read, through
// the viewport dialogue onto an image slot, raised where the picture is dark.
#pragma once

#include "image/page_size.h"
#include "screen/dialogue.h"

namespace tg {

// Asks for the file, the page and the image; reads the whole page into a copy of the image
// and puts it into the slot only when it was read to the end, so a damaged picture leaves
// the slot as it was. Then offers to make it black and white at its Otsu threshold.
void picture_command(dialogue& ui, page_size dots);

}  // namespace tg
