// The filters work only inside the content box as it was before filtering: dots outside it
// stay 0, so nothing spreads into the blank surroundings and no edge is found at the box.
#include "gray/filters.h"

#include <span>

#include "gray/content_box.h"

namespace tg {
namespace {

// Every mask's coefficients add up to 0, so a uniform area gives no response.
constexpr std::array<mask, 1> quick_masks{{
    {-1, 0, -1, 0, 4, 0, -1, 0, -1},
}};

constexpr std::array<mask, 8> kirsch_masks{{
    {5, 5, 5, -3, 0, -3, -3, -3, -3},
    {-3, 5, 5, -3, 0, 5, -3, -3, -3},
    {-3, -3, 5, -3, 0, 5, -3, -3, 5},
    {-3, -3, -3, -3, 0, 5, -3, 5, 5},
    {-3, -3, -3, -3, 0, -3, 5, 5, 5},
    {-3, -3, -3, 5, 0, -3, 5, 5, -3},
    {5, -3, -3, 5, 0, -3, 5, -3, -3},
    {5, 5, -3, 5, 0, -3, -3, -3, -3},
}};

constexpr std::array<mask, 8> prewitt_masks{{
    {1, 1, 1, 1, -2, 1, -1, -1, -1},
    {1, 1, 1, 1, -2, -1, 1, -1, -1},
    {1, 1, -1, 1, -2, -1, 1, 1, -1},
    {1, -1, -1, 1, -2, -1, 1, 1, 1},
    {-1, -1, -1, 1, -2, 1, 1, 1, 1},
    {-1, -1, 1, -1, -2, 1, 1, 1, 1},
    {-1, 1, 1, -1, -2, 1, -1, 1, 1},
    {1, 1, 1, -1, -2, 1, -1, -1, 1},
}};

constexpr std::array<mask, 8> sobel_masks{{
    {1, 2, 1, 0, 0, 0, -1, -2, -1},
    {2, 1, 0, 1, 0, -1, 0, -1, -2},
    {1, 0, -1, 2, 0, -2, 1, 0, -1},
    {0, -1, -2, 1, 0, -1, 2, 1, 0},
    {-1, -2, -1, 0, 0, 0, 1, 2, 1},
    {-2, -1, 0, -1, 0, 1, 0, 1, 2},
    {-1, 0, 1, -2, 0, 2, -1, 0, 1},
    {0, 1, 2, -1, 0, 1, -2, -1, 0},
}};

void size_like(tavrel& work, const tavrel& image) {
    work.width = image.width;
    work.height = image.height;
}

// The box's dots back from the work image, value for value.
equalize_result copy_back_and_equalize(tavrel& image, const tavrel& work, const content_box& box) {
    for_each_box_dot(box, [&](int16_t x, int16_t y) {
        // set_dot would turn 32768 and more into 0; clearing and adding copies any value.
        set_dot(image, x, y, 0);
        add_dot(image, x, y, get_dot(work, x, y));
    });
    halve_to_255(image);
    return equalize_histogram(image, standard_levels);
}

equalize_result detect_edges(tavrel& image, tavrel& work, std::span<const mask> masks) {
    scan_margins(image);
    size_like(work, image);
    const content_box box = content_box_of(image);
    for_each_box_dot(box, [&](int16_t x, int16_t y) { set_dot(work, x, y, 0); });
    for (const mask& coefficients : masks) add_mask_response(image, work, coefficients);
    return copy_back_and_equalize(image, work, box);
}

}  // namespace

void add_mask_response(const tavrel& source, tavrel& work, const mask& coefficients) {
    for_each_box_dot(content_box_of(source), [&](int16_t x, int16_t y) {
        int sum = 0;
        for (int k = 0; k < 9; ++k) {
            const auto nx = static_cast<int16_t>(x + k % 3 - 1);
            const auto ny = static_cast<int16_t>(y + k / 3 - 1);
            sum += coefficients[static_cast<std::size_t>(k)] * get_dot(source, nx, ny);
        }
        // The response is a signed 16-bit sum.
        const auto response = static_cast<int16_t>(sum);
        if (response > 0) add_dot(work, x, y, static_cast<uint16_t>(response));
    });
}

equalize_result smooth_image(tavrel& image, tavrel& work) {
    size_like(work, image);
    scan_margins(image);
    const content_box box = content_box_of(image);
    for_each_box_dot(box, [&](int16_t x, int16_t y) {
        int sum = 0;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                sum += get_dot(image, static_cast<int16_t>(x + dx), static_cast<int16_t>(y + dy));
            }
        }
        // The 5 rounds a mean of n + 4/9 or more up to n + 1.
        set_dot(work, x, y, static_cast<int16_t>((5 + sum) / 9));
    });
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
