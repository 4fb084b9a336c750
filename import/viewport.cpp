// The whole-picture viewport.
#include "import/viewport.h"

#include <algorithm>

#include "base/format_text.h"

namespace tg {
namespace {

uint16_t divide_rounding_up(uint16_t units, uint8_t dots) {
    const int per = dots == 0 ? 1 : dots;
    // 640 units on 180 dots give 3 with 100 left over, so 4; at 3 those last 100 would fall off
    // the grid.
    return static_cast<uint16_t>(units / per + (units % per != 0 ? 1 : 0));
}

}  // namespace

uint16_t whole_picture_scale(uint16_t source_width, uint16_t source_height, uint8_t page_width,
                             uint8_t page_height) {
    return std::max(divide_rounding_up(source_width, page_width),
                    divide_rounding_up(source_height, page_height));
}

uint16_t size_for_import(tavrel& image, page_size page, uint16_t source_width,
                         uint16_t source_height) {
    // Comes first, because the scale is worked out from the width and height set here.
    size_to_page(image, page);
    const uint16_t scale =
        whole_picture_scale(source_width, source_height, image.width, image.height);
    // Limited before the narrowing to 8 bits, where 256 would wrap to 0.
    set_viewport(image, source_width, source_height, 0, 0,
                 static_cast<uint8_t>(std::min(scale, max_scale)));
    return scale;
}

void remark_scale_limit(outcome& done, uint16_t whole_scale) {
    // Takes the unlimited scale size_for_import returns; one already cut to 255 would never get
    // past this test.
    if (whole_scale <= max_scale) return;
    done.remark(format_text(
        "The whole picture needs a scale factor of %d; 255 shows its top left part.", whole_scale));
}

}  // namespace tg
