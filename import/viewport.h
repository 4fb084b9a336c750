// The import viewport: which part of a large source picture lands on the dot grid, and how many
// source units make one dot.
#pragma once

#include <cstdint>

#include "base/outcome.h"
#include "image/page_size.h"
#include "image/tavrel.h"

namespace tg {

// The largest scale the 8-bit field holds.
constexpr uint16_t max_scale = 255;

// The scale that fits a picture of source_width x source_height units on page_width x
// page_height dots: each side divided and rounded up, the larger of the two. A page side of 0
// counts as 1.
uint16_t whole_picture_scale(uint16_t source_width, uint16_t source_height, uint8_t page_width,
                             uint8_t page_height);

// Gives the image the page size and the viewport of the whole picture. Returns the
// whole-picture scale before it is limited to 255: when it is larger, the viewport holds 255 and
// shows the top left part of the picture.
uint16_t size_for_import(tavrel& image, page_size page, uint16_t source_width,
                         uint16_t source_height);

// Remarks that the whole picture cannot be shown when it needs a scale above 255.
void remark_scale_limit(outcome& done, uint16_t whole_scale);

}  // namespace tg
