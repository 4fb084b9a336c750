// The change of size about an anchor dot: nearest-neighbour scaling in place, one quadrant
// around the anchor after the other.
#include "draw/dot_at.h"
#include "draw/transforms.h"

namespace tg {
namespace {

// Rounded by adding 0.5 and truncating, as every offset of the change of size is.
int rounded(double value) {
    return static_cast<int>(value + 0.5);
}

void copy_dot(tavrel& image, int to_x, int to_y, int from_x, int from_y) {
    put_dot(image, to_x, to_y, dot_at(image, from_x, from_y));
}

// Offsets grow, and a target offset is never larger than its source offset, so every source is
// read before it is overwritten.
void shrink(tavrel& image, double e, int ax, int ay) {
    const int w = image.width;
    const int h = image.height;
    for (int i = 0; i < h; ++i) {
        for (int j = 0; j < w; ++j) {
            const int g = rounded(j * e);
            const int f = rounded(i * e);
            copy_dot(image, ax + g, ay + f, ax + j, ay + i);
            copy_dot(image, ax + g, ay - f, ax + j, ay - i);
            copy_dot(image, ax - g, ay + f, ax - j, ay + i);
            copy_dot(image, ax - g, ay - f, ax - j, ay - i);
        }
    }
    // Whatever lies beyond the scaled extent of the old image is left over: clear it.
    const int g = rounded((w - 1) * e);
    const int f = rounded((h - 1) * e);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (x < ax - g || x > ax + g || y < ay - f || y > ay + f) put_dot(image, x, y, 0);
        }
    }
}

// Targets are visited from the outer edges toward the anchor, and a source offset is never
// larger than its target offset, so every source is read before it is overwritten.
void enlarge(tavrel& image, double e, int ax, int ay) {
    const int w = image.width;
    const int h = image.height;
    for (int i = 0; i < h; ++i) {
        for (int j = 0; j < w; ++j) {
            const int tx = w - 1 - j;
            const int ty = h - 1 - i;
            const int g = rounded(tx / e);
            const int f = rounded(ty / e);
            copy_dot(image, ax + tx, ay + ty, ax + g, ay + f);
            copy_dot(image, ax + tx, ay - ty, ax + g, ay - f);
            copy_dot(image, ax - tx, ay + ty, ax - g, ay + f);
            copy_dot(image, ax - tx, ay - ty, ax - g, ay - f);
        }
    }
}

}  // namespace

void resize_about(tavrel& image, int multiplier, int divisor, int16_t anchor_x, int16_t anchor_y) {
    if (multiplier < 1 || divisor < 1) return;
    const double e = static_cast<double>(multiplier) / divisor;
    if (e < 1) shrink(image, e, anchor_x, anchor_y);
    if (e > 1) enlarge(image, e, anchor_x, anchor_y);
}

void resize_anchored(tavrel& image, int multiplier, int divisor, uint8_t key) {
    const int w = image.width;
    const int h = image.height;
    if (key == 'b') resize_about(image, multiplier, divisor, 0, static_cast<int16_t>(h - 1));
    if (key == 'c') {
        resize_about(image, multiplier, divisor, static_cast<int16_t>(w / 2),
                     static_cast<int16_t>(h / 2));
    }
    if (key == 't') resize_about(image, multiplier, divisor, 0, 0);
}

}  // namespace tg
