// The whole-image edits: flips, quarter turns, shifts, change of size and negative. Each works
// in place on the image's own grid and keeps the picture inside its width and height: dots
// moved past an edge are lost and the places left behind become 0.
#pragma once

#include <cstdint>

#include "image/tavrel.h"

namespace tg {

// Upside down.
void flip_horizontal_axis(tavrel& image);
// Left to right.
void flip_vertical_axis(tavrel& image);
// The mirror in the diagonal falling from the top left: new (x, y) = old (y, x). Width and
// height exchange.
void flip_negative_diagonal(tavrel& image);
// The mirror in the diagonal rising from the bottom left: new (x, y) = old (w - 1 - y,
// h - 1 - x) for the old width w and height h. Width and height exchange.
void flip_positive_diagonal(tavrel& image);
// Counter clockwise.
void turn_left(tavrel& image);
// Clockwise.
void turn_right(tavrel& image);

// A positive distance moves the picture right, a negative one left.
void shift_horizontal(tavrel& image, int16_t distance);
// A positive distance moves the picture up, a negative one down.
void shift_vertical(tavrel& image, int16_t distance);
// After scan_margins: 'l' to the left edge, 'c' to the centre, 'r' to the right edge; any
// other key moves nothing.
void shift_horizontal_to(tavrel& image, uint8_t key);
// After scan_margins: 't' to the top edge, 'c' to the centre, 'b' to the bottom edge; any
// other key moves nothing.
void shift_vertical_to(tavrel& image, uint8_t key);

// Scales the picture by multiplier / divisor (each 1 to 3) about the anchor dot (0-based),
// which stays where it is; each new dot copies the nearest old one.
void resize_about(tavrel& image, int multiplier, int divisor, int16_t anchor_x, int16_t anchor_y);
// resize_about with the anchor at the bottom-left dot ('b'), the centre ('c') or the top-left
// dot ('t'); any other key changes nothing.
void resize_anchored(tavrel& image, int multiplier, int divisor, uint8_t key);

// Every dot v becomes m - v, m being the image's own largest value; a blank image stays blank.
void make_negative(tavrel& image);

}  // namespace tg
