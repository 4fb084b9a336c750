// The braille cell code, the cell counts and the walk over an image's cell lines.
#include "image/braille_cell.h"

#include <algorithm>

#include "image/content_box.h"

namespace tg {

uint8_t braille_cell_bits(const tavrel& image, int16_t x, int16_t y) {
    unsigned pattern = 0;
    for (std::size_t bit = 0; bit < braille_cell_dots.size(); ++bit) {
        const uint16_t dot = get_dot(image, static_cast<int16_t>(x + braille_cell_dots[bit].dx),
                                     static_cast<int16_t>(y + braille_cell_dots[bit].dy));
        if ((dot & 1u) != 0) pattern |= 1u << bit;
    }
    return static_cast<uint8_t>(pattern);
}

char braille_cell_char(const tavrel& image, int16_t x, int16_t y) {
    return braille_cell_table[braille_cell_bits(image, x, y)];
}

std::string braille_cell_unicode(uint8_t bits) {
    // U+2800 + bits is E2 A0 80 + bits in UTF-8: the low six bits go into the last byte, the
    // dots 7 and 8 (bits 6 and 7) into the middle one.
    const unsigned code = 0x2800u + bits;
    std::string out;
    out.push_back(static_cast<char>(0xE0u | (code >> 12)));
    out.push_back(static_cast<char>(0x80u | ((code >> 6) & 0x3Fu)));
    out.push_back(static_cast<char>(0x80u | (code & 0x3Fu)));
    return out;
}

void braille_cell_put(tavrel& image, char character, int16_t x, int16_t y) {
    const std::size_t pattern = braille_cell_table.find(character);
    if (pattern == std::string_view::npos) return;
    for (std::size_t bit = 0; bit < braille_cell_dots.size(); ++bit) {
        set_dot(image, static_cast<int16_t>(x + braille_cell_dots[bit].dx),
                static_cast<int16_t>(y + braille_cell_dots[bit].dy),
                static_cast<int16_t>((pattern >> bit) & 1u));
    }
}

int braille_cells_across(const tavrel& image) {
    return std::max(1, (image.width + 1) / 2);
}

int braille_line_count(const tavrel& image) {
    return std::max(1, (image.height + 2) / 3);
}

uint8_t braille_cell_at(const tavrel& image, int line, int cell) {
    return braille_cell_bits(image, static_cast<int16_t>(2 * cell), static_cast<int16_t>(3 * line));
}

void each_braille_ascii_line(tavrel& image, const std::function<void(const std::string&)>& sink) {
    scan_margins(image);
    const content_box box = content_box_of(image);
    // Cells from the top left corner of the grid, so that a saved picture keeps its place; a
    // band of cells above the box is an empty line.
    for (int y = 0; y <= box.bottom; y += 3) {
        std::string line;
        if (box.top < y + 3) {
            for (int x = 0; x <= box.right; x += 2) {
                line.push_back(
                    braille_cell_char(image, static_cast<int16_t>(x), static_cast<int16_t>(y)));
            }
        }
        sink(line);
    }
}

}  // namespace tg
