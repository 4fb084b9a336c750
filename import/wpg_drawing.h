// WPG drawing units onto dots: the mapping through the import viewport (which turns the y axis
// over, since WPG counts upwards), straight segments and arcs plotted a degree at a time.
#pragma once

#include <cstdint>

#include "image/tavrel.h"

namespace tg {

// The dot column and row of a WPG point: (x - source_left) / scale and
// (source_height - source_top - y - 1) / scale on unsigned 16 bits. With scale 0 (no
// viewport) drawing units are taken as dot coordinates.
uint16_t wpg_column(const tavrel& image, uint16_t x);
uint16_t wpg_row(const tavrel& image, uint16_t y);

// Sets the dots of the segment between two WPG points with value 1. The end with the larger
// column (or, for a mostly vertical segment, the larger row) is left out, so ends on the same
// dot set nothing.
void draw_segment(tavrel& image, uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2);

// Plots one dot a whole degree from start to end (none when end is below start) and adds the
// closure: 1 joins the first end to the last, 2 joins both to the centre.
void draw_arc(tavrel& image, uint16_t cx, uint16_t cy, uint16_t rx, uint16_t ry, uint16_t rotation,
              uint16_t start, uint16_t end, uint16_t closure);

}  // namespace tg
