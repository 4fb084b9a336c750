// The equalization: thin neighbouring levels merge until few are left or they are balanced.
#include "gray/equalize.h"

#include <gtest/gtest.h>

#include "tests/dot_pictures.h"

namespace tg {
namespace {

// Columns holding one value each, every column as high as the picture.
tavrel striped(const std::vector<uint16_t>& column_values, int height) {
    dot_rows rows(static_cast<std::size_t>(height), column_values);
    return dot_picture(rows);
}

TEST(EqualizeHistogram, MergesThinLevelsDownToSix) {
    // 5 rows: columns of 1 to 5, twenty columns of 0 (100 zero dots), columns of 6 to 9.
    std::vector<uint16_t> columns{1, 2, 3, 4, 5};
    columns.insert(columns.end(), 20, 0);
    columns.insert(columns.end(), {6, 7, 8, 9});
    tavrel image = striped(columns, 5);
    EXPECT_EQ(equalize_histogram(image, 6), equalize_result::done);
    std::vector<uint16_t> expected{1, 1, 2, 2, 3};
    expected.insert(expected.end(), 20, 0);
    expected.insert(expected.end(), {3, 4, 4, 5});
    EXPECT_EQ(rows_of(image), dot_rows(5, expected));
}

TEST(EqualizeHistogram, BalancedLevelsStayAsTheyAre) {
    // 10 rows: five columns each of 1 to 4, one column of 0, five columns each of 5 to 8. The
    // thinnest pair, 0 and 1, holds 60 dots, not below 410 / 7 = 58.
    std::vector<uint16_t> columns;
    for (uint16_t v = 1; v <= 4; ++v) columns.insert(columns.end(), 5, v);
    columns.push_back(0);
    for (uint16_t v = 5; v <= 8; ++v) columns.insert(columns.end(), 5, v);
    tavrel image = striped(columns, 10);
    const dot_rows before = rows_of(image);
    EXPECT_EQ(equalize_histogram(image, 6), equalize_result::done);
    EXPECT_EQ(rows_of(image), before);
}

TEST(EqualizeHistogram, FewLevelsOnlyLoseTheirGaps) {
    struct case_ {
        const char* name;
        dot_rows before;
        dot_rows after;
    };
    const case_ cases[] = {
        {"black and white", {{1, 0}, {0, 1}}, {{1, 0}, {0, 1}}},
        {"0, 3 and 5", {{0, 3}, {5, 0}}, {{0, 1}, {2, 0}}},
        {"0 to 5 with one dot each", {{0, 1, 2}, {3, 4, 5}}, {{0, 1, 2}, {3, 4, 5}}},
    };
    for (const case_& c : cases) {
        SCOPED_TRACE(c.name);
        tavrel image = dot_picture(c.before);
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
    tavrel image = dot_picture(rows);
    EXPECT_EQ(equalize_histogram(image, 6), equalize_result::done);
    EXPECT_EQ(rows_of(image), dot_rows(8, std::vector<uint16_t>{0, 0, 1, 2, 3, 4}));
}

TEST(EqualizeHistogram, ABlankImageIsReportedAndKept) {
    tavrel empty = dot_picture({{0, 0}, {0, 0}});
    tavrel high = dot_picture({{0, 400}, {0, 0}});
    for (tavrel* image : {&empty, &high}) {
        const dot_rows before = rows_of(*image);
        EXPECT_EQ(equalize_histogram(*image, 6), equalize_result::blank);
        EXPECT_EQ(rows_of(*image), before);
    }
}

}  // namespace
}  // namespace tg
