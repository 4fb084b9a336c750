// Row positions, packed rows and their unpacking.
#include "import/scanner_rows.h"

#include <algorithm>

namespace tg {
namespace {

// Places the reading at each strip's first row and turns packed samples into one byte a pixel.
// Strip arithmetic applies only when this test holds, which also keeps the divisions by
// rows_per_strip away from zero; otherwise the image counts as one strip.
bool several_strips(const scanner& file) {
    return file.strip_count > 1 && file.rows_per_strip > 0;
}

void move_to_strip(const scanner& file, file_cursor& in, uint32_t strip) {
    const std::optional<uint32_t> offset = strip_offset(file, strip);
    in.move_to(offset ? uint64_t{*offset} : uint64_t{in.size()});
}

}  // namespace

void move_to_row(const scanner& file, file_cursor& in, uint16_t row) {
    if (several_strips(file)) {
        if (row % file.rows_per_strip == 0) move_to_strip(file, in, row / file.rows_per_strip);
    } else if (row == 0) {
        move_to_strip(file, in, 0);
    }
}

int strip_end(const scanner& file, uint16_t row) {
    if (!several_strips(file)) return file.image_length;
    // The last strip may be short, hence the cap: with 100 rows in strips of 30, row 35 gives 60,
    // but row 95 gives 100, not 120.
    return std::min<int>(file.image_length, (row / file.rows_per_strip + 1) * file.rows_per_strip);
}

std::size_t bytes_per_row(uint16_t image_width, uint16_t bits_per_sample) {
    const std::size_t w = image_width;
    if (bits_per_sample == 1) return (w + 7) / 8;
    if (bits_per_sample < 4) return (w + 3) / 4;
    if (bits_per_sample < 8) return (w + 1) / 2;
    return w;
}

void unpack_row(std::vector<uint8_t>& buffer, uint16_t image_width, uint16_t bits_per_sample) {
    if (bits_per_sample >= 8) return;
    for (int i = image_width - 1; i >= 0; --i) {
        uint8_t pixel = 0;
        if (bits_per_sample == 1) {
            pixel = static_cast<uint8_t>(buffer[i / 8] >> (7 - i % 8) & 1);
        } else if (bits_per_sample < 4) {
            pixel = static_cast<uint8_t>(buffer[i / 4] >> (6 - 2 * (i % 4)) & 3);
        } else {
            const uint8_t both = buffer[i / 2];
            pixel = static_cast<uint8_t>(i % 2 == 0 ? both >> 4 : both & 15);
        }
        // The buffer must hold image_width bytes, not just the packed ones. Pixel i comes from
        // byte i or an earlier one, so going downwards spoils nothing still needed.
        buffer[i] = pixel;
    }
}

}  // namespace tg
