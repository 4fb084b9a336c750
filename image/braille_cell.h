// The six-dot braille cell code shared by the braille files, the embosser, the labels and the
// braille view: a cell covers two dot columns and three dot rows, and its pattern of raised dots
// picks one character of the table.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "image/tavrel.h"

namespace tg {

// The dots a cell covers across and down.
inline constexpr int braille_cell_width = 2;
inline constexpr int braille_cell_height = 3;

// Braille ASCII in the order of the dot patterns: bit k of the index is braille dot k + 1.
constexpr std::string_view braille_cell_table =
    " a1b'k2l@cif/msp\"e3h9o6r^djg>ntq,*5<-u8v.%[$+x!&;:4|0z7(_?w]#y)=";

// Where braille dots 1 to 6 lie in a cell: the left column top to bottom, then the right one.
struct braille_dot_place {
    int dx;
    int dy;
};
inline constexpr std::array<braille_dot_place, 6> braille_cell_dots{
    {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}}};

// The dot pattern of the cell whose top-left dot is at (x, y): bit k is braille dot k + 1, and
// a dot is raised when its value is odd. Dots beyond the image count as blank.
uint8_t braille_cell_bits(const tavrel& image, int16_t x, int16_t y);
// The character of the cell whose top-left dot is at (x, y); a dot is raised when its value is odd.
char braille_cell_char(const tavrel& image, int16_t x, int16_t y);
// The cell as its Unicode braille pattern, U+2800 plus the dot bits, in UTF-8 (three bytes).
std::string braille_cell_unicode(uint8_t bits);
// Sets the cell's six dots from a table character; any other character changes nothing.
void braille_cell_put(tavrel& image, char character, int16_t x, int16_t y);
// The cells a whole image makes: width / 2 across and height / 3 down, rounded up, and at least
// one each way.
int braille_cells_across(const tavrel& image);
int braille_line_count(const tavrel& image);
// The dot pattern of cell `cell` of cell line `line` of the whole image, counted from 0.
uint8_t braille_cell_at(const tavrel& image, int line, int cell);

// The walk over the content box as braille ASCII, as the braille files and the embosser write
// it: runs scan_margins, then hands every cell line from the top of the grid to the box's bottom
// (possibly empty) to the sink, which ends it.
void each_braille_ascii_line(tavrel& image, const std::function<void(const std::string&)>& sink);

}  // namespace tg
