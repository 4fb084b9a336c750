// The SVG pages of printed words and their drawing by rsvg-convert.
#include "tests/text_pictures.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

#include "import/gray_page.h"
#include "import/picture_formats.h"
#include "platform/child_process.h"
#include "platform/file_system.h"

namespace tg {

// Turns shapes and words into gray pixels in three steps: the SVG is built as text, rsvg-convert
// draws it to PNG through a temporary folder, and the PNG is decoded to darkness. A page that
// cannot be drawn comes back as an empty string, and one that cannot be decoded as a default
// picture.
std::string svg_page(int width, int height, const std::vector<flat_shape>& shapes,
                     const std::vector<printed_text>& texts) {
    std::ostringstream svg;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
        << "\">\n<rect width=\"" << width << "\" height=\"" << height << "\" fill=\"white\"/>\n";
    for (const flat_shape& shape : shapes) {
        svg << "<rect x=\"" << shape.left << "\" y=\"" << shape.top << "\" width=\"" << shape.width
            << "\" height=\"" << shape.height << "\" fill=\"" << shape.colour << "\"/>\n";
    }
    // SVG paints in document order, so writing the texts last puts the words over the shapes.
    for (const printed_text& text : texts) {
        svg << "<text font-family=\"DejaVu Sans\" x=\"" << text.x << "\" y=\"" << text.y
            << "\" font-size=\"" << text.size << "\" fill=\"" << text.colour
            << "\" transform=\"rotate(" << text.angle << " " << text.x << " " << text.y << ")\">"
            << text.words << "</text>\n";
    }
    svg << "</svg>\n";
    return svg.str();
}

bool text_pictures_available() {
    // The pipeline's status is grep's, so 0 needs both the program on the path and the font
    // listed.
    return std::system(
               "command -v rsvg-convert >/dev/null 2>&1 && "
               "fc-list 'DejaVu Sans' | grep -q DejaVuSans") == 0;
}

std::string png_of_svg(const std::string& svg) {
    char folder[] = "/tmp/tavrel-text-XXXXXX";
    if (::mkdtemp(folder) == nullptr) return "";
    const std::string path = std::string(folder) + "/page.svg";
    // The unnamed stream closes at the end of this statement, so the page is written out before
    // rsvg-convert opens it.
    std::ofstream(path, std::ios::binary) << svg;
    const child_result drawn =
        run_host_child({{"rsvg-convert", "-f", "png"}, path, 20, std::size_t{1} << 28});
    // The file goes first because rmdir removes only an empty folder.
    std::remove(path.c_str());
    ::rmdir(folder);
    return drawn.end == child_end::finished ? drawn.output : "";
}

gray_picture gray_of_png(const std::string& png) {
    std::string failure;
    const std::unique_ptr<picture_decoder> page = open_png_bytes(png, failure);
    if (!page || !page->open_page(0)) return {};
    return read_gray_page(*page).value_or(gray_picture{});
}

}  // namespace tg
