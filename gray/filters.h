// The 3 by 3 neighbourhood filters: the low-pass filter and the four edge detectors. Each
// computes into the work image, copies the content box back, halves the values to 255 at
// most and equalizes them to 6 levels.
#pragma once

#include <array>
#include <cstdint>

#include "gray/equalize.h"
#include "image/tavrel.h"

namespace tg {

// Coefficient k applies to the dot at column x + k % 3 - 1, row y + k / 3 - 1: row by row,
// the row above the dot first.
using mask = std::array<int16_t, 9>;

// Adds the positive part of the mask's response at every dot of the source's content box to
// the work image's dot there.
void add_mask_response(const tavrel& source, tavrel& work, const mask& coefficients);

// Each returns the equalization's result: blank when there is nothing to filter.
equalize_result smooth_image(tavrel& image, tavrel& work);
equalize_result edge_quick(tavrel& image, tavrel& work);
equalize_result edge_kirsch(tavrel& image, tavrel& work);
equalize_result edge_prewitt(tavrel& image, tavrel& work);
equalize_result edge_sobel(tavrel& image, tavrel& work);

}  // namespace tg
