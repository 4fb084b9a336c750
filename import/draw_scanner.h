// Summing a TIFF scanner image's pixels onto an image slot as gray values, and its report.
#pragma once

#include <cstdint>

#include "image/page_size.h"
#include "import/scanner.h"
#include "screen/dialogue.h"

namespace tg {

// Pixels are halved before summing when bits_per_sample plus the bits of scale x scale pass
// 15, so that a dot's sum stays below 32768.
bool halves_pixels(uint16_t bits_per_sample, uint16_t scale);

// Asks for the image and the viewport, sums every pixel of the file into the dots, brings them
// down to 255 and equalizes them to six gray levels.
void draw_scanner(dialogue& ui, const scanner& file, page_size page);

void report_scanner(dialogue& ui, const scanner& file);

}  // namespace tg
