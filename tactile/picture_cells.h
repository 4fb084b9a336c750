// The working grid of the tactile drawing: every dot split into a few cells across and down,
// each keeping the mean colour and the darkest pixel of the pixels that fall into it, so a
// thin line on a large page is still seen where averaging alone would lose it. Rows of the
// picture are added as they are decoded; the picture itself is never held.
#pragma once

#include <cstdint>
#include <vector>

#include "image/tavrel.h"
#include "import/picture_decoder.h"
#include "tactile/leptonica_pix.h"

namespace tg {

// Where the pixels fall, as the whole-picture import puts them: dot x stands for the pixels
// x * scale to x * scale + scale - 1, or, for a picture enlarged k times, pixel x stands for
// the dots x * k to x * k + k - 1.
struct cell_layout {
    // The dots the picture covers.
    int dot_columns = 0;
    int dot_rows = 0;
    int scale = 1;
    int enlarge = 1;
    // Decoded pixels stand for reduction x reduction pixels of the picture.
    int reduction = 1;
    // Cells across and down a dot.
    int cells_per_dot = 1;
};

// The layout of the image's whole-picture viewport (scale, source size), the picture enlarged
// enlarge times, its rows decoded at 1 / reduction.
cell_layout layout_for(const tavrel& image, int enlarge, int reduction);

class picture_cells {
public:
    picture_cells(const cell_layout& layout, picture_size decoded);

    // One decoded row: its darkness, and its colour (3 bytes a pixel) or null for a grey
    // picture, whose colour is then white less the darkness.
    void add_row(const picture_row& row, const uint8_t* colour);
    // No row at or below this decoded line adds anything.
    uint32_t rows_needed() const;

    const cell_layout& layout() const { return shape; }
    // The grid of cells, covering the picture's dots: the mean colour of every cell, and the
    // lightness of its darkest pixel (255 white). A cell no pixel fell into (at the right and
    // bottom edge) takes the colour of the cell before it.
    colour_grid mean_colours() const;
    grey_grid darkest_lightness() const;
    // The colours of the picture's outermost decoded rows and columns.
    const std::vector<rgb_colour>& border() const { return edge; }

private:
    struct run {
        uint32_t from = 0;
        uint32_t to = 0;
        int cell = 0;
    };
    struct cell_sums {
        // Every pixel's darkness is summed and its darkest kept; the colour is summed over the
        // pixels of every colour_step-th column and line only, coloured of them.
        uint32_t darkness = 0;
        uint32_t count = 0;
        uint32_t red = 0;
        uint32_t green = 0;
        uint32_t blue = 0;
        uint32_t coloured = 0;
        uint8_t darkest = 0;
    };
    int cell_of(uint32_t decoded, int dots) const;
    static void add_pixel(cell_sums& cell, const uint8_t* colour, uint8_t darkness);
    const cell_sums& cell_at(int x, int y) const;

    cell_layout shape;
    picture_size size;
    // The grid is kept at one cell a pixel for an enlarged picture and spread afterwards.
    int grid_width = 0;
    // A mean colour needs far fewer pixels than the darkest pixel does: in cells of 8 pixels
    // or more, every second (or further) pixel of every second line is enough.
    uint32_t colour_step = 1;
    int grid_height = 0;
    std::vector<int> cell_of_column;
    std::vector<run> runs;
    std::vector<cell_sums> sums;
    std::vector<rgb_colour> edge;
};

}  // namespace tg
