// The paths of the drawing tools: lines at any angle, boxes, circles and ovals, arrows, and the
// line styles that keep some of a path's dots. Positions are 0-based columns and rows, and may
// lie outside any image: whoever raises the dots leaves those out.
#pragma once

#include <vector>

namespace tg {

struct dot_point {
    int x = 0;
    int y = 0;

    bool operator==(const dot_point&) const = default;
};

// A path's dots in drawing order, each once; the order numbers them for the styles.
using dot_path = std::vector<dot_point>;

enum class line_style { solid, dashed, dotted };

// One dot per step along the longer axis, both ends included, from the end with the smaller
// column (the smaller row for a line taller than it is wide); the other axis is rounded to the
// nearest dot, halves away from zero. The same dots whichever end comes first.
dot_path line_path(dot_point from, dot_point to);

// The four sides of the box with these opposite corners: top, bottom, left, right, each from
// its corner with the smaller column or row. Corners belong to two sides.
std::vector<dot_path> box_sides(dot_point corner, dot_point opposite);

// The circle or oval round the centre with radii of 1 or more, numbered by the angle round the
// centre from the rightmost dot, downwards first. For each column the two rows at
// cy +/- ry * sqrt(1 - ((x - cx) / rx)^2), and for each row the two columns likewise, rounded
// halves up.
dot_path oval_path(dot_point centre, int radius_across, int radius_down);

// The arrow's line from the tail to the tip, then its two head strokes from the tip, each a
// fifth of the line's dots long (3 to 12 dots), 30 degrees to either side of the way back. An
// arrow whose ends are one dot is that dot, without a head.
std::vector<dot_path> arrow_lines(dot_point tail, dot_point tip);

// The dots of the path that the style raises: every dot when solid; numbering from 0 along
// the path, those with k mod 6 below 4 when dashed, those with k even when dotted.
dot_path styled_dots(const dot_path& path, line_style style);

}  // namespace tg
