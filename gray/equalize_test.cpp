// The equalization on its own: few levels, the fresh scan of every pass, blank images. The
// merging examples run through the Processing menu in the gray-scale session tests.
#include "gray/equalize.h"

#include <gtest/gtest.h>

#include "tests/dot_pictures.h"

namespace tg {
namespace {

TEST(EqualizeHistogram, FewLevelsOnlyLoseTheirGaps) {
    struct test_case {
        const char* name;
        dot_rows before;
        dot_rows after;
    };
    const test_case cases[] = {
        {"black and white", {{1, 0}, {0, 1}}, {{1, 0}, {0, 1}}},
        {"0, 3 and 5", {{0, 3}, {5, 0}}, {{0, 1}, {2, 0}}},
        {"0 to 5 with one dot each", {{0, 1, 2}, {3, 4, 5}}, {{0, 1, 2}, {3, 4, 5}}},
    };
    for (const test_case& c : cases) {
        SCOPED_TRACE(c.name);
        tavrel image = image_of_rows(c.before);
        EXPECT_EQ(equalize_histogram(image, 6), equalize_result::done);
        EXPECT_EQ(rows_of(image), c.after);
    }
}

TEST(EqualizeHistogram, EveryPassScansTheMarginsAgain) {
    // Column 0 holds one 1 over seven 0s, columns 1 to 5 eight dots each of 2 to 6. The pair 0
    // and 1 (8 dots) is below 48 / 5 = 9, so the 1 becomes 0. The next scan drops column 0 from
    // the box, which then holds no 0, so closing the gaps lowers every level by two.
    dot_rows rows(8, std::vector<uint16_t>{0, 2, 3, 4, 5, 6});
    rows[0][0] = 1;
    tavrel image = image_of_rows(rows);
    EXPECT_EQ(equalize_histogram(image, 6), equalize_result::done);
    EXPECT_EQ(rows_of(image), dot_rows(8, std::vector<uint16_t>{0, 0, 1, 2, 3, 4}));
}

TEST(EqualizeHistogram, ABlankImageIsReportedAndKept) {
    tavrel empty = image_of_rows({{0, 0}, {0, 0}});
    tavrel high = image_of_rows({{0, 400}, {0, 0}});
    for (tavrel* image : {&empty, &high}) {
        const dot_rows before = rows_of(*image);
        EXPECT_EQ(equalize_histogram(*image, 6), equalize_result::blank);
        EXPECT_EQ(rows_of(*image), before);
    }
}

}  // namespace
}  // namespace tg
