// Block letters drawn from the font and recognised again by their whole box.
#include "draw/block_letter.h"

#include <algorithm>
#include <array>

#include "draw/block_letter_font.h"

namespace tg {
namespace {

struct glyph_box {
    uint64_t box;
    uint8_t code;
};

constexpr bool font_uses_only_seven_bits() {
    for (uint8_t row_byte : block_letter_font) {
        if (row_byte > 0x7f) return false;
    }
    return true;
}
static_assert(font_uses_only_seven_bits(), "a glyph row holds 7 dots");

// The glyphs sorted by their box numbers, equal boxes by code, so that a search finds the
// lowest code first: the same answer as trying the codes from 32 upwards.
constexpr std::array<glyph_box, glyph_count> make_glyph_boxes() {
    std::array<glyph_box, glyph_count> boxes{};
    for (int i = 0; i < glyph_count; ++i) {
        uint64_t box = 0;
        for (int r = 0; r < glyph_height; ++r) {
            box |=
                box_row_bits(block_letter_font[static_cast<std::size_t>(i * glyph_height + r)], r);
        }
        boxes[static_cast<std::size_t>(i)] = {box, static_cast<uint8_t>(first_glyph_code + i)};
    }
    std::sort(boxes.begin(), boxes.end(), [](const glyph_box& a, const glyph_box& b) {
        return a.box < b.box || (a.box == b.box && a.code < b.code);
    });
    return boxes;
}

constexpr std::array<glyph_box, glyph_count> glyph_boxes = make_glyph_boxes();

}  // namespace

uint8_t character_of_box(uint64_t box) {
    const auto found = std::lower_bound(
        glyph_boxes.begin(), glyph_boxes.end(), box,
        [](const glyph_box& glyph, uint64_t wanted) { return glyph.box < wanted; });
    if (found == glyph_boxes.end() || found->box != box) return 0;
    return found->code;
}

void draw_block_letter(tavrel& image, uint8_t character, int16_t column, int16_t row) {
    if (character < first_glyph_code || character > last_glyph_code) return;
    const int glyph = (character - first_glyph_code) * glyph_height;
    for (int r = 0; r < glyph_height; ++r) {
        const uint8_t row_byte = block_letter_font[static_cast<std::size_t>(glyph + r)];
        for (int k = 0; k < glyph_width; ++k) {
            const bool raised = (row_byte >> (glyph_width - 1 - k) & 1) != 0;
            set_dot(image, static_cast<int16_t>(column + k), static_cast<int16_t>(row + r),
                    raised ? int16_t{1} : int16_t{0});
        }
    }
}

}  // namespace tg
