// A tactile drawing of a picture, as a transcriber would make it: the backgrounds blank, each
// area of colour outlined by a line one dot wide and filled with a texture that tells its
// colour, the thin dark lines of the picture kept as lines, and nothing stray. Positions are
// 0-based columns and rows of dots.
#pragma once

#include <optional>
#include <vector>

#include "image/tavrel.h"
#include "tactile/picture_cells.h"

namespace tg {

// A rectangle of dots, its sides included, in which the drawing raises nothing (where print is
// read, its braille goes instead).
struct dot_box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

struct tactile_summary {
    // The colour classes the picture was split into, how many of them are backgrounds, and how
    // many have a texture.
    int classes = 0;
    int backgrounds = 0;
    int textures = 0;
    int raised = 0;
};

// Draws the picture summed into cells onto the image: every dot 0 or 1, the image's size and
// viewport kept, dots beyond the picture blank. Nothing, and the image as it was, when the
// image library fails (for want of memory).
std::optional<tactile_summary> draw_tactile(const picture_cells& cells,
                                            const std::vector<dot_box>& blank_boxes, tavrel& image);

}  // namespace tg
