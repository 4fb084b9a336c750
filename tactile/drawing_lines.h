// The thin lines of the tactile drawing: how they are found in the cells and kept from deciding
// the colours of areas, and how they are shaped at the dot scale (a dark spot made a ring, the
// squares that thinning leaves where lines cross opened). Positions are 0-based.
#pragma once

#include <optional>
#include <vector>

#include "draw/dot_path.h"
#include "tactile/leptonica_pix.h"
#include "tactile/picture_cells.h"

namespace tg {

// How much darker than its surroundings a cell must be to lie on a line (lightness 0 to 255):
// the lightest of the usual colours of a chart's curves still passes on a light panel, while
// the ringing of a compressed picture around its edges stays below.
constexpr int line_contrast = 48;
// A light line (a chart's white grid on its grey panel) is only kept from deciding the colour
// of the dots it crosses, so a faint one counts too.
constexpr int light_line_contrast = 6;

// The side in cells of the square of the top hats: narrow enough to find lines narrower than
// about two dots, never narrower than one pixel.
int line_window(const cell_layout& layout);

// The luminance of each cell's mean colour (255 white).
grey_grid lightness_of(const colour_grid& means);

// The cells on a thin line, dark (dark_hat at least line_contrast) or light, take the colour
// of a neighbour beside them that is on none.
void without_lines(const grey_grid& dark_hat, const grey_grid& light_hat, colour_grid& means);

// Takes the parts of the lines no larger than 3 x 3 dots out and gives their middles; nothing
// when the library fails.
std::optional<std::vector<dot_point>> take_out_spots(bit_grid& lines);
// Raises a ring of 8 dots round each middle where nothing is raised within a dot of it.
void add_rings(const std::vector<dot_point>& middles, bit_grid& lines);

// Opens every full 2 x 2 square of the lines by a dot whose neighbours stay joined without it.
void open_squares(bit_grid& lines);

}  // namespace tg
