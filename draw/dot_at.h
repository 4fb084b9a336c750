// Dot access at int coordinates for the transforms, whose offsets and distances reach beyond
// what int16_t holds: a position outside the image reads 0 and takes no write, as for
// get_dot and set_dot.
#pragma once

#include "image/tavrel.h"

namespace tg {

inline int16_t dot_at(const tavrel& image, int x, int y) {
    if (!image.inside(x, y)) return 0;
    // Values of 32768 and more come back negative, and set_dot stores them as 0.
    return static_cast<int16_t>(get_dot(image, static_cast<int16_t>(x), static_cast<int16_t>(y)));
}

inline void put_dot(tavrel& image, int x, int y, int16_t value) {
    if (!image.inside(x, y)) return;
    set_dot(image, static_cast<int16_t>(x), static_cast<int16_t>(y), value);
}

}  // namespace tg
