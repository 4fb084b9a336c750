// The print of a picture found for its tactile drawing: the lines read from the open page and
// their boxes on an image of the page's size, the picture fitted into it as the drawing fits
// it, so that the drawing leaves the boxes blank and the labels go beside them.
#pragma once

#include <vector>

#include "embosser/printer.h"
#include "import/picture_decoder.h"
#include "import/text_reader.h"
#include "tactile/tactile_drawing.h"

namespace tg {

struct print_found {
    // False when the decoder failed (its failure says why).
    bool read = false;
    text_reading reading;
    // boxes[i] is the box in dots of reading.lines[i].
    std::vector<dot_box> boxes;
};

// Reads the whole open page in the setup's languages.
print_found find_print(picture_decoder& page, const printer& setup);

}  // namespace tg
