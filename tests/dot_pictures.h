// Small pictures for tests, written and read as rows of dot values.
#pragma once

#include <cstdint>
#include <vector>

#include "image/tavrel.h"

namespace tg {

using dot_rows = std::vector<std::vector<uint16_t>>;

// An image exactly as wide and high as the rows, holding their values.
tavrel dot_picture(const dot_rows& rows);
// Every dot of the image, row by row.
dot_rows rows_of(const tavrel& image);

}  // namespace tg
