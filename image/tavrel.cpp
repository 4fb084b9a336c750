// The dot image primitives; every other room reads and writes dots through these.
#include "image/tavrel.h"

#include <algorithm>

#include "image/content_box.h"

namespace tg {

// Works on the dots of one image, where the rows keep a stride of 180 cells and width and height
// decide which cells count. Access to a single dot is checked against those bounds, while the
// loops over a whole image index the rows directly and so need both sides to be at most 180. For
// summing, the viewport is set first, add_source_dot then adds source pixels to their dots, and
// halve_to_255 brings the sums down to a byte's range.
void clear_dots(tavrel& image) {
    image.dots.fill(0);
    image.key.clear();
}

uint16_t get_dot(const tavrel& image, int16_t x, int16_t y) {
    if (!image.inside(x, y)) return 0;
    return image.row(y)[x];
}

void set_dot(tavrel& image, int16_t x, int16_t y, int16_t value) {
    if (!image.inside(x, y)) return;
    image.row(y)[x] = value >= 1 ? static_cast<uint16_t>(value) : uint16_t{0};
}

void add_dot(tavrel& image, int16_t x, int16_t y, uint16_t value) {
    if (!image.inside(x, y)) return;
    uint16_t& cell = image.row(y)[x];
    cell = static_cast<uint16_t>(cell + value);
}

void add_source_dot(tavrel& image, uint16_t source_x, uint16_t source_y, uint16_t value) {
    // These tests come before the arithmetic because a scale of 0, which a fresh image has, would
    // divide by zero. With source_left 100 and scale 3, source columns 106 to 108 all land on dot
    // column 2.
    if (image.source_left > source_x || image.source_top > source_y || image.scale < 1) return;
    const auto x = static_cast<uint16_t>((source_x - image.source_left) / image.scale);
    const auto y = static_cast<uint16_t>((source_y - image.source_top) / image.scale);
    // A quotient above 32767 is a negative coordinate, outside the image.
    add_dot(image, static_cast<int16_t>(x), static_cast<int16_t>(y), value);
}

void set_viewport(tavrel& image, uint16_t source_width, uint16_t source_height,
                  uint16_t source_left, uint16_t source_top, uint8_t scale) {
    image.source_width = source_width;
    image.source_height = source_height;
    image.source_left = source_left;
    image.source_top = source_top;
    image.scale = scale;
}

void copy_viewport(tavrel& image, const tavrel& other) {
    set_viewport(image, other.source_width, other.source_height, other.source_left,
                 other.source_top, other.scale);
}

uint16_t max_dot(const tavrel& image) {
    // Read through get_dot so that an image of no width or height gives 0, not an old value left
    // in cell 0.
    uint16_t kept = get_dot(image, 0, 0);
    for (int x = 0; x < image.width; ++x) {
        for (int y = 0; y < image.height; ++y) {
            const uint16_t dot = image.row(y)[x];
            if (dot > kept) kept = dot;
        }
    }
    return kept;
}

uint16_t min_dot(const tavrel& image) {
    // Starts from a real dot: starting from 0 would make the result 0 for every image.
    uint16_t kept = get_dot(image, 0, 0);
    for (int x = 0; x < image.width; ++x) {
        for (int y = 0; y < image.height; ++y) {
            const uint16_t dot = image.row(y)[x];
            if (dot < kept) kept = dot;
        }
    }
    return kept;
}

void scan_margins(tavrel& image) {
    const auto column_has_dot = [&image](int x) {
        for (int y = 0; y < image.height; ++y) {
            if (image.row(y)[x] != 0) return true;
        }
        return false;
    };
    const auto row_has_dot = [&image](int y) {
        // The row spans all 180 cells, so the search stops at the width; otherwise old values
        // hidden beyond it would count as dots.
        const auto cells = image.row(y);
        return std::any_of(cells.begin(), cells.begin() + image.width,
                           [](uint16_t dot) { return dot != 0; });
    };
    set_margins(image, column_has_dot, row_has_dot);
}

void halve_to_255(tavrel& image) {
    // The largest is measured again after each pass over all the dots, so 1000 takes two passes,
    // 500 and then 250. A dot of 1 stays 1, so faint dots are not lost however many passes run.
    while (max_dot(image) > 255) {
        for (int y = 0; y < image.height; ++y) {
            const auto row = image.row(y);
            for (int x = 0; x < image.width; ++x) {
                // (v + 1) / 2 on 16 bits: 65535 wraps to 0. The half is at most 32767, which
                // set_dot stores as it is.
                row[x] = static_cast<uint16_t>(static_cast<uint16_t>(row[x] + 1) / 2);
            }
        }
    }
}

}  // namespace tg
