// What a chart draws for its values: bars with their series' texture, lines in their series'
// style, symbols, and the samples of the key. Positions are 0-based columns and rows; dots
// outside the image are left out.
#pragma once

#include <optional>
#include <vector>

#include "draw/dot_path.h"
#include "image/tavrel.h"

namespace tg {

enum class chart_kind { bars, lines, points };

// Raises every dot of the path.
void raise_path(tavrel& image, const dot_path& path);

// The bar of a series (0-based) from the category axis's row to its value's: the outline of the
// rectangle, and inside it the series' texture a dot away from the outline (series 0 none, then
// dots, lines across, grid).
void draw_bar(tavrel& image, int left, int right, int axis_row, int value_row, int series);

// A series' line through its places in order, in the series' style (solid, dashed, dotted); a
// missing place breaks it. Every place's own dot is raised; a place with no neighbour becomes a
// piece of the line 5 dots across, centred on it, so that it is not a stray dot.
void draw_series_line(tavrel& image, const std::vector<std::optional<dot_point>>& places,
                      int series);

// The series' symbol centred on the place: a solid square of 3 x 3 dots, a hollow square of
// 5 x 5, a plus of 5 dots across and 5 down.
void draw_symbol(tavrel& image, dot_point centre, int series);

// The sample of a series in the cells 0 to 2 of the key's cell line (0-based). Each reaches the
// dot row just above or below the cell line, so that the braille labels' rule never reads the
// sample as braille joined to the name one blank cell after it.
void draw_key_sample(tavrel& image, chart_kind kind, int series, int cell_line);

}  // namespace tg
