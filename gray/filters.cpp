// The filters work only inside the content box as it was before filtering: dots outside it
// stay 0, so nothing spreads into the blank surroundings and no edge is found at the box.
#include "gray/filters.h"

#include <algorithm>
#include <span>
#include <vector>

#include "image/content_box.h"

namespace tg {
namespace {

void size_like(tavrel& work, const tavrel& image) {
    work.width = image.width;
    work.height = image.height;
}

// The source's dots inside its width and height in a frame of zeros one cell wide, so that
// every neighbour reads as get_dot reads it: the dot at (x, y) is cell (y + 1) * frame_stride +
// x + 1, and anything outside the image is 0.
constexpr int frame_stride = max_side + 2;

std::vector<int> framed_dots(const tavrel& source) {
    std::vector<int> cells(static_cast<std::size_t>(frame_stride * frame_stride), 0);
    for (int y = 0; y < source.height; ++y) {
        const auto row = source.row(y);
        int* framed = &cells[static_cast<std::size_t>((y + 1) * frame_stride + 1)];
        for (int x = 0; x < source.width; ++x) framed[x] = row[x];
    }
    return cells;
}

// The three framed rows around row y: the row above, the row itself and the row below, each
// starting at the cell left of column 0.
struct neighbour_rows {
    const int* above;
    const int* middle;
    const int* below;
};

neighbour_rows rows_around(const std::vector<int>& framed, int y) {
    const int* above = &framed[static_cast<std::size_t>(y * frame_stride)];
    return {above, above + frame_stride, above + 2 * frame_stride};
}

void add_response(const std::vector<int>& framed, const content_box& box, tavrel& work,
                  const mask& coefficients) {
    const int c0 = coefficients[0], c1 = coefficients[1], c2 = coefficients[2];
    const int c3 = coefficients[3], c4 = coefficients[4], c5 = coefficients[5];
    const int c6 = coefficients[6], c7 = coefficients[7], c8 = coefficients[8];
    // add_dot sets nothing outside the work image.
    const int right = std::min(box.right, work.width - 1);
    const int bottom = std::min(box.bottom, work.height - 1);
    for (int y = box.top; y <= bottom; ++y) {
        const neighbour_rows r = rows_around(framed, y);
        const auto out = work.row(y);
        for (int x = box.left; x <= right; ++x) {
            const int sum = c0 * r.above[x] + c1 * r.above[x + 1] + c2 * r.above[x + 2] +
                            c3 * r.middle[x] + c4 * r.middle[x + 1] + c5 * r.middle[x + 2] +
                            c6 * r.below[x] + c7 * r.below[x + 1] + c8 * r.below[x + 2];
            // The response is a signed 16-bit sum; only a positive one is added.
            const auto response = static_cast<int16_t>(sum);
            out[x] = static_cast<uint16_t>(out[x] + (response > 0 ? response : 0));
        }
    }
}

// The box's dots back from the work image, value for value.
equalize_result copy_back_and_equalize(tavrel& image, const tavrel& work, const content_box& box) {
    for (int y = box.top; y <= box.bottom; ++y) {
        const auto from = work.row(y);
        std::copy(from.begin() + box.left, from.begin() + box.right + 1,
                  image.row(y).begin() + box.left);
    }
    halve_to_255(image);
    return equalize_histogram(image, standard_levels);
}

}  // namespace

equalize_result detect_edges(tavrel& image, tavrel& work, std::span<const mask> masks) {
    scan_margins(image);
    size_like(work, image);
    const content_box box = content_box_of(image);
    for (int y = box.top; y <= box.bottom; ++y) {
        const auto cells = work.row(y);
        std::fill(cells.begin() + box.left, cells.begin() + box.right + 1, uint16_t{0});
    }
    const std::vector<int> framed = framed_dots(image);
    for (const mask& coefficients : masks) add_response(framed, box, work, coefficients);
    return copy_back_and_equalize(image, work, box);
}

equalize_result smooth_image(tavrel& image, tavrel& work) {
    size_like(work, image);
    scan_margins(image);
    const content_box box = content_box_of(image);
    const std::vector<int> framed = framed_dots(image);
    for (int y = box.top; y <= box.bottom; ++y) {
        const neighbour_rows r = rows_around(framed, y);
        const auto out = work.row(y);
        for (int x = box.left; x <= box.right; ++x) {
            const int sum = r.above[x] + r.above[x + 1] + r.above[x + 2] + r.middle[x] +
                            r.middle[x + 1] + r.middle[x + 2] + r.below[x] + r.below[x + 1] +
                            r.below[x + 2];
            // The 5 rounds a mean of n + 4/9 or more up to n + 1. Stored as set_dot stores a
            // signed 16-bit value: a mean of 32768 or more counts as negative and gives 0.
            const auto mean = static_cast<int16_t>((5 + sum) / 9);
            out[x] = mean >= 1 ? static_cast<uint16_t>(mean) : uint16_t{0};
        }
    }
    return copy_back_and_equalize(image, work, box);
}

equalize_result edge_quick(tavrel& image, tavrel& work) {
    return detect_edges(image, work, quick_masks);
}

equalize_result edge_kirsch(tavrel& image, tavrel& work) {
    return detect_edges(image, work, kirsch_masks);
}

equalize_result edge_prewitt(tavrel& image, tavrel& work) {
    return detect_edges(image, work, prewitt_masks);
}

equalize_result edge_sobel(tavrel& image, tavrel& work) {
    return detect_edges(image, work, sobel_masks);
}

}  // namespace tg
