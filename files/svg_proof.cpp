// The SVG proof of an embossed page.
#include "files/svg_proof.h"

#include "base/format_text.h"
#include "image/braille_cell.h"

namespace tg {
namespace {

constexpr double dot_diameter = 1.5;
constexpr double dot_spacing = 2.34;
constexpr double cell_spacing = 6.2;
constexpr double line_spacing = 10.16;

}  // namespace

std::string svg_proof(tavrel& image) {
    const int cells = (image.width + 1) / 2;
    const int lines = (image.height + 2) / 3;
    const double width = cells * cell_spacing;
    const double height = lines * line_spacing;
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
                const double x = static_cast<double>(cell) * cell_spacing + dot_diameter / 2 +
                                 braille_cell_dots[dot].dx * dot_spacing;
                const double y = line * line_spacing + dot_diameter / 2 +
                                 braille_cell_dots[dot].dy * dot_spacing;
                svg += format_text("<circle cx=\"%.2f\" cy=\"%.2f\" r=\"%.2f\"/>\n", x, y,
                                   dot_diameter / 2);
            }
        }
        ++line;
    });
    svg += "</svg>\n";
    return svg;
}

}  // namespace tg
