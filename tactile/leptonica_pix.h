// What the tactile drawing asks of the document-image library, in our own grids: colour
// quantization, the conversion to a perceptual colour space, grey and binary morphology,
// thinning and the filling of connected parts. Every grid is row by row without padding.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace tg {

struct colour_grid {
    int width = 0;
    int height = 0;
    // Red, green and blue a cell.
    std::vector<uint8_t> rgb;
};

struct grey_grid {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> values;
};

// A cell is on where its byte is not 0.
struct bit_grid {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> on;

    bool at(int x, int y) const {
        return x >= 0 && y >= 0 && x < width && y < height && on[index(x, y)] != 0;
    }
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
               static_cast<std::size_t>(x);
    }
};

bit_grid blank_bits(int width, int height);

struct rgb_colour {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
};

struct lab_colour {
    double lightness = 0;
    double a = 0;
    double b = 0;
};

lab_colour lab_of(rgb_colour colour);

// At most max_colours representative colours by median cut (no dithering), and for every cell
// the index of its colour in index_of_cell. Empty when the library fails (no memory).
std::vector<rgb_colour> median_cut_colours(const colour_grid& cells, int max_colours,
                                           std::vector<uint8_t>& index_of_cell);

// The black top hat of a grid of lightness (255 white): how much darker each cell is than the
// closing with a size x size square, so dark lines narrower than size stand out and wider
// areas and steps give 0. size is odd. Empty when the library fails.
grey_grid dark_top_hat(const grey_grid& lightness, int size);
// The white top hat likewise: how much lighter each cell is than the opening, so light lines
// narrower than size stand out.
grey_grid light_top_hat(const grey_grid& lightness, int size);

// The lines thinned to one cell wide, keeping every part joined as it was (across, down or
// diagonally) and every hole. Empty when the library fails.
bit_grid thinned(const bit_grid& lines);

// The parts of on (joined across or down) that hold at least one side x side square of cells.
// Empty when the library fails.
bit_grid parts_holding_square(const bit_grid& cells, int side);

// The bounding box of every part of on joined across, down or diagonally, sides included.
struct cell_box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};
// Nothing when the library fails.
std::optional<std::vector<cell_box>> part_boxes(const bit_grid& cells);

}  // namespace tg
