// The filters: the raw responses the work image holds, and the box the results stay in.
#include "gray/filters.h"

#include <gtest/gtest.h>

#include "tests/dot_pictures.h"

namespace tg {
namespace {

// A 4 by 4 box of uneven values, zeros inside it, in a 6 by 6 image with a blank border.
tavrel uneven_picture() {
    return image_of_rows({
        {0, 0, 0, 0, 0, 0},
        {0, 30, 0, 70, 10, 0},
        {0, 0, 90, 20, 0, 0},
        {0, 40, 10, 0, 80, 0},
        {0, 20, 60, 0, 50, 0},
        {0, 0, 0, 0, 0, 0},
    });
}

// Scratch left over from earlier work, larger than the picture.
tavrel used_work_image() {
    tavrel work = image_of_rows(dot_rows(8, std::vector<uint16_t>(8, 7)));
    return work;
}

TEST(EdgeDetectors, TheWorkImageHoldsTheSumOfThePositiveResponses) {
    struct test_case {
        const char* name;
        equalize_result (*detector)(tavrel&, tavrel&);
        dot_rows sums;
    };
    const test_case cases[] = {
        {"quick",
         edge_quick,
         {{30, 0, 190, 20}, {0, 220, 0, 0}, {10, 0, 0, 300}, {70, 200, 0, 200}}},
        {"Kirsch",
         edge_kirsch,
         {{1350, 1480, 1400, 1190},
          {1350, 760, 540, 1000},
          {1460, 1000, 600, 570},
          {1000, 810, 1000, 1200}}},
        {"Prewitt",
         edge_prewitt,
         {{150, 610, 0, 310}, {550, 0, 300, 400}, {260, 400, 630, 0}, {210, 0, 520, 0}}},
        {"Sobel",
         edge_sobel,
         {{360, 520, 420, 360}, {420, 180, 180, 360}, {500, 220, 120, 160}, {360, 260, 320, 320}}},
    };
    for (const test_case& c : cases) {
        SCOPED_TRACE(c.name);
        tavrel image = uneven_picture();
        tavrel work = used_work_image();
        EXPECT_EQ(c.detector(image, work), equalize_result::done);
        EXPECT_EQ(work.width, 6);
        EXPECT_EQ(work.height, 6);
        EXPECT_EQ(rows_of(work, 1, 1, 4, 4), c.sums);
        // The levels that come of them are pinned by the menu sessions; here only that nothing
        // was written outside the box the image had before.
        EXPECT_EQ(rows_of(image, 0, 0, 6, 1), dot_rows(1, std::vector<uint16_t>(6, 0)));
        EXPECT_EQ(rows_of(image, 0, 5, 6, 1), dot_rows(1, std::vector<uint16_t>(6, 0)));
        EXPECT_EQ(rows_of(image, 0, 0, 1, 6), dot_rows(6, std::vector<uint16_t>(1, 0)));
        EXPECT_EQ(rows_of(image, 5, 0, 1, 6), dot_rows(6, std::vector<uint16_t>(1, 0)));
    }
}

TEST(EdgeDetectors, AUniformAreaOnlyShowsWhereItMeetsOtherValues) {
    // A 5 by 3 area of 4s framed by 1s: every mask adds up to 0, so the middle row of the 4s,
    // away from the 1s, gives nothing.
    tavrel image = image_of_rows({
        {1, 1, 1, 1, 1, 1, 1},
        {1, 4, 4, 4, 4, 4, 1},
        {1, 4, 4, 4, 4, 4, 1},
        {1, 4, 4, 4, 4, 4, 1},
        {1, 1, 1, 1, 1, 1, 1},
    });
    for (auto detector : {edge_kirsch, edge_prewitt, edge_sobel}) {
        tavrel copy = image;
        tavrel work = used_work_image();
        detector(copy, work);
        EXPECT_EQ(rows_of(work, 2, 2, 3, 1), dot_rows(1, std::vector<uint16_t>(3, 0)));
        EXPECT_NE(get_dot(work, 1, 1), 0);
    }
}

TEST(DetectEdges, OnlyPositiveSumsAreAddedAndTheyAccumulate) {
    // The box is the middle column's two dots; their neighbours count, and outside the box the
    // work image keeps what it held.
    tavrel image = image_of_rows({{0, 2, 0}, {0, 5, 0}, {0, 0, 0}});
    tavrel work = image_of_rows(dot_rows(3, std::vector<uint16_t>(3, 1)));
    const mask up{0, 3, 0, 0, 1, 0, 0, 0, 0};     // at (1, 1): 3 * 2 + 5 = 11; at (1, 0): 2
    const mask down{0, -3, 0, 0, 1, 0, 0, 0, 0};  // at (1, 1): -6 + 5 = -1, nothing; at (1, 0): 2
    const mask masks[] = {up, down, up};
    EXPECT_EQ(detect_edges(image, work, masks), equalize_result::done);
    EXPECT_EQ(rows_of(work), (dot_rows{{1, 6, 1}, {1, 22, 1}, {1, 1, 1}}));
}

TEST(SmoothImage, TheMeanRoundsUpFromFourNinths) {
    // Neighbourhood sums 12, 13 and 9 give 1, 2 and 1; the equalization then closes the empty
    // level 0 of the box, lowering every dot by one.
    tavrel image = image_of_rows({{4, 8, 1}});
    tavrel work = used_work_image();
    EXPECT_EQ(smooth_image(image, work), equalize_result::done);
    EXPECT_EQ(rows_of(work, 0, 0, 3, 1), (dot_rows{{1, 2, 1}}));
    EXPECT_EQ(rows_of(image), (dot_rows{{0, 1, 0}}));
}

TEST(SmoothImage, LargeValuesAreHalvedTo255) {
    // (5 + 9 * 600) / 9 = 600 in the middle: halved to 300 and 150, then the levels close up.
    tavrel image = image_of_rows({{600, 600, 600}, {600, 600, 600}, {600, 600, 600}});
    tavrel work = used_work_image();
    smooth_image(image, work);
    EXPECT_EQ(get_dot(work, 1, 1), 600);
    EXPECT_LE(max_dot(image), 255);
}

}  // namespace
}  // namespace tg
