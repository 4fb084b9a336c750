// The dot image: up to 180 x 180 dots of 16 bits each, 0 meaning no dot, on a grid whose
// stride never changes, with the import viewport and the margins of the last scan.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tg {

constexpr int max_side = 180;
constexpr int grid_cells = max_side * max_side;

// One entry of an image's key: a line of print read in the picture that had no room for its
// braille label beside it, as "%d %s" (its number, a space, the text) in UTF-8, and that text in
// six-dot braille cells (bit k is dot k + 1), translated when it was placed.
struct key_entry {
    std::string text;
    std::vector<uint8_t> cells;

    bool operator==(const key_entry&) const = default;
};

struct tavrel {
    uint8_t width = 0;
    uint8_t height = 0;
    // Row by row: the dot at column x, row y is row(y)[x], whatever the width. Cells beyond
    // width and height keep old values until clear_dots.
    std::array<uint16_t, grid_cells> dots{};
    // The import viewport: source columns and lines, the source point at dot (0, 0), and how
    // many source units make one dot along each axis.
    uint16_t source_width = 0;
    uint16_t source_height = 0;
    uint16_t source_left = 0;
    uint16_t source_top = 0;
    uint8_t scale = 0;
    // Blank columns and rows at each side; only meaningful right after scan_margins.
    uint8_t margin_left = 0;
    uint8_t margin_top = 0;
    uint8_t margin_right = 0;
    uint8_t margin_bottom = 0;
    // The key of the labels placed for the picture's print, in the order the lines were read;
    // empty when there is none. It goes with the record (an exchange, undo) and clear_dots drops
    // it; the image files do not hold it, the braille files write it as a page of its own.
    std::vector<key_entry> key;

    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    // Row y (0 to 179) of the grid: all its max_side cells, however wide the image is.
    std::span<uint16_t, max_side> row(int y) {
        return std::span<uint16_t, max_side>(dots.data() + y * max_side, max_side);
    }
    std::span<const uint16_t, max_side> row(int y) const {
        return std::span<const uint16_t, max_side>(dots.data() + y * max_side, max_side);
    }
    // Equal in every field and every cell of the grid, the hidden ones too.
    bool operator==(const tavrel&) const = default;
};

void clear_dots(tavrel& image);
uint16_t get_dot(const tavrel& image, int16_t x, int16_t y);
// Values of 1 to 32767 are stored; 0 and the negative values (32768 to 65535) store 0.
void set_dot(tavrel& image, int16_t x, int16_t y, int16_t value);
// Adds modulo 65536.
void add_dot(tavrel& image, int16_t x, int16_t y, uint16_t value);
// Adds a source pixel to the dot that the viewport puts it on.
void add_source_dot(tavrel& image, uint16_t source_x, uint16_t source_y, uint16_t value);
void set_viewport(tavrel& image, uint16_t source_width, uint16_t source_height,
                  uint16_t source_left, uint16_t source_top, uint8_t scale);
void copy_viewport(tavrel& image, const tavrel& other);
uint16_t max_dot(const tavrel& image);
uint16_t min_dot(const tavrel& image);
void scan_margins(tavrel& image);
// Halves every dot, rounding up, until the largest is at most 255.
void halve_to_255(tavrel& image);

// Black and white: no dot above 1.
inline bool is_black_and_white(const tavrel& image) {
    return max_dot(image) <= 1;
}

}  // namespace tg
