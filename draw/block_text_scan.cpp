// The three scans over every box position. Each row's seven-dot windows are kept as font bytes,
// so a box is read with nine look-ups and one search of the sorted glyphs; the result is the
// same character that reading the box on its own, glyph by glyph, gives.
#include "draw/block_text_scan.h"

#include <algorithm>

#include "draw/block_letter.h"
#include "draw/block_letter_font.h"

namespace tg {
namespace {

// The scans sort each box by comparing it with this value: equal means blank, greater means a
// letter, and smaller, such as the 0 for a box over the edge, means neither.
constexpr uint8_t space = 32;

// The windows are a snapshot of the dots taken at construction. A later change to the image
// reaches them only through erase_box, so a scan that draws has to call it too.
class box_reader {
public:
    explicit box_reader(const tavrel& image) : image(image) {
        for (int row = 0; row < image.height; ++row) fill_row(row);
    }

    uint8_t read(int column, int row) const {
        if (column < 0 || row < 0 || column + glyph_width > image.width ||
            row + glyph_height > image.height) {
            return 0;
        }
        // Nine windows, one per dot row of the box, are merged into one 64-bit pattern, which is
        // then looked up once.
        uint64_t box = 0;
        for (int r = 0; r < glyph_height; ++r) {
            box |=
                box_row_bits(windows[static_cast<std::size_t>((row + r) * max_side + column)], r);
        }
        return character_of_box(box);
    }

    // After the box at (column, row), which fits inside the image, was erased: every window
    // that overlaps it loses the bits of the erased columns.
    void erase_box(int column, int row) {
        // Windows starting up to six columns left of the box still overlap it. On the right, the
        // last one is held to the last window that the row has.
        const int first = std::max(0, column - (glyph_width - 1));
        const int last = std::min(column + glyph_width - 1, image.width - glyph_width);
        for (int y = row; y < row + glyph_height; ++y) {
            for (int x = first; x <= last; ++x) {
                uint8_t& window = windows[static_cast<std::size_t>(y * max_side + x)];
                // The loop runs over the columns that the window and the box share. For a window
                // two columns left of the box these are its last five, so bits 4 to 0 are cleared
                // and bits 6 and 5 keep their dots.
                for (int erased = std::max(x, column);
                     erased <= std::min(x, column) + glyph_width - 1; ++erased) {
                    window =
                        static_cast<uint8_t>(window & ~(1u << (glyph_width - 1 - (erased - x))));
                }
            }
        }
    }

private:
    // windows[row * max_side + x] holds columns x to x + 6 of the row, column x in bit 6.
    void fill_row(int row) {
        unsigned window = 0;
        for (int x = 0; x < image.width; ++x) {
            const bool raised =
                get_dot(image, static_cast<int16_t>(x), static_cast<int16_t>(row)) != 0;
            // The shift moves every column one bit up and the mask drops the one that leaves on
            // the left. The first full window is ready at x = 6 and is stored for column 0.
            window = (window << 1 & 0x7f) | (raised ? 1u : 0u);
            if (x >= glyph_width - 1) {
                windows[static_cast<std::size_t>(row * max_side + x - (glyph_width - 1))] =
                    static_cast<uint8_t>(window);
            }
        }
    }

    const tavrel& image;
    std::vector<uint8_t> windows = std::vector<uint8_t>(grid_cells);
};

}  // namespace

blank_text_area blank_boxes_from(const tavrel& image, uint8_t column, uint8_t row) {
    const box_reader boxes(image);
    blank_text_area area{column, row, 0};
    while (boxes.read(column + area.length * glyph_width, row) == space) ++area.length;
    return area;
}

std::vector<blank_text_area> find_blank_text_areas(const tavrel& image) {
    const box_reader boxes(image);
    std::vector<blank_text_area> areas;
    for (int y = 0; y < image.height - (glyph_height - 1);) {
        bool area_open = false;
        bool letter_seen = false;
        for (int x = 0; x < image.width - (glyph_width - 1);) {
            const uint8_t character = boxes.read(x, y);
            if (character == space) {
                if (!area_open) {
                    areas.push_back({static_cast<uint8_t>(x), static_cast<uint8_t>(y), 0});
                    area_open = true;
                }
                ++areas.back().length;
                x += glyph_width;
            } else if (character > space) {
                area_open = false;
                letter_seen = true;
                x += glyph_width;
            } else {
                // An unknown box closes the area, and the scan goes on one dot further, because a
                // blank box or a letter may start at any column.
                area_open = false;
                x += 1;
            }
        }
        // Blank areas alone do not skip rows, so an empty region is listed again for each dot row
        // on which its boxes fit.
        y += letter_seen ? glyph_height : 1;
    }
    return areas;
}

std::vector<block_letter_text> find_block_letter_texts(const tavrel& image) {
    const box_reader boxes(image);
    std::vector<block_letter_text> texts;
    for (int y = 0; y < image.height - (glyph_height - 1); ++y) {
        bool text_open = false;
        for (int x = 0; x < image.width - (glyph_width - 1);) {
            const uint8_t character = boxes.read(x, y);
            if (text_open && character >= space) {
                texts.back().characters.push_back(static_cast<char>(character));
                x += glyph_width;
            } else if (!text_open && character > space) {
                texts.push_back({static_cast<uint8_t>(x), static_cast<uint8_t>(y), 0,
                                 std::string(1, static_cast<char>(character))});
                text_open = true;
                x += glyph_width;
            } else if (text_open) {
                break;
            } else {
                // Before a text is open, even a blank box moves the scan by one dot only, since a
                // letter may begin inside it.
                x += 1;
            }
        }
        if (text_open) {
            std::string& characters = texts.back().characters;
            // The first character is greater than a space, so the search finds one to keep. "A B"
            // followed by two blank boxes is cut back to "A B", with a length of 3.
            characters.erase(characters.find_last_not_of(static_cast<char>(space)) + 1);
            texts.back().length = static_cast<uint8_t>(characters.size());
        }
    }
    return texts;
}

int destroy_block_letters(tavrel& image) {
    box_reader boxes(image);
    int count = 0;
    for (int y = 0; y < image.height - (glyph_height - 1); ++y) {
        for (int x = 0; x < image.width - (glyph_width - 1);) {
            if (boxes.read(x, y) > space) {
                draw_block_letter(image, space, static_cast<int16_t>(x), static_cast<int16_t>(y));
                // Keeps the windows in step with the image. Otherwise the boxes tried on the
                // following rows would still be read with the dots of the erased letter.
                boxes.erase_box(x, y);
                ++count;
                x += glyph_width;
            } else {
                x += 1;
            }
        }
    }
    return count;
}

void write_block_text(tavrel& image, uint8_t column, uint8_t row, uint8_t length,
                      std::string_view text) {
    // Text beyond length is cut off, and a shorter text leaves the remaining boxes as they were.
    const std::size_t count = std::min<std::size_t>(length, text.size());
    for (std::size_t i = 0; i < count; ++i) {
        draw_block_letter(image, static_cast<uint8_t>(text[i]),
                          static_cast<int16_t>(column + static_cast<int>(i) * glyph_width),
                          static_cast<int16_t>(row));
    }
}

}  // namespace tg
