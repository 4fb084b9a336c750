// Averaging decoded rows onto the dots: part-filled edge blocks, enlargement, reduced decoding,
// interlaced rows, stopping below the view and a failure part way.
#include "import/picture_dots.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "import/viewport.h"
#include "tests/dot_pictures.h"

namespace tg {
namespace {

using pixel_rows = std::vector<std::vector<uint8_t>>;
using lines = std::vector<std::string>;

// Rows from memory. With reducing set, it decodes at the reduction asked for by averaging
// blocks itself; interlaced, it gives the even columns of every row first, then the odd ones.
class rows_decoder : public picture_decoder {
public:
    explicit rows_decoder(pixel_rows rows)
        : pixels(std::move(rows)),
          full{static_cast<uint32_t>(pixels[0].size()), static_cast<uint32_t>(pixels.size())} {}
    bool reducing = false;
    bool interlaced = false;
    // The row at which the decoder reports damage; -1 for none.
    int damaged_at = -1;
    int rows_given = 0;
    int reduction_asked = 0;

    int page_count() const override { return 1; }
    bool open_page(int) override { return true; }
    // The full page's size, also after a reduction.
    picture_size size() const override { return full; }
    int reduce(int reduction) override {
        reduction_asked = reduction;
        if (!reducing) return 1;
        pixel_rows reduced;
        for (std::size_t y = 0; y < pixels.size(); y += static_cast<std::size_t>(reduction)) {
            std::vector<uint8_t> row;
            for (std::size_t x = 0; x < pixels[0].size();
                 x += static_cast<std::size_t>(reduction)) {
                row.push_back(pixels[y][x]);
            }
            reduced.push_back(row);
        }
        pixels = reduced;
        return reduction;
    }
    bool rows_in_order() const override { return !interlaced; }
    bool next_row(picture_row& row) override {
        const int total = static_cast<int>(pixels.size()) * (interlaced ? 2 : 1);
        if (rows_given == damaged_at) {
            failure = "broken";
            return false;
        }
        if (rows_given >= total) return false;
        const int pass = interlaced ? rows_given / static_cast<int>(pixels.size()) : 0;
        const auto y = static_cast<std::size_t>(rows_given % static_cast<int>(pixels.size()));
        ++rows_given;
        if (!interlaced) {
            row = {static_cast<uint32_t>(y), 0, 1, static_cast<uint32_t>(pixels[y].size()),
                   pixels[y].data()};
            return true;
        }
        part.clear();
        for (std::size_t x = static_cast<std::size_t>(pass); x < pixels[y].size(); x += 2) {
            part.push_back(pixels[y][x]);
        }
        row = {static_cast<uint32_t>(y), static_cast<uint32_t>(pass), 2,
               static_cast<uint32_t>(part.size()), part.data()};
        return true;
    }

private:
    pixel_rows pixels;
    picture_size full;
    std::vector<uint8_t> part;
};

std::vector<uint16_t> dot_values(const tavrel& image, int width, int height) {
    std::vector<uint16_t> values;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            values.push_back(image.row(y)[x]);
        }
    }
    return values;
}

// 5 x 3 pixels at scale 2 on a 3 x 2 page: the right column and the bottom row of dots take
// only the pixels they hold, so a black edge stays as black as a black block.
const pixel_rows five_by_three{
    {10, 20, 0, 0, 255},
    {30, 40, 0, 100, 255},
    {255, 255, 7, 7, 255},
};

TEST(AveragePicture, EveryDotIsTheRoundedMeanOfItsOwnPixels) {
    for (bool interlaced : {false, true}) {
        SCOPED_TRACE(interlaced ? "interlaced" : "row after row");
        rows_decoder page(five_by_three);
        page.interlaced = interlaced;
        tavrel image;
        size_for_import(image, page_size{3, 2}, 5, 3);
        ASSERT_EQ(image.scale, 2);
        EXPECT_EQ(enlargement_for(image), 1);
        ASSERT_TRUE(average_picture(page, image, 1));
        // (10 + 20 + 30 + 40) / 4 = 25; (0 + 0 + 0 + 100) / 4 = 25; 255 over two pixels; 255
        // over two; 7 over two; 255 alone.
        EXPECT_EQ(dot_values(image, 3, 2), (std::vector<uint16_t>{25, 25, 255, 255, 7, 255}));
    }
}

// 255 rows of full darkness in one dot and rows that stop short of the right-hand dots: every
// dot is still the rounded mean of exactly the pixels it holds.
TEST(AveragePicture, TallDotsAndShortRowsKeepExactMeans) {
    constexpr int side = 510;
    pixel_rows rows(side, std::vector<uint8_t>(side, 255));
    uint32_t noise = 12345;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            noise = noise * 1103515245u + 12345u;
            if (x >= 255 || y >= 255) rows[y][x] = static_cast<uint8_t>(noise >> 24);
        }
    }
    for (int y = 300; y < 320; ++y) rows[y].resize(y % 2 == 0 ? 400 : 100);
    rows_decoder page(rows);
    tavrel image;
    size_for_import(image, page_size{2, 2}, side, side);
    ASSERT_EQ(image.scale, 255);
    ASSERT_TRUE(average_picture(page, image, 1));
    std::vector<uint16_t> expected;
    for (int dot_y = 0; dot_y < 2; ++dot_y) {
        for (int dot_x = 0; dot_x < 2; ++dot_x) {
            uint32_t sum = 0;
            uint32_t count = 0;
            for (int y = dot_y * 255; y < dot_y * 255 + 255; ++y) {
                for (int x = dot_x * 255; x < dot_x * 255 + 255; ++x) {
                    if (x >= static_cast<int>(rows[y].size())) continue;
                    sum += rows[y][x];
                    ++count;
                }
            }
            expected.push_back(static_cast<uint16_t>((sum + count / 2) / count));
        }
    }
    EXPECT_EQ(expected[0], 255);
    EXPECT_EQ(dot_values(image, 2, 2), expected);
}

