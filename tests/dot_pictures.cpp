// Building test pictures from rows of values and reading them back.
#include "tests/dot_pictures.h"

namespace tg {

// Each row should be as long as the first, which alone sets the width.
tavrel dot_picture(const dot_rows& rows) {
    tavrel image;
    image.height = static_cast<uint8_t>(rows.size());
    image.width = static_cast<uint8_t>(rows.empty() ? 0 : rows[0].size());
    for (std::size_t y = 0; y < rows.size(); ++y) {
        for (std::size_t x = 0; x < rows[y].size(); ++x) {
            // Row y starts at y * max_side whatever the picture's width, so the second row of a
            // picture 3 wide begins at cell max_side, not at cell 3.
            image.dots[y * max_side + x] = rows[y][x];
        }
    }
    return image;
}

dot_rows rows_of(const tavrel& image) {
    dot_rows rows(image.height, std::vector<uint16_t>(image.width));
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            rows[y][x] = get_dot(image, static_cast<int16_t>(x), static_cast<int16_t>(y));
        }
    }
    return rows;
}

}  // namespace tg
