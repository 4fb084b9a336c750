// The braille view's cells as UTF-8 text.
#include "files/braille_view_text.h"

#include "files/braille_cell.h"

namespace tg {

std::string braille_view_text(const tavrel& image) {
    std::string text;
    for (int y = 0; y < image.height; y += 3) {
        std::string line;
        // The line up to its last raised cell: blank cells are held back until one follows.
        std::string blanks;
        for (int x = 0; x < image.width; x += 2) {
            const uint8_t bits =
                braille_cell_bits(image, static_cast<int16_t>(x), static_cast<int16_t>(y));
            if (bits == 0) {
                blanks += braille_cell_unicode(0);
                continue;
            }
            line += blanks;
            blanks.clear();
            line += braille_cell_unicode(bits);
        }
        text += line;
        text += '\n';
    }
    return text;
}

}  // namespace tg
