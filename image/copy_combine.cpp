// The copy, the exchange and the four dot-by-dot combinations.
#include "image/copy_combine.h"

#include <utility>

namespace tg {
namespace {

bool same_size(const tavrel& first, const tavrel& second) {
    return first.width == second.width && first.height == second.height;
}

// Sizes the result as first and stores dot(a, b) at every position, column by column.
template <typename dot_rule>
void combine_dots(tavrel& result, const tavrel& first, const tavrel& second, dot_rule rule) {
    const uint8_t w = first.width;
    const uint8_t h = first.height;
    result.width = w;
    result.height = h;
    for (int16_t x = 0; x < w; ++x) {
        for (int16_t y = 0; y < h; ++y) {
            const uint16_t a = get_dot(first, x, y);
            const uint16_t b = get_dot(second, x, y);
            set_dot(result, x, y, rule(a, b));
        }
    }
}

}  // namespace

void copy_image(tavrel& target, const tavrel& source) {
    // Clearing the target would clear the source too.
    if (&target == &source) return;
    target.width = source.width;
    target.height = source.height;
    clear_dots(target);
    for (int16_t x = 0; x < target.width; ++x) {
        for (int16_t y = 0; y < target.height; ++y) {
            set_dot(target, x, y, static_cast<int16_t>(get_dot(source, x, y)));
        }
    }
    copy_viewport(target, source);
    // The numbers of the picture's read print are explained by its key.
    target.key = source.key;
}

bool exchange_images(slot_table& image_slots, uint8_t first, uint8_t second) {
    const int p = slot_for_key(first);
    const int q = slot_for_key(second);
    if (p < 0 || q < 0 || p == q) return false;
    std::swap(image_slots[p], image_slots[q]);
    return true;
}

combine_result or_images(tavrel& result, const tavrel& first, const tavrel& second) {
    if (!same_size(first, second)) return combine_result::not_same_size;
    if (!is_black_and_white(first) || !is_black_and_white(second)) {
        return combine_result::both_not_black_and_white;
    }
    combine_dots(result, first, second,
                 [](uint16_t a, uint16_t b) { return static_cast<int16_t>(a | b); });
    return combine_result::done;
}

combine_result add_images(tavrel& result, const tavrel& first, const tavrel& second) {
    if (!same_size(first, second)) return combine_result::not_same_size;
    // A sum of 32768 or more counts as negative and is stored as 0.
    combine_dots(result, first, second,
                 [](uint16_t a, uint16_t b) { return static_cast<int16_t>(a + b); });
    halve_to_255(result);
    return combine_result::done;
}

combine_result subtract_images(tavrel& result, const tavrel& first, const tavrel& second) {
    if (!same_size(first, second)) return combine_result::not_same_size;
    // The difference is taken as a signed 16-bit number; set_dot stores a negative one as 0.
    combine_dots(result, first, second,
                 [](uint16_t a, uint16_t b) { return static_cast<int16_t>(a - b); });
    return combine_result::done;
}

combine_result mask_image(tavrel& result, const tavrel& first, const tavrel& mask) {
    if (!same_size(first, mask)) return combine_result::not_same_size;
    if (!is_black_and_white(first) && !is_black_and_white(mask)) {
        return combine_result::neither_black_and_white;
    }
    // Multiplied unsigned, since two 16-bit values can pass the range of int.
    combine_dots(result, first, mask, [](uint16_t a, uint16_t b) {
        return static_cast<int16_t>(static_cast<uint32_t>(a) * b);
    });
    return combine_result::done;
}

}  // namespace tg
