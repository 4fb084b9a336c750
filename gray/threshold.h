// Threshold conversion: a gray-scale image becomes black and white.
#pragma once

#include <cstdint>

#include "image/tavrel.h"

namespace tg {

// Dots of the content box at or above the threshold (1 or more) become 1, the others 0.
void threshold_image(tavrel& image, uint16_t threshold);

}  // namespace tg
