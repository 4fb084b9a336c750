// The picture's colours gathered into a few classes that fingers can be given apart: like
// colours in a perceptual colour space join, small classes join their nearest, and the
// classes of the paper and the panels are the backgrounds.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "tactile/leptonica_pix.h"

namespace tg {

constexpr int most_colour_classes = 5;

struct colour_class {
    lab_colour colour;
    // How many cells of the grid are of the class.
    uint64_t cells = 0;
    bool background = false;
};

struct colour_classes {
    // Darkest first.
    std::vector<colour_class> classes;
    // The class of every cell of the grid, row by row.
    std::vector<uint8_t> class_of_cell;
};

// The classes of the cells' colours: at most 5; none under 1 % of the cells, since such a
// class joins the one nearest to it; a background is the class of most of the border's
// colours and every class of at least a quarter of the cells. Nothing when the library fails.
std::optional<colour_classes> classify_colours(const colour_grid& cells,
                                               const std::vector<rgb_colour>& border);

}  // namespace tg
