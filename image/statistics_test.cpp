// The statistics lines: extent, margins, coverage, density, readiness.
#include "image/statistics.h"

#include <gtest/gtest.h>

#include <memory>

namespace tg {
namespace {

// The page lives on the heap because the grid alone takes 64,800 bytes.
std::unique_ptr<tavrel> page() {
    auto image = std::make_unique<tavrel>();
    image->width = 126;
    image->height = 126;
    return image;
}

// Columns 11 to 30 and rows 21 to 60, 1-based.
void fill_box(tavrel& image, bool every_other) {
    for (int x = 10; x < 30; ++x) {
        for (int y = 20; y < 60; ++y) {
            // Every other dot leaves dots on all four edges of the box.
            if (!every_other || (x + y) % 2 == 0) {
                set_dot(image, static_cast<int16_t>(x), static_cast<int16_t>(y), 1);
            }
        }
    }
}

TEST(ImageStatistics, BlankImageHasOneLine) {
    auto image = page();
    EXPECT_EQ(image_statistics_lines(*image),
              std::vector<std::string>{"This image is presently blank."});
    // With width 0 the point (0, 0) is outside, so set_dot drops the dot, and the report must stop
    // before it divides by the width.
    image->width = 0;
    set_dot(*image, 0, 0, 1);
    EXPECT_EQ(image_statistics_lines(*image),
              std::vector<std::string>{"This image is presently blank."});
}

// The box has 20 x 40 = 800 dots. 800 / (12.6 x 12.6) is about 5.04, printed as 5.0, and 800 / (2
// x 4) gives 100. The last filled column is 29 from 0, so 126 - 1 - 29 = 96 columns stay blank on
// the right.
TEST(ImageStatistics, FilledRectangle) {
    auto image = page();
    fill_box(*image, false);
    EXPECT_EQ(image_statistics_lines(*image),
              (std::vector<std::string>{
                  "The display space is 126 dots wide by 126 dots high.",
                  "The image is in a region 20 dots wide by 40 dots high.",
                  "It extends from columns 11 to 30, and from rows 21 to 60.",
                  "Left margin 10, right margin 96, top margin 20, bottom margin 66.",
                  "The region is 5.0% of the display with density 100.0%.",
                  "This black and white image is printer ready.",
              }));
    // The report leaves the scanned margins in the image it was given.
    EXPECT_EQ(image->margin_right, 96);
}

// The pattern fills 400 of the 800 cells while the box keeps its size, so only the density halves.
TEST(ImageStatistics, HalfTheDotsGiveFiftyPercent) {
    auto image = page();
    fill_box(*image, true);
    EXPECT_EQ(image_statistics_lines(*image)[4],
              "The region is 5.0% of the display with density 50.0%.");
}

TEST(ImageStatistics, SingleDotAndGrayImage) {
    auto image = page();
    set_dot(*image, 5, 5, 1);
    const auto lines = image_statistics_lines(*image);
    EXPECT_EQ(lines[1], "The image is in a region 1 dots wide by 1 dots high.");
    // One dot covers 1 / 158.76, about 0.006 percent, which rounds to 0.0, while its own 1 x 1 box
    // is full.
    EXPECT_EQ(lines[4], "The region is 0.0% of the display with density 100.0%.");
    set_dot(*image, 6, 6, 200);
    EXPECT_EQ(image_statistics_lines(*image)[5],
              "This gray scale image has minimum data value 0, maximum 200.");
}

// The figure is 2 to the power 32, so a value cut to 32 bits on its way to the text would print as
// 0.
TEST(FreeMemory, UnsignedDecimalFigure) {
    EXPECT_EQ(free_memory_line(4294967296ul), "Core left is 4294967296.");
}

}  // namespace
}  // namespace tg
