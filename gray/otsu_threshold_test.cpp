// Otsu's threshold on histograms whose best split was worked out by hand, and on an image.
#include "gray/otsu_threshold.h"

#include <gtest/gtest.h>

#include <map>

#include "tests/dot_pictures.h"

namespace tg {
namespace {

dot_counts counts_of(const std::map<int, uint32_t>& values) {
    dot_counts counts{};
    // Values not listed keep the 0 from the initialization; a key has to lie within 0 to 255, the
    // bounds of the array.
    for (const auto& [value, count] : values) counts[static_cast<std::size_t>(value)] = count;
    return counts;
}

TEST(OtsuThreshold, SplitsWhereTheClassesDifferMost) {
    struct test_case {
        const char* name;
        std::map<int, uint32_t> counts;
        uint16_t threshold;
    };
    // In the first case level 2 gives 8 dots of mean 0.5 against 8 of mean 5.5, so 8 * 8 * 25 =
    // 1600, while level 1 gives 4 * 12 * 16 = 768. Levels 3 to 5 tie with 2 and lose. The middle
    // split is close: about 36817 at level 3 against 36100 at levels 1 and 2.
    const test_case cases[] = {
        {"two pairs of neighbours", {{0, 4}, {1, 4}, {5, 4}, {6, 4}}, 2},
        {"a large blank ground", {{0, 100}, {1, 3}, {2, 3}, {3, 40}, {4, 2}, {5, 30}}, 2},
        {"a middle split", {{0, 50}, {2, 10}, {3, 10}, {4, 10}, {5, 20}}, 3},
        {"empty levels between two values keep the lowest", {{0, 10}, {200, 5}}, 1},
        {"blank", {{0, 30}}, 1},
        {"one value everywhere", {{4, 30}}, 1},
        {"no dots at all", {}, 1},
    };
    for (const test_case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(otsu_threshold(counts_of(c.counts)), c.threshold);
    }
}

TEST(OtsuThreshold, CountsEveryDotOfTheImageAndRaisesThoseAtOrAbove) {
    tavrel image = image_of_rows(dot_rows{{0, 0, 5}, {5, 1, 0}, {300, 0, 0}});
    const dot_counts counts = count_dots(image);
    EXPECT_EQ(counts[0], 5u);
    EXPECT_EQ(counts[1], 1u);
    EXPECT_EQ(counts[5], 2u);
    EXPECT_EQ(counts[255], 1u);
    // Levels 6 to 255 all part the eight low dots from the one counted as 255, so the lowest of
    // them wins and even the 5s become 0.
    const otsu_result result = threshold_by_otsu(image);
    // The dot above 255 stands apart from the rest, which fall below the split.
    EXPECT_EQ(result.threshold, 6);
    EXPECT_EQ(result.raised, 1u);
    EXPECT_EQ(rows_of(image), (dot_rows{{0, 0, 0}, {0, 0, 0}, {1, 0, 0}}));
}

}  // namespace
}  // namespace tg
