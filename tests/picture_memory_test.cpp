// The pictures that can be read a part at a time are read so: a single-frame GIF row by row as
// giflib decodes it, a later page of a GIF composed row by row from the frames before it, a
// lossy WebP fed to libwebp a block at a time, none holding the whole picture or the whole file.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "import/picture_formats.h"
#include "tests/allocated_memory.h"
#include "tests/picture_encoders.h"

namespace tg {
namespace {

// Gray noise, which no encoder makes small.
test_picture noise(uint32_t width, uint32_t height) {
    test_picture picture = blank_picture(width, height);
    uint32_t seed = 12345;
    for (uint8_t& level : picture.levels) {
        seed = seed * 1103515245 + 12345;
        level = static_cast<uint8_t>(seed >> 24);
    }
    return picture;
}

// The most memory held beyond what was held before, at the start and after each row, while
// the whole page is read at the reduction asked for; each row's darkness is handed to the
// check.
std::size_t peak_while_read(const std::string& bytes, int reduction, int page = 0,
                            const std::function<void(const picture_row&)>& check = {}) {
    const std::size_t before = allocated_bytes();
    std::size_t most = 0;
    {
        const std::string name = "picture";
        const child_runner no_helper;
        picture_source source{memory_input(bytes), name, no_helper, page_size{}};
        std::string failure;
        const std::unique_ptr<picture_decoder> picture =
            picture_format_of(bytes)->open(source, failure);
        EXPECT_NE(picture, nullptr) << failure;
        if (!picture || !picture->open_page(page)) return 0;
        picture->reduce(reduction);
        picture_row row;
        uint32_t rows = 0;
        while (picture->next_row(row)) {
            ++rows;
            if (check) check(row);
            most = std::max(most, allocated_bytes() - before);
        }
        EXPECT_EQ(picture->failure, "");
        EXPECT_GT(rows, 0u);
        most = std::max(most, allocated_bytes() - before);
    }
    return most;
}

TEST(PictureMemory, ASingleFrameGifAndALossyWebpAreReadWithoutTheWholePicture) {
    if (!allocations_counted()) GTEST_SKIP() << "the allocator in use keeps no count";
    const test_picture picture = noise(1200, 1200);
    // The file itself is held in memory by the test (memory_input); the readers' own share is
    // what is measured, against the 1.4 MB of one byte a pixel (the WebP decoder used to take
    // a copy of the file and 5.8 MB of RGBA; decoded at an eighth, its rows are small).
    const std::string gif = gif_bytes({picture});
    EXPECT_LT(peak_while_read(gif, 1) - gif.size(), std::size_t{512} << 10);
    const std::string webp = webp_bytes(picture, false);
    ASSERT_GT(webp.size(), std::size_t{1} << 20);
    EXPECT_LT(peak_while_read(webp, 8) - webp.size(), std::size_t{1} << 20);
}

// libwebp gives its rows only out of a whole output picture, four bytes a pixel: a picture whose
// eighth would take more than 1 MB is decoded at a sixteenth when that is asked for, a smaller
// one keeps its eighth.
TEST(PictureMemory, ALargeLossyWebpAskedForASixteenthTakesIt) {
    if (!allocations_counted()) GTEST_SKIP() << "the allocator in use keeps no count";
    const std::string large = webp_bytes(drawn_shape(4400, 4400), false);
    // The eighth: 550 x 550 pixels, 1.2 MB; the sixteenth 0.3 MB.
    EXPECT_LT(peak_while_read(large, 16) + (std::size_t{800} << 10), peak_while_read(large, 8));
    uint32_t rows = 0;
    peak_while_read(large, 16, 0, [&](const picture_row& row) {
        EXPECT_EQ(row.count, 275u);
        ++rows;
    });
    EXPECT_EQ(rows, 275u);
    const std::string small = webp_bytes(drawn_shape(1200, 1200), false);
    peak_while_read(small, 16, 0, [](const picture_row& row) { EXPECT_EQ(row.count, 150u); });
}

TEST(PictureMemory, ALaterGifPageIsComposedRowByRowWithoutACanvas) {
    if (!allocations_counted()) GTEST_SKIP() << "the allocator in use keeps no count";
    // The second page: its frame over the middle of the first, index 7 letting the first show
    // through. A canvas of the first frame would take 1.4 MB.
    const test_picture first = noise(1200, 1200);
    const test_picture second = noise(600, 500);
    const std::string gif =
        gif_animation(1200, 1200, {{0, 0, first, 1, -1, false}, {300, 200, second, 1, 7, false}});
    uint64_t wrong = 0;
    uint32_t rows = 0;
    const auto check = [&](const picture_row& row) {
        ++rows;
        for (uint32_t x = 0; x < row.count; ++x) {
            uint8_t level = first.levels[std::size_t{row.y} * 1200 + x];
            if (x >= 300 && x < 900 && row.y >= 200 && row.y < 700) {
                const uint8_t over = second.levels[std::size_t{row.y - 200} * 600 + x - 300];
                if (over != 7) level = over;
            }
            // The gray map's index i is level i: its darkness is 255 - i.
            if (row.darkness[x] != 255 - level) ++wrong;
        }
    };
    EXPECT_LT(peak_while_read(gif, 1, 1, check) - gif.size(), std::size_t{512} << 10);
    EXPECT_EQ(rows, 1200u);
    EXPECT_EQ(wrong, 0u);
}

}  // namespace
}  // namespace tg
