// The print read in a picture put back as braille: each line's box in dots, then its braille
// label on the cell grid beside it, or a number there and the line in the image's key.
#pragma once

#include <string>
#include <vector>

#include "image/tavrel.h"
#include "import/text_reader.h"
#include "tactile/tactile_drawing.h"

namespace tg {

// A label is placed with its first cell at most this many cells beyond the box's cells.
constexpr int label_search_cells = 6;

// The dots that the box's pixels fall into, under the image's whole-picture viewport with the
// picture enlarged `enlarge` times (each pixel then k x k dots), and one dot around, inside the
// image.
dot_box dots_of_print(const tavrel& image, int enlarge, const pixel_box& box);

struct print_placing {
    // False when the table cannot be loaded: nothing was placed.
    bool table_loads = true;
    int in_picture = 0;
    int in_key = 0;
};

// For each line in order (areas[i] is the box of lines[i]), its text translated with the table
// goes where a braille label fits touching nothing, nearest to the box's top left cell (the
// first of equal ones in reading order); failing that, the smallest number not yet used goes
// there and the line into the key as "%d %s"; failing that too, into the key with 0. The key
// replaces the image's key. A black and white image is expected.
print_placing place_print_labels(tavrel& image, const std::string& table,
                                 const std::vector<text_line>& lines,
                                 const std::vector<dot_box>& areas);

}  // namespace tg
