// Flips, quarter turns, shifts and the negative, done in place through get_dot and set_dot.
#include "draw/transforms.h"

#include <algorithm>

#include "draw/dot_at.h"

namespace tg {
namespace {

void exchange_dots(tavrel& image, int x1, int y1, int x2, int y2) {
    const int16_t first = dot_at(image, x1, y1);
    put_dot(image, x1, y1, dot_at(image, x2, y2));
    put_dot(image, x2, y2, first);
}

// The diagonal flips work on the square of the larger side, which the fixed 180-cell stride
// always holds; afterwards the sides are exchanged.
uint8_t enter_square(tavrel& image) {
    const uint8_t n = std::max(image.width, image.height);
    image.width = n;
    image.height = n;
    return n;
}

}  // namespace

void flip_horizontal_axis(tavrel& image) {
    const int w = image.width;
    const int h = image.height;
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h / 2; ++y) exchange_dots(image, x, y, x, h - 1 - y);
    }
}

void flip_vertical_axis(tavrel& image) {
    const int w = image.width;
    const int h = image.height;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w / 2; ++x) exchange_dots(image, x, y, w - 1 - x, y);
    }
}

void flip_negative_diagonal(tavrel& image) {
    const uint8_t w = image.width;
    const uint8_t h = image.height;
    const int n = enter_square(image);
    for (int x = 0; x < n; ++x) {
        for (int y = x + 1; y < n; ++y) exchange_dots(image, x, y, y, x);
    }
    image.width = h;
    image.height = w;
}

void flip_positive_diagonal(tavrel& image) {
    const uint8_t w = image.width;
    const uint8_t h = image.height;
    const int n = enter_square(image);
    for (int x = 0; x < n; ++x) {
        for (int y = 0; y <= n - x - 2; ++y) exchange_dots(image, x, y, n - 1 - y, n - 1 - x);
    }
    // The mirror leaves the picture at the bottom right of the square: back to the top left,
    // clearing the rest of the square on the way.
    shift_horizontal(image, static_cast<int16_t>(h - n));
    shift_vertical(image, static_cast<int16_t>(n - w));
    image.width = h;
    image.height = w;
}

void turn_left(tavrel& image) {
    flip_negative_diagonal(image);
    flip_horizontal_axis(image);
}

void turn_right(tavrel& image) {
    flip_positive_diagonal(image);
    flip_horizontal_axis(image);
}

// Each pass runs from the side the picture moves towards, so every old value is read before it
// is overwritten.
void shift_horizontal(tavrel& image, int16_t distance) {
    const int w = image.width;
    const int h = image.height;
    const int d = distance;
    for (int y = 0; y < h; ++y) {
        if (d < 0) {
            for (int x = 0; x < w; ++x) put_dot(image, x, y, dot_at(image, x - d, y));
        } else if (d > 0) {
            for (int x = w - 1; x >= 0; --x) put_dot(image, x, y, dot_at(image, x - d, y));
        }
    }
}

void shift_vertical(tavrel& image, int16_t distance) {
    const int w = image.width;
    const int h = image.height;
    const int d = distance;
    for (int x = 0; x < w; ++x) {
        if (d > 0) {
            for (int y = 0; y < h; ++y) put_dot(image, x, y, dot_at(image, x, y + d));
        } else if (d < 0) {
            for (int y = h - 1; y >= 0; --y) put_dot(image, x, y, dot_at(image, x, y + d));
        }
    }
}

void shift_horizontal_to(tavrel& image, uint8_t key) {
    scan_margins(image);
    const int left = image.margin_left;
    const int right = image.margin_right;
    // The centring distance truncates toward zero, as C++ division does.
    if (key == 'l') shift_horizontal(image, static_cast<int16_t>(-left));
    if (key == 'r') shift_horizontal(image, static_cast<int16_t>(right));
    if (key == 'c') shift_horizontal(image, static_cast<int16_t>((right - left) / 2));
}

void shift_vertical_to(tavrel& image, uint8_t key) {
    scan_margins(image);
    const int top = image.margin_top;
    const int bottom = image.margin_bottom;
    if (key == 't') shift_vertical(image, static_cast<int16_t>(top));
    if (key == 'b') shift_vertical(image, static_cast<int16_t>(-bottom));
    if (key == 'c') shift_vertical(image, static_cast<int16_t>((top - bottom) / 2));
}

void make_negative(tavrel& image) {
    const uint16_t m = max_dot(image);
    if (m == 0) return;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const auto v = static_cast<uint16_t>(dot_at(image, x, y));
            put_dot(image, x, y, static_cast<int16_t>(m - v));
        }
    }
}

}  // namespace tg
