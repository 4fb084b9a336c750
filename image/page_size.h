// The page size in dots that the embosser setup names, and the rule that gives an image that
// size: an image holds 1 to 180 dots each way, while a page side is any 16-bit number.
#pragma once

#include <cstdint>

#include "image/tavrel.h"

namespace tg {

struct page_size {
    uint16_t width = 126;
    uint16_t height = 126;
};

// The page side limited to what an image holds.
uint8_t image_side_for(uint16_t page_side);
// Whether an image can take the page size as it is.
bool page_fits_image(page_size page);
// Gives the image the page size (limited as above); the dots are left as they are.
void size_to_page(tavrel& image, page_size page);

}  // namespace tg
