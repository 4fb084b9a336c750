// Braille labels on the cell grid of a dot image: the free places where a label of so many
// cells touches nothing, the labels already there, and writing and erasing their cells.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "image/tavrel.h"

namespace tg {

// A run of cells on one cell line, 0-based: cell line `line` covers the dot rows 3 * line to
// 3 * line + 2, cell `first` the dot columns 2 * first and 2 * first + 1 (the blocks the
// embosser prints as one cell each).
struct cell_run {
    int line;
    int first;
    int count;

    bool operator==(const cell_run&) const = default;
};

// Whether every dot of the run lies inside the image (a run may start anywhere, even at
// negative numbers, and then does not fit).
bool cells_fit(const tavrel& image, const cell_run& run);

// Whether a run that fits touches nothing, not even across a corner: its cells and the cell
// before and after it are blank, and so are the dot rows just above and below over all those
// columns. Beyond the image's edges counts as blank.
bool place_is_free(const tavrel& image, const cell_run& run);

// In reading order, every run of count cells that fits and is free.
std::vector<cell_run> find_free_places(const tavrel& image, int count);

// In reading order, the labels: the longest runs of non-blank cells on one cell line with never
// two blank cells in a row, a blank cell or the edge on either side, and blank dot rows just
// above and below over their columns. A half cell at the right or bottom edge counts with the
// dots it has.
std::vector<cell_run> find_braille_labels(const tavrel& image);

// The six-dot patterns of the run's cells.
std::vector<uint8_t> cells_of(const tavrel& image, const cell_run& run);

// Sets all six dots of each cell from its pattern (bit k is dot k + 1), from (line, first) on;
// no other dot changes.
void write_cells(tavrel& image, int line, int first, std::span<const uint8_t> cells);

// Clears every dot of the run's cells.
void erase_cells(tavrel& image, const cell_run& run);

}  // namespace tg
