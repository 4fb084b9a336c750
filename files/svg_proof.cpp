// The SVG proof of an embossed page.
#include "files/svg_proof.h"

#include <algorithm>

#include "base/format_text.h"
#include "image/braille_cell.h"

namespace tg {
namespace {

constexpr double dot_diameter = 1.5;
constexpr double dot_spacing = 2.34;
constexpr double cell_spacing = 6.2;
constexpr double line_spacing = 10.16;
// On a close grid the dots are drawn smaller, so that neighbours stay apart on the proof.
constexpr double least_gap_share = 0.4;

// Where a dot's centre lies, in millimetres, and how wide the dots and the page are.
struct proof_grid {
    double across;
    double down;
    double diameter;
    double x(int cell, int dx) const {
        return across == 0 ? cell * cell_spacing + dx * dot_spacing + diameter / 2
                           : (cell * 2 + dx) * across + diameter / 2;
    }
    double y(int line, int dy) const {
        return down == 0 ? line * line_spacing + dy * dot_spacing + diameter / 2
                         : (line * 3 + dy) * down + diameter / 2;
    }
    // The page of that many cells across and lines down.
    double width(int cells) const {
        return across == 0 ? cells * cell_spacing : cells * 2 * across;
    }
    double height(int lines) const { return down == 0 ? lines * line_spacing : lines * 3 * down; }
};

proof_grid grid_for(uint16_t pitch) {
    if (pitch == 0) return {0, 0, dot_diameter};
    const double millimetres = pitch / 100.0;
    return {millimetres, millimetres, std::min(dot_diameter, millimetres * (1 - least_gap_share))};
}

}  // namespace

std::string svg_proof(tavrel& image, uint16_t pitch) {
    const proof_grid grid = grid_for(pitch);
    const int cells = (image.width + 1) / 2;
    const int lines = (image.height + 2) / 3;
    const double width = grid.width(cells);
    const double height = grid.height(lines);
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += format_text(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%.2fmm\" height=\"%.2fmm\" "
        "viewBox=\"0 0 %.2f %.2f\">\n",
        width, height, width, height);
    svg += format_text("<rect width=\"%.2f\" height=\"%.2f\" fill=\"white\"/>\n", width, height);
    int line = 0;
    each_braille_ascii_line(image, [&](const std::string& characters) {
        for (std::size_t cell = 0; cell < characters.size(); ++cell) {
            const std::size_t bits = braille_cell_table.find(characters[cell]);
            for (std::size_t dot = 0; dot < braille_cell_dots.size(); ++dot) {
                if (((bits >> dot) & 1u) == 0) continue;
                // The first dot of a cell touches the top left corner of its place.
                const double x = grid.x(static_cast<int>(cell), braille_cell_dots[dot].dx);
                const double y = grid.y(line, braille_cell_dots[dot].dy);
                svg += format_text("<circle cx=\"%.2f\" cy=\"%.2f\" r=\"%.2f\"/>\n", x, y,
                                   grid.diameter / 2);
            }
        }
        ++line;
    });
    svg += "</svg>\n";
    return svg;
}

}  // namespace tg
