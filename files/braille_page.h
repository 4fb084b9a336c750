// A page of braille cells as a BRF or PEF file holds it, gathered line by line, and its placing
// into an image: two dot columns and three dot rows for every cell.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/outcome.h"
#include "image/tavrel.h"

namespace tg {

// An image holds 90 cells of 60 lines.
constexpr std::size_t page_cells_held = max_side / 2;
constexpr std::size_t page_lines_held = max_side / 3;

struct braille_page {
    // The dot patterns (bit k is braille dot k + 1) of the cells an image can hold.
    std::vector<std::vector<uint8_t>> lines;
    // The page as the file has it, kept or not.
    std::size_t line_count = 0;
    std::size_t longest_line = 0;
    // Characters that are no braille cell, taken as blank cells.
    std::size_t foreign_characters = 0;
    // Some cell had dot 7 or 8, which a six-dot image cannot keep.
    bool eight_dots = false;
    // Something but line ends followed the first page.
    bool more_pages = false;

    // A cell at the end of the line being read; only the low six bits count.
    void add_cell(uint8_t pattern);
    // The line being read ends here.
    void end_line();
    // The page ends; a last line without its line end still counts when it holds a cell.
    void end_page();

private:
    std::size_t line_cells = 0;
};

// Clears the image, sizes it to the page (at most 180 x 180) and writes the cells as dots,
// reporting what was left out. A page without a single cell is refused, and the image is left
// as it was: a failure.
outcome place_braille_page(tavrel& image, const braille_page& page);

}  // namespace tg
