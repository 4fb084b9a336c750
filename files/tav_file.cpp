// Writing and reading TAV files.
#include "files/tav_file.h"

#include <algorithm>
#include <array>

#include "image/content_box.h"

namespace tg {

std::string tav_bytes(tavrel& image) {
    std::string bytes = "TAV";
    bytes.push_back(static_cast<char>(tav_version));
    bytes.push_back(static_cast<char>(image.width));
    bytes.push_back(static_cast<char>(image.height));
    scan_margins(image);
    // A blank image stores no block at all; its corner is still the margins' (its width and
    // height).
    const content_box box = content_box_of(image);
    bytes.push_back(static_cast<char>(box.columns()));
    bytes.push_back(static_cast<char>(box.rows()));
    bytes.push_back(static_cast<char>(box.left));
    bytes.push_back(static_cast<char>(box.top));
    for_each_box_dot(box, [&](int16_t x, int16_t y) {
        bytes.push_back(static_cast<char>(static_cast<uint8_t>(get_dot(image, x, y))));
    });
    return bytes;
}

save_result write_tav(file_system& files, tavrel& image, const std::string& name) {
    return save_whole_file(files, name, file_mode::raw, tav_bytes(image));
}

outcome read_tav(tavrel& image, input_file& in) {
    outcome read;
    // The end of the stream counts as reached once a read has found nothing more.
    bool ended = false;
    const auto next = [&in, &ended]() -> int {
        const int byte = in.get();
        if (byte == end_of_file) ended = true;
        return byte;
    };
    std::array<int, tav_header_size> header{};
    for (int& field : header) field = next();
    const int width = header[4];
    const int height = header[5];
    // A size outside 1 to 180 was never written by this program and has no place in a dot
    // image: such a file is refused like one of another kind.
    if (ended || header[0] != 'T' || header[1] != 'A' || header[2] != 'V' || width < 1 ||
        width > max_side || height < 1 || height > max_side) {
        read.fail("Sorry, this file is not a Tavrel image file.");
        return read;
    }
    image.width = static_cast<uint8_t>(width);
    image.height = static_cast<uint8_t>(height);
    clear_dots(image);
    if (header[3] != tav_version) read.remark("Difference found in Tavrel version number.");
    const int columns = header[6];
    const int rows = header[7];
    const int first_column = header[8];
    const int first_row = header[9];
    // Past the end every remaining position of the block is still visited and keeps its 0.
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const int byte = next();
            if (byte == end_of_file) continue;
            set_dot(image, static_cast<int16_t>(first_column + c),
                    static_cast<int16_t>(first_row + r), static_cast<int16_t>(byte));
        }
    }
    if (ended) read.remark("Unexpected end of file.");
    return read;
}

}  // namespace tg
