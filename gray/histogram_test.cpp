// The histogram analysis: counts over the content box, the gaps and their removal, the peaks.
#include "gray/histogram.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/dot_pictures.h"

namespace tg {
namespace {

histogram analysed(tavrel& image) {
    scan_margins(image);
    return build_histogram(image);
}

TEST(BuildHistogram, CountsTheContentBoxOnly) {
    // The box is columns 1 to 3, rows 1 to 2: the zero dots of the frame around it are outside.
    tavrel image = image_of_rows({
        {0, 0, 0, 0, 0},
        {0, 3, 0, 300, 0},
        {0, 0, 5, 3, 0},
        {0, 0, 0, 0, 0},
    });
    const histogram h = analysed(image);
    EXPECT_EQ(h.counts[0], 2);
    EXPECT_EQ(h.counts[3], 2);
    EXPECT_EQ(h.counts[5], 1);
    EXPECT_EQ(h.cumulative[0], 5);  // 300 is counted nowhere
    EXPECT_EQ(h.cumulative[1], 3);
    EXPECT_EQ(h.cumulative[4], 1);
    EXPECT_EQ(h.cumulative[6], 0);
    EXPECT_FALSE(h.blank);
    EXPECT_EQ(h.maximum, 5);
    EXPECT_EQ(h.empty_values, 3);  // 1, 2 and 4
}

TEST(BuildHistogram, ZeroIsAnEmptyValueWhenEveryDotIsSet) {
    tavrel image = image_of_rows({{1, 2}, {2, 2}});
    const histogram h = analysed(image);
    EXPECT_EQ(h.maximum, 2);
    EXPECT_EQ(h.empty_values, 1);
}

TEST(BuildHistogram, BlankImagesAndDotsAbove255CountAsBlank) {
    tavrel empty = image_of_rows({{0, 0}, {0, 0}});
    tavrel high = image_of_rows({{256, 0}, {0, 65535}});
    for (tavrel* image : {&empty, &high}) {
        const histogram h = analysed(*image);
        EXPECT_TRUE(h.blank);
        EXPECT_EQ(h.maximum, 0);
        EXPECT_EQ(h.empty_values, 0);
    }
    EXPECT_EQ(analysed(high).counts[0], 2);  // the zero dots inside the box
}

TEST(RemoveEmptyValues, ClosesEveryGapBelowTheMaximum) {
    struct test_case {
        const char* name;
        dot_rows before;
        dot_rows after;
        int maximum;
        int empty_values;
    };
    const test_case cases[] = {
        {"0, 3 and 5", {{0, 3}, {5, 0}}, {{0, 1}, {2, 0}}, 2, 0},
        {"only 1 and 2: the 1s disappear", {{1, 2}, {2, 1}}, {{0, 1}, {1, 0}}, 1, 0},
        {"only the value 1 is never changed", {{1, 1}, {1, 1}}, {{1, 1}, {1, 1}}, 1, 1},
        {"values of 256 and more are lowered too", {{0, 3}, {300, 1}}, {{0, 2}, {299, 1}}, 2, 0},
        // Lowered values of 256 and more come into the count and have their own gaps closed,
        // as long as the closing goes on.
        {"without a 0, 258 comes down to 254 and on", {{5, 258}}, {{0, 1}}, 1, 0},
        {"without a 0, 260 is still 256 when 5 is 1", {{5, 260}}, {{1, 256}}, 1, 1},
        {"257 comes down to 255 while 3 closes up", {{0, 3}, {257, 0}}, {{0, 1}, {2, 0}}, 2, 0},
        {"258 is still 256 when 3 is 1", {{0, 3}, {258, 0}}, {{0, 1}, {256, 0}}, 1, 0},
    };
    for (const test_case& c : cases) {
        SCOPED_TRACE(c.name);
        tavrel image = image_of_rows(c.before);
        histogram h = analysed(image);
        remove_empty_values(image, h);
        EXPECT_EQ(rows_of(image), c.after);
        EXPECT_EQ(h.maximum, c.maximum);
        EXPECT_EQ(h.empty_values, c.empty_values);
    }
}

TEST(RemoveEmptyValues, KeepsTheBoxOfTheLastScan) {
    // The 1 at the left edge becomes 0, yet the next pass still covers the old box.
    tavrel image = image_of_rows({{1, 3, 5}});
    histogram h = analysed(image);
    remove_empty_values(image, h);
    EXPECT_EQ(rows_of(image), (dot_rows{{0, 1, 2}}));
    EXPECT_EQ(h.counts[0], 1);
    EXPECT_EQ(h.cumulative[0], 3);
}

TEST(PeaksAndValleys, TiesKeepTheLowerValue) {
    struct test_case {
        std::vector<uint16_t> counts;
        int peak, valley, second_peak, second_valley;
    };
    const test_case cases[] = {
        {{5, 9, 9, 2}, 1, 3, 2, 0}, {{40, 60}, 1, 0, 0, 1},        {{3, 3, 3}, 0, 0, 0, 0},
        {{7, 1, 7, 1}, 0, 1, 2, 3}, {{2, 8, 4, 4, 1}, 1, 4, 2, 0},
    };
    for (const test_case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.counts));
        histogram h;
        for (std::size_t v = 0; v < c.counts.size(); ++v) h.counts[v] = c.counts[v];
        h.maximum = static_cast<int>(c.counts.size()) - 1;
        const peaks_and_valleys found = find_peaks_and_valleys(h);
        EXPECT_EQ(found.peak, c.peak);
        EXPECT_EQ(found.valley, c.valley);
        EXPECT_EQ(found.second_peak, c.second_peak);
        EXPECT_EQ(found.second_valley, c.second_valley);
    }
}

}  // namespace
}  // namespace tg
