// The pictures that can be read a part at a time are read so: a single-frame GIF row by row as
// giflib decodes it, a lossy WebP fed to libwebp a block at a time, neither holding the whole
// picture or the whole file.
#include <gtest/gtest.h>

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
// the whole picture is read at the reduction asked for.
std::size_t peak_while_read(const std::string& bytes, int reduction) {
    const std::size_t before = allocated_bytes();
    std::size_t most = 0;
    {
        const std::string name = "picture";
        const child_runner no_helper;
        picture_source source{memory_input(bytes), name, no_helper, page_size{}};
        std::string failure;
        const std::unique_ptr<picture_decoder> page =
            picture_format_of(bytes)->open(source, failure);
        EXPECT_NE(page, nullptr) << failure;
        if (!page || !page->open_page(0)) return 0;
        page->reduce(reduction);
        picture_row row;
        uint32_t rows = 0;
        while (page->next_row(row)) {
            ++rows;
            most = std::max(most, allocated_bytes() - before);
        }
        EXPECT_EQ(page->failure, "");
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

}  // namespace
}  // namespace tg
