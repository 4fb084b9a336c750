// A decoded picture onto the dot grid: every dot gets the average darkness of the pixels that
// fall into it under the image's viewport, so ink is raised. No dialogue: the menus and the
// command line both call it.
#pragma once

#include "gray/equalize.h"
#include "image/page_size.h"
#include "image/tavrel.h"
#include "import/picture_decoder.h"

namespace tg {

// size_for_import for a decoded picture of that size (at most 60000 pixels on a side).
uint16_t size_for_picture(tavrel& image, page_size dots, picture_size size);

// The whole-picture viewport of a picture smaller than the image in both directions is
// enlarged: every pixel becomes k x k dots, k the largest whole factor that still fits. 1 for
// any other viewport.
int enlargement_for(const tavrel& image);

// The reduction to ask of a decoder at the image's scale: the largest of 16, 8, 4 and 2 that still
// leaves every dot at least 4 x 4 decoded pixels, or 1.
int reduction_for(const tavrel& image);

// Averages the open page's rows onto the image's dots under its viewport (dots without pixels
// are left as they are), each pixel enlarge x enlarge dots. Reads only as far as the viewport
// needs. False when the decoder fails; the image may then hold part of the picture, so the
// caller works on a copy.
bool average_picture(picture_decoder& page, tavrel& image, int enlarge);

struct whole_picture_result {
    bool read = false;
    int enlarge = 1;
    equalize_result levels = equalize_result::done;
};

// What the menus do when the whole picture is asked for: clears the image, gives it the page
// size and the whole-picture viewport, averages the open page onto it (enlarged when small)
// and equalizes it to six levels. When the reading fails, read is false and the image holds
// part of the picture.
whole_picture_result import_whole_picture(picture_decoder& page, page_size dots, tavrel& image);

}  // namespace tg
