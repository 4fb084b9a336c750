// Gathering the cells of a braille page and writing them into an image.
#include "files/braille_page.h"

#include <algorithm>

#include "base/format_text.h"
#include "image/braille_cell.h"

namespace tg {

// Gathers cells line by line, then turns them into dots. Cells beyond what an image can hold are
// dropped but still counted, so that place_braille_page can tell that the page was cut. A reader
// ends each line and then the page before placing it, since longest_line and line_count change
// only when a line ends.
void braille_page::add_cell(uint8_t pattern) {
    if (line_count < page_lines_held && line_cells < page_cells_held) {
        if (lines.size() <= line_count) lines.resize(line_count + 1);
        lines[line_count].push_back(static_cast<uint8_t>(pattern & 0x3fu));
    }
    ++line_cells;
}

void braille_page::end_line() {
    longest_line = std::max(longest_line, line_cells);
    line_cells = 0;
    ++line_count;
}

void braille_page::end_page() {
    // A page whose last line was already ended gains no extra empty line here.
    if (line_cells > 0) end_line();
}

outcome place_braille_page(tavrel& image, const braille_page& page) {
    outcome placed;
    // Without a cell there is no width, and an image is at least one dot wide.
    if (page.longest_line == 0) {
        placed.fail("There are no braille cells on the first page of this file.");
        return placed;
    }
    // Cutting comes before the casts below: 90 cells and 60 lines both give 180 dots, which fits
    // in eight bits.
    const std::size_t cells = std::min(page.longest_line, page_cells_held);
    const std::size_t lines = std::min(page.line_count, page_lines_held);
    image.width = static_cast<uint8_t>(2 * cells);
    image.height = static_cast<uint8_t>(3 * lines);
    clear_dots(image);
    // Trailing lines without cells may have no entry in page.lines; they add height and stay
    // blank.
    for (std::size_t line = 0; line < page.lines.size(); ++line) {
        for (std::size_t cell = 0; cell < page.lines[line].size(); ++cell) {
            braille_cell_put(image, braille_cell_table[page.lines[line][cell]],
                             static_cast<int16_t>(2 * cell), static_cast<int16_t>(3 * line));
        }
    }
    if (page.foreign_characters > 0) {
        placed.remark(format_text("%zu characters that are not braille were read as blank cells.",
                                  page.foreign_characters));
    }
    if (page.eight_dots) placed.remark("Dots 7 and 8 were left out.");
    if (page.more_pages) placed.remark("Only the first page was read.");
    // A page of 100 cells by 70 lines is cut to 90 by 60 and remarked on; one of exactly 90 by 60
    // is not.
    if (cells < page.longest_line || lines < page.line_count) {
        placed.remark(
            format_text("The page is larger than an image can hold: the first %zu cells of the "
                        "first %zu lines were read.",
                        cells, lines));
    }
    return placed;
}

}  // namespace tg
