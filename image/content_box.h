// The content box: the rectangle inside the margins that the last scan_margins found, the
// smallest one that holds every non-zero dot. Statistics, the files, the braille cells and the
// gray-scale operations all read an image through it.
#pragma once

#include <algorithm>
#include <cstdint>

#include "image/tavrel.h"

namespace tg {

// Columns left to right and rows top to bottom, 0-based and inclusive; a blank image gives a
// box with right < left and bottom < top, which holds nothing.
struct content_box {
    int left;
    int top;
    int right;
    int bottom;

    int columns() const { return std::max(0, right - left + 1); }
    int rows() const { return std::max(0, bottom - top + 1); }
    bool blank() const { return columns() == 0 || rows() == 0; }
};

// The box that the image's margins leave. A blank image has margins as wide as the image and as
// high as it, so its box is blank.
inline content_box content_box_of(const tavrel& image) {
    return {image.margin_left, image.margin_top, image.width - image.margin_right - 1,
            image.height - image.margin_bottom - 1};
}

// Sets the four margins: the blank columns and rows counted in from each side, where column x
// holds a dot when column_holds(x) and row y when row_holds(y). A blank image gets its width as
// the left and right margins and its height as the top and bottom ones.
template <typename column_test, typename row_test>
void set_margins(tavrel& image, column_test column_holds, row_test row_holds) {
    const int w = image.width;
    const int h = image.height;
    int left = 0;
    while (left < w && !column_holds(left)) ++left;
    int top = 0;
    while (top < h && !row_holds(top)) ++top;
    int right = 0;
    while (right < w && !column_holds(w - 1 - right)) ++right;
    int bottom = 0;
    while (bottom < h && !row_holds(h - 1 - bottom)) ++bottom;
    image.margin_left = static_cast<uint8_t>(left);
    image.margin_top = static_cast<uint8_t>(top);
    image.margin_right = static_cast<uint8_t>(right);
    image.margin_bottom = static_cast<uint8_t>(bottom);
}

// Calls visit(x, y) for every dot of the box, rows from top to bottom, each from left to right.
template <typename visitor>
void for_each_box_dot(const content_box& box, visitor visit) {
    for (int y = box.top; y <= box.bottom; ++y) {
        for (int x = box.left; x <= box.right; ++x) {
            visit(static_cast<int16_t>(x), static_cast<int16_t>(y));
        }
    }
}

}  // namespace tg
