// GIF animations as they show: each frame at its place over the ones before, with its
// transparency, interlacing and the disposal of the frames before it; a long animation whose
// frames put back what they covered read in a moment, and a file that announces a huge screen
// takes memory only as its data comes.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "import/picture_formats.h"
#include "tests/allocated_memory.h"
#include "tests/picture_encoders.h"
#include "tests/time_allowance.h"

namespace tg {
namespace {

test_picture filled(uint32_t width, uint32_t height, std::vector<uint8_t> levels) {
    test_picture picture = blank_picture(width, height);
    picture.levels = std::move(levels);
    return picture;
}

std::unique_ptr<picture_decoder> opened(const std::string& bytes, std::string& failure) {
    const std::string name = "animation.gif";
    const child_runner no_helper;
    picture_source source{memory_input(bytes), name, no_helper, page_size{}};
    return open_gif(source, failure);
}

// Every row of the page once, its darkness as marks: '.' white, '#' black, 'a' level 200,
// 'b' level 100, 'c' level 50.
std::vector<std::string> page_marks(const std::string& bytes, int page) {
    std::string failure;
    const auto decoder = opened(bytes, failure);
    EXPECT_NE(decoder, nullptr) << failure;
    if (!decoder || !decoder->open_page(page)) return {};
    const picture_size size = decoder->size();
    std::vector<std::string> marks(size.height);
    picture_row row;
    while (decoder->next_row(row)) {
        EXPECT_TRUE(marks[row.y].empty()) << "row " << row.y << " came twice";
        for (uint32_t x = 0; x < row.count; ++x) {
            switch (row.darkness[x]) {
                case 0:
                    marks[row.y] += '.';
                    break;
                case 255:
                    marks[row.y] += '#';
                    break;
                case 55:
                    marks[row.y] += 'a';
                    break;
                case 155:
                    marks[row.y] += 'b';
                    break;
                case 205:
                    marks[row.y] += 'c';
                    break;
                default:
                    marks[row.y] += '?';
            }
        }
    }
    EXPECT_EQ(decoder->failure, "");
    return marks;
}

const std::string five_frames = gif_animation(
    6, 4,
    {
        {0, 0, filled(6, 4, std::vector<uint8_t>(24, 200)), 1, -1, false},
        // Put back: the next page shows the canvas without it.
        {1, 1, filled(2, 2, {0, 0, 0, 0}), 3, -1, false},
        // Cleared to white paper for the next page.
        {3, 0, filled(2, 2, {100, 100, 100, 100}), 2, -1, false},
        // Index 7 is no pixel.
        {0, 2, filled(3, 2, {50, 7, 50, 7, 50, 7}), 1, 7, false},
        // Interlaced, and a column past the screen's right edge.
        {4, 0, filled(3, 4, {0, 0, 0, 100, 100, 100, 50, 50, 50, 255, 255, 255}), 1, -1, true},
    });

TEST(GifFrames, EachPageShowsItsFrameOverTheFramesBeforeAsTheirDisposalLeftThem) {
    using page = std::vector<std::string>;
    EXPECT_EQ(page_marks(five_frames, 0), (page{"aaaaaa", "aaaaaa", "aaaaaa", "aaaaaa"}));
    EXPECT_EQ(page_marks(five_frames, 1), (page{"aaaaaa", "a##aaa", "a##aaa", "aaaaaa"}));
    EXPECT_EQ(page_marks(five_frames, 2), (page{"aaabba", "aaabba", "aaaaaa", "aaaaaa"}));
    EXPECT_EQ(page_marks(five_frames, 3), (page{"aaa..a", "aaa..a", "cacaaa", "acaaaa"}));
    EXPECT_EQ(page_marks(five_frames, 4), (page{"aaa.##", "aaa.bb", "cacacc", "acaa.."}));
}

TEST(GifFrames, TheColourOfAPageIsComposedLikeItsDarkness) {
    std::string failure;
    const auto decoder = opened(five_frames, failure);
    ASSERT_NE(decoder, nullptr) << failure;
    ASSERT_TRUE(decoder->open_page(4));
    ASSERT_TRUE(decoder->ask_colour());
    std::vector<std::string> rows(4);
    picture_row row;
    while (decoder->next_row(row)) {
        ASSERT_NE(row.colour, nullptr);
        for (uint32_t x = 0; x < row.count; ++x) {
            rows[row.y] += std::to_string(row.colour[x * 3]) + " ";
            EXPECT_EQ(row.colour[x * 3], row.colour[x * 3 + 2]);
        }
    }
    EXPECT_EQ(rows[0], "200 200 200 255 0 0 ");
    EXPECT_EQ(rows[2], "50 200 50 200 50 50 ");
}

TEST(GifFrames, TenThousandFramesThatPutBackWhatTheyCoveredReadInAMoment) {
    std::vector<gif_frame> frames;
    for (uint32_t i = 0; i < 10000; ++i) {
        frames.push_back({i * 2 % 20000, i % 20000, filled(1, 1, {0}), 3, -1, false});
    }
    const std::string bytes = gif_animation(20000, 20000, frames);
    for (int page : {50, 9999}) {
        SCOPED_TRACE(page);
        const auto started = std::chrono::steady_clock::now();
        std::string failure;
        const auto decoder = opened(bytes, failure);
        ASSERT_NE(decoder, nullptr) << failure;
        ASSERT_EQ(decoder->page_count(), 10000);
        ASSERT_TRUE(decoder->open_page(page));
        const auto shown = static_cast<uint32_t>(page);
        uint32_t rows = 0;
        uint32_t dark = 0;
        picture_row row;
        while (decoder->next_row(row)) {
            ++rows;
            // Only the chosen frame's pixel is dark; the rows about it are looked at whole.
            if (row.y + 1 < shown || row.y > shown + 1) continue;
            for (uint32_t x = 0; x < row.count; ++x) {
                if (row.darkness[x] == 0) continue;
                EXPECT_EQ(row.y, shown);
                EXPECT_EQ(x, shown * 2);
                ++dark;
            }
        }
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
        EXPECT_EQ(decoder->failure, "");
        EXPECT_EQ(rows, 20000u);
        EXPECT_EQ(dark, 1u);
        EXPECT_LT(took.count(), 0.5 * time_allowance());
    }
}

TEST(GifFrames, ScreenWideClearingsCostWhatWasDrawnNotTheScreen) {
    // A 20000 x 20000 screen in black and white; two thousand times a black pixel of its own row
    // is left drawn, then a frame of the whole screen, cleared afterwards, clears it (its data
    // is never decoded, so it holds one pixel's worth); the last frame draws one more pixel.
    std::string bytes("GIF89a\x20\x4e\x20\x4e\x80\x00\x00\x00\x00\x00\xff\xff\xff", 19);
    const auto pixel_at = [&bytes](uint32_t y) {
        bytes += std::string("\x21\xf9\x04\x04\x00\x00\x00\x00", 8);
        bytes += std::string("\x2c\x00\x00", 3) + static_cast<char>(y & 0xff) +
                 static_cast<char>(y >> 8) + std::string("\x01\x00\x01\x00\x00", 5);
        bytes += std::string("\x02\x02\x44\x01\x00", 5);
    };
    constexpr uint32_t drawings = 2000;
    for (uint32_t y = 0; y < drawings; ++y) {
        pixel_at(y);
        bytes += std::string("\x21\xf9\x04\x08\x00\x00\x00\x00", 8);
        bytes += std::string("\x2c\x00\x00\x00\x00\x20\x4e\x20\x4e\x00", 10);
        bytes += std::string("\x02\x02\x44\x01\x00", 5);
    }
    pixel_at(drawings);
    bytes += "\x3b";
    const auto started = std::chrono::steady_clock::now();
    std::string failure;
    const auto decoder = opened(bytes, failure);
    ASSERT_NE(decoder, nullptr) << failure;
    ASSERT_EQ(decoder->page_count(), static_cast<int>(2 * drawings + 1));
    ASSERT_TRUE(decoder->open_page(static_cast<int>(2 * drawings)));
    uint32_t rows = 0;
    uint32_t dark = 0;
    picture_row row;
    while (decoder->next_row(row)) {
        ++rows;
        if (row.darkness[0] != 0) {
            EXPECT_EQ(row.y, drawings);
            ++dark;
        }
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
    EXPECT_EQ(decoder->failure, "");
    EXPECT_EQ(rows, 20000u);
    EXPECT_EQ(dark, 1u);
    EXPECT_LT(took.count(), 0.5 * time_allowance());
}

TEST(GifFrames, AHugeScreenWithLittleDataTakesLittleMemory) {
    if (!allocations_counted()) GTEST_SKIP() << "the allocator in use keeps no count";
    // 35 bytes: a 20000 x 20000 screen with two colours, one frame of its size, three bytes of
    // its data.
    const std::string bytes(
        "GIF89a\x20\x4e\x20\x4e\x80\x00\x00"
        "\x00\x00\x00\xff\xff\xff"
        "\x2c\x00\x00\x00\x00\x20\x4e\x20\x4e\x00"
        "\x02\x02\x4c\x01\x00\x3b",
        35);
    const std::size_t before = allocated_bytes();
    std::size_t most = 0;
    std::string failure;
    const auto decoder = opened(bytes, failure);
    ASSERT_NE(decoder, nullptr) << failure;
    ASSERT_TRUE(decoder->open_page(0));
    picture_row row;
    while (decoder->next_row(row)) most = std::max(most, allocated_bytes() - before);
    most = std::max(most, allocated_bytes() - before);
    EXPECT_NE(decoder->failure, "");
    EXPECT_LT(most, std::size_t{4} << 20);
}

}  // namespace
}  // namespace tg
