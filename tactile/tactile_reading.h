// The open page of a picture file made its tactile drawing, and with its print read first when
// asked, the lines as a value: the pictures item tells them, the command line prints them.
#pragma once

#include <optional>

#include "embosser/printer.h"
#include "image/tavrel.h"
#include "import/picture_reading.h"
#include "tactile/print_reading.h"

namespace tg {

struct tactile_reading {
    // The data of a missing language, why the picture cannot be read or drawn, and the line
    // that says what was drawn.
    outcome said;
    // The print found and the labels placed (only when text was asked for).
    print_drawing drawing;
};

// Draws the open page, page (0-based) of the file, into the image; with text, reads its print
// first and opens the page again for the drawing, which leaves the lines' boxes blank.
tactile_reading draw_picture_page(const picture_file& file, picture_decoder& page, int page_number,
                                  const printer& setup, std::optional<print_use> text,
                                  tavrel& image);

}  // namespace tg
