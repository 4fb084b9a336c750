// A TIFF page in many small strips is decoded a group of strips at a time on two threads: its
// rows must be the rows one reader gives, in every kind of stored row, on a later page, up to
// the strip where the data is damaged, and a reading stopped part way must end cleanly.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "import/picture_formats.h"
#include "tests/picture_encoders.h"

namespace tg {
namespace {

// Gray noise, which LZW and Deflate cannot make small.
test_picture noise(uint32_t width, uint32_t height, uint32_t seed) {
    test_picture picture = blank_picture(width, height);
    for (uint8_t& level : picture.levels) {
        seed = seed * 1103515245 + 12345;
        level = static_cast<uint8_t>(seed >> 24);
    }
    return picture;
}

// The same noise as colours whose three samples are equal, so that its darkness is 255 minus
// the level whatever the weights of red, green and blue.
test_picture grey_colours(test_picture picture) {
    for (uint8_t level : picture.levels) picture.colours.insert(picture.colours.end(), 3, level);
    return picture;
}

struct reading {
    std::vector<std::vector<uint8_t>> rows;
    std::string failure;
};

// Every row of the page, or the rows up to the first the decoder cannot give; stop_after
// leaves the reading part way.
reading read_page(const std::string& bytes, int page, uint32_t stop_after = 0) {
    reading read;
    const std::string name = "page.tif";
    const child_runner no_helper;
    picture_source source{memory_input(bytes), name, no_helper, page_size{}};
    std::string failure;
    const std::unique_ptr<picture_decoder> decoder =
        picture_format_of(bytes)->open(source, failure);
    if (!decoder) {
        read.failure = failure;
        return read;
    }
    if (!decoder->open_page(page)) {
        read.failure = decoder->failure;
        return read;
    }
    picture_row row;
    while (decoder->next_row(row)) {
        read.rows.emplace_back(row.darkness, row.darkness + row.count);
        if (stop_after != 0 && read.rows.size() == stop_after) break;
    }
    read.failure = decoder->failure;
    return read;
}

std::vector<uint8_t> darkness_of_row(const test_picture& picture, uint32_t y) {
    std::vector<uint8_t> row;
    for (uint32_t x = 0; x < picture.width; ++x) {
        row.push_back(
            static_cast<uint8_t>(255 - picture.levels[std::size_t{y} * picture.width + x]));
    }
    return row;
}

// The number of rows of the picture the reading gave exactly.
uint32_t rows_right(const reading& read, const test_picture& picture) {
    uint32_t right = 0;
    while (right < read.rows.size() && read.rows[right] == darkness_of_row(picture, right)) ++right;
    return right;
}

TEST(TiffStrips, EveryKindOfRowAndALaterPageComeAsOneReaderGivesThem) {
    // 1200 x 1200 in strips of 7 rows: 172 strips of 8400 bytes, in six groups.
    const test_picture gray = noise(1200, 1200, 1);
    const test_picture second = noise(1100, 1000, 2);
    struct test_case {
        const char* name;
        std::string bytes;
        int page;
        const test_picture& picture;
    };
    const test_case cases[] = {
        {"gray, LZW", tiff_file({gray}, 5, tiff_samples::gray8), 0, gray},
        {"gray, uncompressed", tiff_file({gray}, 1, tiff_samples::gray8), 0, gray},
        {"RGB, Deflate", tiff_file({grey_colours(gray)}, 8, tiff_samples::rgb8), 0, gray},
        {"the second page", tiff_file({gray, second}, 5, tiff_samples::gray8), 1, second},
    };
    for (const test_case& c : cases) {
        SCOPED_TRACE(c.name);
        const reading read = read_page(c.bytes, c.page);
        EXPECT_EQ(read.failure, "");
        EXPECT_EQ(read.rows.size(), c.picture.height);
        EXPECT_EQ(rows_right(read, c.picture), c.picture.height);
    }
}

TEST(TiffStrips, DamageInEitherThreadsGroupEndsTheReadingAtItsStrip) {
    const test_picture gray = noise(1200, 1200, 3);
    const std::string good = tiff_file({gray}, 5, tiff_samples::gray8);
    // A group holds 31 strips of 7 rows; a fifth of the way in lies a strip of group 1 (the
    // helper's), at two fifths one of group 2 (the caller's). The reading ends with the group
    // before, every row of it right.
    const std::pair<double, std::size_t> cases[] = {{0.2, 31 * 7}, {0.4, 2 * 31 * 7}};
    for (const auto& [where, rows] : cases) {
        SCOPED_TRACE(where);
        std::string damaged = good;
        const auto at = static_cast<std::size_t>(static_cast<double>(good.size()) * where);
        damaged.replace(at, 400, std::string(400, '\xFF'));
        const reading read = read_page(damaged, 0);
        EXPECT_EQ(read.failure.rfind("The TIFF data is damaged", 0), 0u) << read.failure;
        EXPECT_EQ(read.rows.size(), rows);
        EXPECT_EQ(rows_right(read, gray), read.rows.size());
    }
}

TEST(TiffStrips, AReadingStoppedPartWayEnds) {
    const test_picture gray = noise(1200, 1200, 4);
    const std::string bytes = tiff_file({gray}, 5, tiff_samples::gray8);
    for (const uint32_t rows : {1u, 220u, 440u}) {
        const reading read = read_page(bytes, 0, rows);
        EXPECT_EQ(read.rows.size(), rows);
        EXPECT_EQ(rows_right(read, gray), rows);
    }
}

}  // namespace
}  // namespace tg
