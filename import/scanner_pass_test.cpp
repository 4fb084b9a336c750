// The summing pass against its plain form, written out here pixel by pixel: every row read on its
// own, every pixel added with add_source_dot. Random scans in both byte orders, of every
// sample size, in one strip or many (listed out of order, missing, or past the end of the file),
// onto random viewports, with and without halving.
#include "import/scanner_pass.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "import/file_cursor.h"
#include "import/scanner_rows.h"
#include "platform/memory_file_system.h"
#include "tests/import_bytes.h"

namespace tg {
namespace {

// Row r read on its own, in its plain form, without the helpers of the pass: the packed bytes,
// then each pixel taken from them. Returns how many bytes came from the file (0: the row holds
// nothing).
std::size_t reference_read_row(const scanner& file, file_cursor& in, uint16_t row,
                               std::vector<uint8_t>& pixels) {
    const bool several_strips = file.strip_count > 1 && file.rows_per_strip > 0;
    const bool strip_starts = several_strips ? row % file.rows_per_strip == 0 : row == 0;
    if (strip_starts) {
        const uint32_t strip = several_strips ? row / file.rows_per_strip : 0u;
        const std::optional<uint32_t> offset = strip_offset(file, strip);
        in.move_to(offset ? uint64_t{*offset} : in.size());
    }
    const int bits = file.bits_per_sample;
    // Pixels a byte: 8 at 1 bit, 4 below 4 bits, 2 below 8 bits, else one byte a pixel.
    const int per_byte = bits == 1 ? 8 : bits < 4 ? 4 : bits < 8 ? 2 : 1;
    std::vector<uint8_t> packed((file.image_width + per_byte - 1) / per_byte, 0);
    const std::size_t got = in.read(packed.data(), packed.size());
    pixels.assign(file.image_width, 0);
    for (int i = 0; i < file.image_width; ++i) {
        const uint8_t byte = packed[static_cast<std::size_t>(i / per_byte)];
        const int width = 8 / per_byte;
        const int shift = 8 - width * (i % per_byte + 1);
        pixels[static_cast<std::size_t>(i)] =
            static_cast<uint8_t>(byte >> shift & ((1 << width) - 1));
    }
    return got;
}

void reference_sum(const scanner& file, input_file& opened, tavrel& image, bool halve) {
    file_cursor in(opened);
    std::vector<uint8_t> row(file.image_width);
    for (int r = 0; r < file.image_length; ++r) {
        const auto line = static_cast<uint16_t>(r);
        // A row of which nothing could be read adds nothing.
        if (reference_read_row(file, in, line, row) == 0) continue;
        for (int c = 0; c < file.image_width; ++c) {
            const uint8_t p = row[static_cast<std::size_t>(c)];
            add_source_dot(image, static_cast<uint16_t>(c), line,
                           static_cast<uint16_t>(halve ? (p + 1) / 2 : p));
        }
    }
}

struct random_scan {
    std::string bytes;
    std::string description;
};

// The rows of each strip lie at a random place among random bytes; StripOffsets lists them in
// the strips' order, some of them perhaps past the end of the file, near its end, or left out.
random_scan make_scan(std::mt19937& random, uint16_t width, uint16_t length) {
    const uint16_t sizes[] = {1, 1, 2, 4, 8, 8, 0, 3, 5, 7, 16};
    const uint16_t bits = sizes[random() % std::size(sizes)];
    const tiff_order order = random() % 2 == 0 ? tiff_order::intel : tiff_order::motorola;
    const std::size_t row_bytes = bytes_per_row(width, bits);
    // 0 rows a strip, or none given, count as one strip of all rows.
    const uint16_t per_strip_choices[] = {length, 1, 3,
                                          8,      0, static_cast<uint16_t>(length / 2 + 1)};
    const uint16_t rows_per_strip = per_strip_choices[random() % std::size(per_strip_choices)];
    const int strips = rows_per_strip == 0 ? 1 : (length + rows_per_strip - 1) / rows_per_strip;
    // Now and then a strip short in the list.
    const int listed = std::max(1, strips - (random() % 5 == 0 ? 1 : 0));

    std::string pixels;
    std::vector<uint32_t> offsets;
    std::vector<int> order_of_strips(static_cast<std::size_t>(listed));
    for (int i = 0; i < listed; ++i) order_of_strips[static_cast<std::size_t>(i)] = i;
    if (random() % 2 == 0) std::shuffle(order_of_strips.begin(), order_of_strips.end(), random);
    offsets.resize(static_cast<std::size_t>(listed));
    const std::size_t strip_bytes =
        row_bytes * (rows_per_strip == 0 ? length : std::min<int>(rows_per_strip, length));
    for (int strip : order_of_strips) {
        pixels += std::string(random() % 3, '\x55');
        offsets[static_cast<std::size_t>(strip)] = static_cast<uint32_t>(8 + pixels.size());
        for (std::size_t i = 0; i < strip_bytes; ++i) pixels.push_back(static_cast<char>(random()));
    }
    const bool all_short = 8 + pixels.size() < 60000 && random() % 2 == 0;
    std::vector<tiff_field> fields{
        {256, 3, 1, {width}},
        {257, random() % 2 == 0 ? uint16_t{3} : uint16_t{4}, 1, {length}},
        {258, 3, 1, {bits}},
        {273, all_short ? uint16_t{3} : uint16_t{4}, static_cast<uint32_t>(listed), offsets},
        {278, 3, 1, {rows_per_strip}},
    };
    std::string bytes = tiff_bytes(order, fields, pixels);
    // One strip moved past the end, or to just before it so that its rows run out there.
    const std::size_t moved = random() % static_cast<std::size_t>(listed);
    switch (random() % 4) {
        case 0:
            fields[3].values[moved] = static_cast<uint32_t>(bytes.size() + random() % 10);
            break;
        case 1:
            fields[3].values[moved] = static_cast<uint32_t>(bytes.size() - random() % 40);
            break;
        default:
            break;
    }
    if (all_short && fields[3].values[moved] > 65535) fields[3].values[moved] = 65535;
    bytes = tiff_bytes(order, fields, pixels);
    const std::string description =
        std::to_string(width) + " x " + std::to_string(length) + ", " + std::to_string(bits) +
        " bits, " + std::to_string(rows_per_strip) + " rows a strip, " + std::to_string(listed) +
        " of " + std::to_string(strips) + " strips listed";
    return {bytes, description};
}

// Old values in every dot, so that the sums are seen to wrap on 16 bits.
std::unique_ptr<tavrel> random_target(std::mt19937& random, uint16_t width, uint16_t length) {
    auto image = std::make_unique<tavrel>();
    for (uint16_t& dot : image->dots) dot = static_cast<uint16_t>(random());
    // Often a grid smaller than the picture at its scale, so that rows and columns fall off it.
    const auto side = [&] {
        return static_cast<uint8_t>(random() % (random() % 2 ? 12 : 180) + 1);
    };
    image->width = side();
    image->height = side();
    // Mostly a viewport somewhere on the picture; now and then none, or one off its edges.
    const auto scale = static_cast<uint8_t>(random() % 8 == 0 ? 0 : 1 + random() % 60);
    const auto left = static_cast<uint16_t>(random() % (width + 3));
    const auto top = static_cast<uint16_t>(random() % (length + 3));
    set_viewport(*image, width, length, left, top, scale);
    return image;
}

TEST(ScannerPass, SumsExactlyAsEveryPixelAddedOnItsOwn) {
    std::mt19937 random(6600);
    for (int n = 0; n < 300; ++n) {
        // Mostly small pictures; some of several blocks of rows.
        const bool large = n % 25 == 0;
        const auto width = static_cast<uint16_t>(large ? 900 + random() % 400 : 1 + random() % 90);
        const auto length = static_cast<uint16_t>(large ? 300 + random() % 200 : 1 + random() % 60);
        const random_scan scan = make_scan(random, width, length);
        const bool halve = random() % 2 == 0;
        SCOPED_TRACE(scan.description + (halve ? ", halved" : ""));
        memory_file_system disk;
        disk.contents["scan.tif"] = scan.bytes;
        const scanner file(disk, "scan.tif");
        ASSERT_EQ(file.reading.lines,
                  (std::vector<outcome_line>{
                      {line_role::progress, "Found the description - ready to draw."}}));
        ASSERT_EQ(file.image_width, width);
        const auto quick = random_target(random, width, length);
        auto reference = std::make_unique<tavrel>(*quick);
        SCOPED_TRACE("viewport at column " + std::to_string(quick->source_left) + ", line " +
                     std::to_string(quick->source_top) + ", scale " + std::to_string(quick->scale));
        sum_scanner_pixels(file, *disk.open_read("scan.tif", file_mode::raw), *quick, halve);
        reference_sum(file, *disk.open_read("scan.tif", file_mode::raw), *reference, halve);
        ASSERT_TRUE(quick->dots == reference->dots);
    }
}

}  // namespace
}  // namespace tg
