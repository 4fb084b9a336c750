// Pictures with printed words for the text reader: an SVG page of flat-colour shapes and DejaVu
// Sans text, drawn by the real rsvg-convert at run time, so each test says its words and sizes
// in plain text and no picture file is checked in.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "import/text_reader.h"

namespace tg {

struct printed_text {
    int x = 0;
    // The baseline.
    int y = 0;
    int size = 0;
    std::string words;
    std::string colour = "black";
    // Degrees clockwise about the start of the baseline.
    int angle = 0;
};

struct flat_shape {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::string colour;
};

// An SVG of width x height pixels: white paper, the shapes in order, then the texts in DejaVu
// Sans.
std::string svg_page(int width, int height, const std::vector<flat_shape>& shapes,
                     const std::vector<printed_text>& texts);

// Whether rsvg-convert and the DejaVu Sans font are there; tests skip without them (and fail
// in CI).
bool text_pictures_available();

// The page drawn by rsvg-convert as PNG bytes at its own size; empty when it cannot be drawn.
std::string png_of_svg(const std::string& svg);

// The darkness of the PNG's pixels, as the picture readers give them.
gray_picture gray_of_png(const std::string& png);

}  // namespace tg
