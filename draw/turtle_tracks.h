// Turtle tracks: a turtle with a pen drawing straight tracks into a dot image, and finding the
// marks and tracks of an image again as items that can be deleted.
#pragma once

#include <cstdint>
#include <vector>

#include "image/tavrel.h"

namespace tg {

// Column and row are 1-based, as shown to the user: column 1 is image column 0.
struct turtle {
    int16_t column = 1;
    int16_t row = 1;
    bool pen_lowered = false;
};

enum class turtle_direction { left, right, up, down };

// Lifts a lowered pen, or lowers a lifted one and marks the dot under the turtle.
void turn_pen(tavrel& image, turtle& walker);
// Moves the turtle by the distance, limited to the image; a negative distance moves nothing.
// With the pen lowered the track is drawn from the old position to the new one, both ends
// included, along the axis that changed.
void move_turtle(tavrel& image, turtle& walker, turtle_direction direction, int16_t distance);

// The classes of a raised dot, by its eight neighbours (outside the image counts as not raised).
constexpr uint8_t horizontal_start = 1;
constexpr uint8_t horizontal_end = 2;
constexpr uint8_t vertical_start = 4;
constexpr uint8_t vertical_end = 8;
constexpr uint8_t lone_mark = 16;

// 0-based.
struct classified_dot {
    uint8_t column;
    uint8_t row;
    uint8_t flags;
};

// Every raised dot with at least one class, row by row from the top, left to right in a row.
std::vector<classified_dot> classify_dots(const tavrel& image);

// 0-based ends. A mark has equal ends; a vertical track equal columns, a horizontal track equal
// rows, each with the smaller row or column at the start.
struct turtle_item {
    uint8_t start_column;
    uint8_t start_row;
    uint8_t end_column;
    uint8_t end_row;
};

// The items in the order of their start dots: a horizontal start runs to the first later
// horizontal end on its row, a vertical start to the first later vertical end in its column
// (without one the item ends where it starts); a dot that starts both gives the horizontal item
// first. The ends are put in order.
std::vector<turtle_item> find_turtle_items(const tavrel& image);

// Clears the item's dots except where a crossing track goes through, then raises again the ends
// of the other items, which it may have shared.
void delete_turtle_item(tavrel& image, const std::vector<turtle_item>& items, std::size_t index);

}  // namespace tg
