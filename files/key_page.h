// An image's key as the braille files write it after the picture: one entry a line, an entry
// longer than the page's cells across going on in the next line, pages of the page's lines.
#pragma once

#include <cstdint>
#include <vector>

#include "image/tavrel.h"

namespace tg {

using cell_line = std::vector<uint8_t>;

// The pages of the key, each of lines of cells (bit k is dot k + 1); none without a key. The
// page is the image's size in cells (braille_cells_across by braille_line_count).
std::vector<std::vector<cell_line>> key_pages(const tavrel& image);

}  // namespace tg
