// The braille view's cells as UTF-8 text.
#include "files/braille_view_text.h"

#include "image/braille_cell.h"

namespace tg {

std::string braille_view_text(const tavrel& image) {
    std::string text;
    const int cells = braille_cells_across(image);
    for (int line = 0; line < braille_line_count(image); ++line) {
        std::string row;
        // Blank cells are held back until a raised one follows them.
        std::string blanks;
        for (int cell = 0; cell < cells; ++cell) {
            const uint8_t bits = braille_cell_at(image, line, cell);
            if (bits == 0) {
                blanks += braille_cell_unicode(0);
                continue;
            }
            row += blanks;
            blanks.clear();
            row += braille_cell_unicode(bits);
        }
        text += row;
        text += '\n';
    }
    return text;
}

}  // namespace tg
