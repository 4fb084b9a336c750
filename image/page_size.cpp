// The page size rule.
#include "image/page_size.h"

#include <algorithm>

namespace tg {

// Clamped as an int before the cast, so 0 gives 1 and a large side gives max_side instead of
// wrapping round.
uint8_t image_side_for(uint16_t page_side) {
    return static_cast<uint8_t>(std::clamp<int>(page_side, 1, max_side));
}

bool page_fits_image(page_size page) {
    return page.width >= 1 && page.width <= max_side && page.height >= 1 && page.height <= max_side;
}

// Only the size changes; the dots and margins stay as they were.
void size_to_page(tavrel& image, page_size page) {
    image.width = image_side_for(page.width);
    image.height = image_side_for(page.height);
}

}  // namespace tg
