// Filling a closed area of blank dots with a texture that the fingers tell apart from others.
// Positions are 0-based columns and rows.
#pragma once

#include "draw/dot_path.h"
#include "image/tavrel.h"

namespace tg {

// Every texture is fixed to the image's grid, so two areas of one texture feel the same.
enum class texture {
    // Every dot.
    solid,
    // The dots whose column and row are both multiples of 3.
    dots,
    // Every dot of the rows that are multiples of 3.
    lines_across,
    // The dots of the rows or columns that are multiples of 4.
    grid,
};

// Whether the texture raises the dot, wherever it lies on the grid.
bool texture_raises(dot_point p, texture kind);

struct blank_area {
    // Row by row, left to right; none when the starting dot is raised or outside the image.
    dot_path dots;
    // Some dot of it lies on the image's edge.
    bool open = false;
};

// The blank dots reached from the start through blank dots by steps across or down.
blank_area area_around(const tavrel& image, dot_point start);

// The area's dots that the texture raises, row by row. Dots that touch a dot outside the area,
// across, down or diagonally, stay blank, so the texture never merges with the outline; so do
// those at the image's edge, since beyond it is outside.
dot_path texture_dots(const dot_path& area, texture kind);

}  // namespace tg