TEST(AveragePicture, AHalfWayMeanRoundsUp) {
    rows_decoder page({{1, 2}});
    tavrel image;
    size_for_import(image, page_size{1, 1}, 2, 1);
    ASSERT_TRUE(average_picture(page, image, 1));
    EXPECT_EQ(image.dots[0], 2);
}

TEST(AveragePicture, ASmallWholePictureIsEnlargedByTheLargestFactorThatFits) {
    struct test_case {
        uint16_t page_width, page_height;
        int factor;
    };
    // 3 x 2 pixels: on 7 x 9 dots 7 / 3 and 9 / 2 give 2; on 3 x 9 the width does not grow.
    const test_case cases[] = {{7, 9, 2}, {9, 9, 3}, {3, 9, 1}, {10, 2, 1}};
    for (const test_case& c : cases) {
        SCOPED_TRACE(std::to_string(c.page_width) + " x " + std::to_string(c.page_height));
        tavrel image;
        size_for_import(image, page_size{c.page_width, c.page_height}, 3, 2);
        EXPECT_EQ(enlargement_for(image), c.factor);
    }
    rows_decoder page({{9, 0, 1}, {0, 2, 0}});
    tavrel image;
    size_for_import(image, page_size{7, 9}, 3, 2);
    ASSERT_TRUE(average_picture(page, image, 2));
    EXPECT_EQ(value_rows(image, 0, 0, 7, 5), (lines{
                                                 "99..11.",
                                                 "99..11.",
                                                 "..22...",
                                                 "..22...",
                                                 ".......",
                                             }));
}

TEST(AveragePicture, AMagnifiedViewIsNeverEnlarged) {
    tavrel image;
    size_for_import(image, page_size{7, 9}, 3, 2);
    image.source_left = 1;
    EXPECT_EQ(enlargement_for(image), 1);
}

TEST(AveragePicture, ReducedRowsLandOnTheDotsTheirFullPixelsWould) {
    // 64 x 16 pixels on a 4 x 1 page: scale 16 asks for a reduction of 4, which leaves each
    // dot 4 x 4 decoded pixels. Dot d holds the value 10 * (d + 1) in its own columns.
    pixel_rows pixels(16, std::vector<uint8_t>(64));
    for (std::size_t x = 0; x < 64; ++x) {
        for (auto& row : pixels) row[x] = static_cast<uint8_t>(10 * (x / 16 + 1));
    }
    for (bool reducing : {false, true}) {
        SCOPED_TRACE(reducing ? "reduced" : "full");
        rows_decoder page(pixels);
        page.reducing = reducing;
        tavrel image;
        size_for_import(image, page_size{4, 1}, 64, 16);
        ASSERT_EQ(reduction_for(image), 4);
        ASSERT_TRUE(average_picture(page, image, 1));
        EXPECT_EQ(page.reduction_asked, 4);
        EXPECT_EQ(dot_values(image, 4, 1), (std::vector<uint16_t>{10, 20, 30, 40}));
    }
}

TEST(AveragePicture, TheReductionLeavesEveryDotFourByFourPixels) {
    const std::pair<uint8_t, int> cases[] = {{1, 1},  {7, 1},  {8, 2},  {15, 2},  {16, 4},
                                             {31, 4}, {32, 8}, {63, 8}, {64, 16}, {255, 16}};
    for (const auto& [scale, reduction] : cases) {
        tavrel image;
        image.scale = scale;
        EXPECT_EQ(reduction_for(image), reduction) << int{scale};
    }
}

TEST(AveragePicture, ReadingStopsBelowTheViewUnlessRowsComeInPasses) {
    pixel_rows pixels(40, std::vector<uint8_t>(4, 50));
    for (bool interlaced : {false, true}) {
        rows_decoder page(pixels);
        page.interlaced = interlaced;
        tavrel image;
        size_for_import(image, page_size{4, 4}, 4, 40);
        // Scale 1 from line 3: lines 2 to 5 are in view.
        image.scale = 1;
        image.source_top = 2;
        ASSERT_TRUE(average_picture(page, image, 1));
        EXPECT_EQ(page.rows_given, interlaced ? 80 : 7);
        EXPECT_EQ(dot_values(image, 4, 1), (std::vector<uint16_t>{50, 50, 50, 50}));
    }
}

TEST(AveragePicture, DamageFailsTheWholeReadingAndIsNotEqualized) {
    rows_decoder page(five_by_three);
    page.damaged_at = 2;
    tavrel image;
    const whole_picture_result result = import_whole_picture(page, page_size{3, 2}, image);
    EXPECT_FALSE(result.read);
    EXPECT_EQ(page.failure, "broken");
}

TEST(ImportWholePicture, SizesToThePageAveragesAndEqualizes) {
    rows_decoder page({{0, 255}, {128, 0}});
    tavrel image;
    image.dots[5] = 77;
    const whole_picture_result result = import_whole_picture(page, page_size{4, 4}, image);
    EXPECT_TRUE(result.read);
    EXPECT_EQ(result.enlarge, 2);
    EXPECT_EQ(result.levels, equalize_result::done);
    EXPECT_EQ(image.width, 4);
    EXPECT_EQ(image.scale, 1);
    // Three levels close up to 0, 1 and 2; the old dot is gone.
    EXPECT_EQ(value_rows(image, 0, 0, 6, 4), (lines{"..22..", "..22..", "11....", "11...."}));
}

}  // namespace
}  // namespace tg
