// Otsu's threshold: the level that best separates the dots of an image into two classes, the
// dots below it and the dots at or above it.
#pragma once

#include <array>
#include <cstdint>

#include "image/tavrel.h"

namespace tg {

// counts[v]: how many dots hold the value v.
using dot_counts = std::array<uint32_t, 256>;

// Every dot of the image's width x height, a dot above 255 counted as 255.
dot_counts count_dots(const tavrel& image);

// The level t from 1 to 255 that makes the variance between the two classes (below t, and t
// or above) the largest; of equal levels the lowest. 1 when no level splits the dots into two
// classes that both hold some (a blank image, or one value everywhere).
uint16_t otsu_threshold(const dot_counts& counts);

struct otsu_result {
    uint16_t threshold = 0;
    // Dots that became 1.
    uint32_t raised = 0;
};

// Makes the image black and white at its Otsu threshold: dots at or above it become 1.
otsu_result threshold_by_otsu(tavrel& image);

}  // namespace tg
