// The whole of a decoded picture made a tactile drawing on an image of the page's size, the
// picture fitted into the page as the averaged import fits it, so that each dot stands for
// the same pixels. No dialogue: the menu and the command line both call it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "image/page_size.h"
#include "image/tavrel.h"
#include "import/picture_decoder.h"
#include "tactile/tactile_drawing.h"

namespace tg {

struct tactile_picture_result {
    // False when the decoder failed: the image then holds nothing of the picture.
    bool read = false;
    // Nothing when the picture was read but the drawing could not be made (no memory).
    std::optional<tactile_summary> summary;
    int enlarge = 1;
};

// The line that says what was drawn.
std::string drawn_line(const tactile_summary& drawn);
// Why there is no drawing when the image library failed.
inline constexpr const char* no_memory_for_drawing =
    "There is not enough memory to make the drawing.";

// Clears the image, gives it the page size and the whole-picture viewport, and draws the open
// page onto it, enlarged as the import enlarges a small picture. Reads only the rows the
// viewport needs.
tactile_picture_result draw_tactile_picture(picture_decoder& page, page_size dots,
                                            const std::vector<dot_box>& blank_boxes, tavrel& image);
// The same, the boxes asked for only once the rows are read, so that they may be found
// meanwhile (the print is read on another thread while the page is decoded).
tactile_picture_result draw_tactile_picture_boxes_later(
    picture_decoder& page, page_size dots, const std::function<std::vector<dot_box>()>& blank_boxes,
    tavrel& image);

}  // namespace tg
