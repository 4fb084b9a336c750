// The dot image primitives and their 16-bit arithmetic.
#include "image/tavrel.h"

#include <gtest/gtest.h>

#include <memory>

namespace tg {
namespace {

// Checks the dot primitives at their edges: coordinates outside the image, 16-bit wrapping, hidden
// cells, blank and empty images, and rounding. Each test builds its own image, so none depends on
// another or on their order. Where a primitive would refuse or hide a value, the test reaches into
// the grid itself to place or read it. This helper keeps images on the heap, as the grid alone
// takes 64,800 bytes.
std::unique_ptr<tavrel> image_of(int width, int height) {
    auto image = std::make_unique<tavrel>();
    image->width = static_cast<uint8_t>(width);
    image->height = static_cast<uint8_t>(height);
    return image;
}

TEST(Dots, OutsideTheImageReadsZeroAndWritesNothing) {
    auto image = image_of(126, 126);
    image->dots.fill(7);
    EXPECT_EQ(get_dot(*image, -1, 0), 0);
    EXPECT_EQ(get_dot(*image, 126, 0), 0);
    EXPECT_EQ(get_dot(*image, 0, 126), 0);
    set_dot(*image, 126, 0, 1);
    add_dot(*image, -1, 5, 1);
    // Read from the grid because get_dot gives 0 out here: cell 126 is row 0, column 126, where an
    // unchecked set_dot would have written its 1.
    EXPECT_EQ(image->dots[126], 7);
    EXPECT_EQ(get_dot(*image, 125, 125), 7);
}

TEST(Dots, SetDotStoresOnlyPositiveValues) {
    struct value_case {
        int16_t value;
        uint16_t stored;
    };
    const value_case cases[] = {{-5, 0}, {0, 0},     {static_cast<int16_t>(uint16_t{32768}), 0},
                                {1, 1},  {255, 255}, {32767, 32767}};
    for (const value_case& c : cases) {
        SCOPED_TRACE(c.value);
        auto image = image_of(10, 10);
        // A dot is put there first, so that the cases storing 0 show the old value being erased
        // and not merely left alone.
        set_dot(*image, 3, 4, 9);
        set_dot(*image, 3, 4, c.value);
        EXPECT_EQ(get_dot(*image, 3, 4), c.stored);
    }
}

TEST(Dots, AddDotWrapsAt65536) {
    auto image = image_of(10, 10);
    // Written straight into the grid, since set_dot takes a signed value and cannot store more
    // than 32767.
    image->dots[0] = 65535;
    add_dot(*image, 0, 0, 1);
    EXPECT_EQ(get_dot(*image, 0, 0), 0);
}

TEST(Dots, NarrowingHidesOldValuesUntilTheImageGrowsAgain) {
    auto image = image_of(126, 126);
    set_dot(*image, 110, 3, 1);
    // Only the bounds change: the dot stays in cell 3 * 180 + 110 = 650, because the stride does
    // not follow the width.
    image->width = 100;
    EXPECT_EQ(get_dot(*image, 110, 3), 0);
    image->width = 126;
    EXPECT_EQ(get_dot(*image, 110, 3), 1);
    clear_dots(*image);
    EXPECT_EQ(get_dot(*image, 110, 3), 0);
    EXPECT_EQ(image->width, 126);
}

TEST(Margins, SingleDotAndBlankImage) {
    auto image = image_of(126, 126);
    scan_margins(*image);
    // With no dot to stop at, opposite margins both take the full side, so their sum is 252, more
    // than the width.
    EXPECT_EQ(image->margin_left, 126);
    EXPECT_EQ(image->margin_top, 126);
    EXPECT_EQ(image->margin_right, 126);
    EXPECT_EQ(image->margin_bottom, 126);
    set_dot(*image, 10, 20, 1);
    scan_margins(*image);
    EXPECT_EQ(image->margin_left, 10);
    EXPECT_EQ(image->margin_top, 20);
    // The columns after the dot: 126 - 1 - 10 = 115. The rows below it follow the same way, 126 -
    // 1 - 20 = 105.
    EXPECT_EQ(image->margin_right, 115);
    EXPECT_EQ(image->margin_bottom, 105);
}

TEST(Extremes, MaxAndMinCompareUnsignedOverTheImageOnly) {
    auto image = image_of(4, 4);
    EXPECT_EQ(max_dot(*image), 0);
    set_dot(*image, 1, 1, 1);
    EXPECT_EQ(max_dot(*image), 1);
    EXPECT_EQ(min_dot(*image), 0);
    // As a signed 16-bit number 40000 would be -25536 and lose to the 1 set above, so this value
    // shows that the comparison is unsigned.
    image->row(2)[2] = 40000;
    image->dots[5] = 50000;  // column 5 lies outside the image
    EXPECT_EQ(max_dot(*image), 40000);
    auto empty = image_of(0, 0);
    // Cell 0 holds a value, but an image of no size has no dots, so neither extreme may see it.
    empty->dots[0] = 9;
    EXPECT_EQ(max_dot(*empty), 0);
    EXPECT_EQ(min_dot(*empty), 0);
}

TEST(Halving, HalvesRoundingUpUntilAtMost255) {
    auto image = image_of(10, 10);
    set_dot(*image, 0, 0, 300);
    set_dot(*image, 1, 0, 3);
    set_dot(*image, 2, 0, 1);
    halve_to_255(*image);
    // One pass is enough: (300 + 1) / 2 gives 150, and (3 + 1) / 2 gives 2.
    EXPECT_EQ(get_dot(*image, 0, 0), 150);
    EXPECT_EQ(get_dot(*image, 1, 0), 2);
    EXPECT_EQ(get_dot(*image, 2, 0), 1);
    auto twice = image_of(2, 2);
    set_dot(*twice, 0, 0, 1000);
    halve_to_255(*twice);
    EXPECT_EQ(get_dot(*twice, 0, 0), 250);
    auto bw = image_of(2, 2);
    set_dot(*bw, 1, 1, 1);
    // The largest dot is already within 255, so no pass runs and a black and white image comes
    // through unchanged.
    halve_to_255(*bw);
    EXPECT_EQ(get_dot(*bw, 1, 1), 1);
}

TEST(SourceDots, ViewportPutsSourcePixelsOnDots) {
    auto image = image_of(10, 10);
    add_source_dot(*image, 5, 5, 1);
    EXPECT_EQ(max_dot(*image), 0);  // scale 0: nothing
    set_viewport(*image, 400, 400, 100, 0, 3);
    add_source_dot(*image, 106, 0, 4);
    add_source_dot(*image, 99, 0, 4);  // left of the viewport
    // Column (106 - 100) / 3 = 2; the maximum of 4 below shows that the other pixel was added
    // nowhere.
    EXPECT_EQ(get_dot(*image, 2, 0), 4);
    EXPECT_EQ(max_dot(*image), 4);
    auto other = image_of(1, 1);
    copy_viewport(*other, *image);
    EXPECT_EQ(other->source_left, 100);
    EXPECT_EQ(other->scale, 3);
    EXPECT_EQ(other->source_width, 400);
}

TEST(ClearDots, DropsTheKeyAndKeepsTheViewport) {
    tavrel image;
    image.width = 4;
    image.height = 4;
    image.scale = 3;
    image.row(1)[2] = 7;
    image.key = {{"1 Map", {0x3c, 0x01}}};
    clear_dots(image);
    EXPECT_EQ(image.row(1)[2], 0);
    EXPECT_TRUE(image.key.empty());
    EXPECT_EQ(image.scale, 3);
}

}  // namespace
}  // namespace tg
