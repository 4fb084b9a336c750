// The content box: the rectangle inside the margins that the last scan_margins found, the
// smallest one that holds every non-zero dot. The gray-scale operations work inside it only.
#pragma once

#include "image/tavrel.h"

namespace tg {

// Columns left to right and rows top to bottom, 0-based and inclusive; a blank image gives a
// box with right < left and bottom < top, which holds nothing.
struct content_box {
    int left;
    int top;
    int right;
    int bottom;
};

inline content_box content_box_of(const tavrel& image) {
    return {image.margin_left, image.margin_top, image.width - image.margin_right - 1,
            image.height - image.margin_bottom - 1};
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
