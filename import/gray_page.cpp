// The rows of an open page gathered into one gray picture for the text reader.
#include "import/gray_page.h"

namespace tg {

// Chooses a reduction from the page's size, then copies the decoder's rows into a picture sized by
// the reduction the decoder really gave, which may differ from the one asked for.
std::optional<gray_picture> read_gray_page(picture_decoder& page) {
    const picture_size full = page.size();
    int reduction = 1;
    // 10000 by 10000 dots are 100 million, so the reduction becomes 2, and the 25 million left end
    // the loop.
    while (reduction < 4 && uint64_t{full.width} * full.height / (uint64_t(reduction) * reduction) >
                                most_read_pixels) {
        reduction *= 2;
    }
    gray_picture picture;
    picture.reduction = reduction > 1 ? page.reduce(reduction) : 1;
    picture.width = reduced_side(full.width, picture.reduction);
    picture.height = reduced_side(full.height, picture.reduction);
    picture.darkness.assign(std::size_t{picture.width} * picture.height, 0);
    picture_row row;
    while (page.next_row(row)) {
        if (row.y >= picture.height) continue;
        uint8_t* line = picture.darkness.data() + std::size_t{row.y} * picture.width;
        for (uint32_t i = 0; i < row.count; ++i) {
            const uint64_t x = uint64_t{row.first_x} + uint64_t{i} * row.step_x;
            if (x < picture.width) line[x] = row.darkness[i];
        }
    }
    // next_row gives false both at the end and on an error; only failure tells them apart.
    if (!page.failure.empty()) return std::nullopt;
    return picture;
}

}  // namespace tg
