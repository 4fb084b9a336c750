// The picture as lines of Unicode braille, one line per cell line of the whole image, as the
// braille view shows it: the text that the command line shows and writes as .txt.
#pragma once

#include <string>

#include "image/tavrel.h"

namespace tg {

// Cell c of line l covers dot columns 2c and 2c + 1 and dot rows 3l to 3l + 2; there are width
// / 2 cells and height / 3 lines, both rounded up, dots beyond the image blank. Each line
// leaves out its trailing blank cells and ends with a line feed, so a blank line stays as an
// empty one.
std::string braille_view_text(const tavrel& image);

}  // namespace tg
