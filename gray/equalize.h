// Histogram equalization: merges gray levels until at most the given number are left.
#pragma once

#include "image/tavrel.h"

namespace tg {

// The levels that the Processing menu, the filters and the scanner import equalize to.
constexpr int standard_levels = 6;

enum class equalize_result { done, blank };

// Merges the thinnest pair of neighbouring levels while the maximum value is at least 2 and at
// least the given levels and that pair holds fewer dots than the average. A content box without a
// dot from 1 to 255 gives blank and stays as it is; the command then writes "This image is blank.".
equalize_result equalize_histogram(tavrel& image, int levels);

}  // namespace tg
