// The 3 by 3 neighbourhood filters: the low-pass filter and the four edge detectors. Each
// computes into the work image, copies the content box back, halves the values to 255 at
// most and equalizes them to 6 levels.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "gray/equalize.h"
#include "image/tavrel.h"

namespace tg {

// Coefficient k applies to the dot at column x + k % 3 - 1, row y + k / 3 - 1: row by row,
// the row above the dot first.
using mask = std::array<int16_t, 9>;

// The masks of the four edge detectors, each applied in this order. Every mask's coefficients
// add up to 0, so a uniform area gives no response.
inline constexpr std::array<mask, 1> quick_masks{{
    {-1, 0, -1, 0, 4, 0, -1, 0, -1},
}};

inline constexpr std::array<mask, 8> kirsch_masks{{
    {5, 5, 5, -3, 0, -3, -3, -3, -3},
    {-3, 5, 5, -3, 0, 5, -3, -3, -3},
    {-3, -3, 5, -3, 0, 5, -3, -3, 5},
    {-3, -3, -3, -3, 0, 5, -3, 5, 5},
    {-3, -3, -3, -3, 0, -3, 5, 5, 5},
    {-3, -3, -3, 5, 0, -3, 5, 5, -3},
    {5, -3, -3, 5, 0, -3, 5, -3, -3},
    {5, 5, -3, 5, 0, -3, -3, -3, -3},
}};

inline constexpr std::array<mask, 8> prewitt_masks{{
    {1, 1, 1, 1, -2, 1, -1, -1, -1},
    {1, 1, 1, 1, -2, -1, 1, -1, -1},
    {1, 1, -1, 1, -2, -1, 1, 1, -1},
    {1, -1, -1, 1, -2, -1, 1, 1, 1},
    {-1, -1, -1, 1, -2, 1, 1, 1, 1},
    {-1, -1, 1, -1, -2, 1, 1, 1, 1},
    {-1, 1, 1, -1, -2, 1, -1, 1, 1},
    {1, 1, 1, -1, -2, 1, -1, -1, 1},
}};

inline constexpr std::array<mask, 8> sobel_masks{{
    {1, 2, 1, 0, 0, 0, -1, -2, -1},
    {2, 1, 0, 1, 0, -1, 0, -1, -2},
    {1, 0, -1, 2, 0, -2, 1, 0, -1},
    {0, -1, -2, 1, 0, -1, 2, 1, 0},
    {-1, -2, -1, 0, 0, 0, 1, 2, 1},
    {-2, -1, 0, -1, 0, 1, 0, 1, 2},
    {-1, 0, 1, -2, 0, 2, -1, 0, 1},
    {0, 1, 2, -1, 0, 1, -2, -1, 0},
}};

// The edge detection every high pass filter is: scans the margins, sizes the work image like the
// image and clears its content box, adds the positive part of each mask's response at every
// dot of the box (a signed 16-bit sum of the nine neighbours, those outside the image 0), then
// copies the box back, halves it to 255 and equalizes it.
equalize_result detect_edges(tavrel& image, tavrel& work, std::span<const mask> masks);

// Each returns the equalization's result: blank when there is nothing to filter.
equalize_result smooth_image(tavrel& image, tavrel& work);
equalize_result edge_quick(tavrel& image, tavrel& work);
equalize_result edge_kirsch(tavrel& image, tavrel& work);
equalize_result edge_prewitt(tavrel& image, tavrel& work);
equalize_result edge_sobel(tavrel& image, tavrel& work);

}  // namespace tg
