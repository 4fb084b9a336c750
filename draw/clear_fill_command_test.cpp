// The Clear or Fill operations: the questions they ask, when they skip, and the dots they set.
#include "draw/clear_fill_command.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/command_fixture.h"

namespace tg {
namespace {

// The sum of every cell of the grid, used or not.
long grid_sum(const tavrel& image) {
    // Since the sum also takes in cells past the image's width and height, a write that strays
    // outside the image changes the result.
    long sum = 0;
    for (uint16_t cell : image.dots) sum += cell;
    return sum;
}

// Each script starts with the image letter, then gives every number followed by Enter. The
// expected bounds are the typed numbers less one: "a3\r5\r10\r11\r" fills columns 2 to 4 and rows
// 9 to 10.
TEST(ClearFill, FilledDotsAreExactlyTheBand) {
    struct test_case {
        const char* title;
        clear_fill_operation operation;
        std::string keys;
        // 0-based, inclusive.
        int first_column, last_column, first_row, last_row;
    };
    // A band that is not asked spans the whole 126 dots, hence the 0 to 125. In the last case
    // 65537 is 65536 + 1, so its low 16 bits read as 1 and pass the range check.
    const std::vector<test_case> cases{
        {"columns 1 to 1", clear_fill_operation::fill_columns, "a1\r1\r", 0, 0, 0, 125},
        {"rows 126 to 126", clear_fill_operation::fill_rows, "a126\r126\r", 0, 125, 125, 125},
        {"rectangle", clear_fill_operation::fill_rectangle, "a3\r5\r10\r11\r", 2, 4, 9, 10},
        {"signs, blanks and trailing letters", clear_fill_operation::fill_columns, "a +3x\r 4\r", 2,
         3, 0, 125},
        {"low 16 bits of the number", clear_fill_operation::fill_columns, "a65537\r1\r", 0, 0, 0,
         125},
    };
    for (const test_case& c : cases) {
        SCOPED_TRACE(c.title);
        command_fixture run{c.keys};
        clear_fill_command(run.ui, c.operation);
        EXPECT_EQ(run.io.report_lines, std::vector<std::string>{"Image operation complete."});
        const tavrel& image = run.image_a();
        // A fill stores 1 in each dot, so on a blank grid the sum counts the filled dots: 3
        // columns by 2 rows give 6 for the rectangle. The two corners checked below then pin down
        // where the band lies.
        EXPECT_EQ(grid_sum(image),
                  (c.last_column - c.first_column + 1) * (c.last_row - c.first_row + 1));
        EXPECT_EQ(
            get_dot(image, static_cast<int16_t>(c.first_column), static_cast<int16_t>(c.first_row)),
            1);
        EXPECT_EQ(
            get_dot(image, static_cast<int16_t>(c.last_column), static_cast<int16_t>(c.last_row)),
            1);
    }
}

TEST(ClearFill, QuestionsComeColumnsFirstWithTheirRanges) {
    command_fixture run{"a2\r5\r7\r8\r"};
    clear_fill_command(run.ui, clear_fill_operation::clear_rectangle);
    // The index is that of the key which answers the prompt, counted from 0: the letter is key 0,
    // the digits are keys 1, 3, 5 and 7, and the Enters fall between them.
    EXPECT_EQ(run.prompt_at_key(0), " Which image? (A/B/C):");
    EXPECT_EQ(run.prompt_at_key(1), " Enter first column (1 to 126):");
    // The lower bound of a last question is the first answer just typed, here 2, and 7 for the
    // rows.
    EXPECT_EQ(run.prompt_at_key(3), " Enter last column (2 to 126):");
    EXPECT_EQ(run.prompt_at_key(5), " Enter first row (1 to 126):");
    EXPECT_EQ(run.prompt_at_key(7), " Enter last row (7 to 126):");
}

TEST(ClearFill, BadAnswersSkipWithoutFurtherQuestions) {
    struct test_case {
        const char* title;
        clear_fill_operation operation;
        std::string keys;
        const char* message;
    };
    // The two messages differ only in the capital I, which appears when no image is chosen for a
    // clear or a fill; initialize and a bad number both give the small one.
    const std::vector<test_case> cases{
        {"no image, initialize", clear_fill_operation::initialize, "d",
         "Skipping image operation."},
        {"no image, clear or fill", clear_fill_operation::clear_columns, "\x1b",
         "Skipping Image operation."},
        {"last column before the first", clear_fill_operation::clear_columns, "a10\r9\r",
         "Skipping image operation."},
        {"first column past the width", clear_fill_operation::clear_columns, "a127\r",
         "Skipping image operation."},
        {"last column past the width", clear_fill_operation::fill_columns, "a1\r127\r",
         "Skipping image operation."},
        {"first column 0 skips before any row", clear_fill_operation::fill_rectangle, "a0\r",
         "Skipping image operation."},
        {"bad first row after good columns", clear_fill_operation::fill_rectangle, "a1\r2\r-1\r",
         "Skipping image operation."},
        {"escape and enter read as 0", clear_fill_operation::clear_rows, "a\x1b\r",
         "Skipping image operation."},
        {"empty answer", clear_fill_operation::fill_rows, "a\r", "Skipping image operation."},
    };
    for (const test_case& c : cases) {
        SCOPED_TRACE(c.title);
        command_fixture run{c.keys};
        // A marker on the blank grid: the sum must still be 5 after the skip.
        set_dot(run.image_a(), 9, 9, 5);
        clear_fill_command(run.ui, c.operation);
        EXPECT_EQ(run.io.report_lines, std::vector<std::string>{c.message});
        // Each script ends with the answer that causes the skip, so the command must have read
        // exactly that far.
        EXPECT_EQ(run.io.keys_read(), c.keys.size());
        EXPECT_EQ(grid_sum(run.image_a()), 5);
    }
}

TEST(ClearFill, FillWritesOverGrayAndClearLeavesTheRest) {
    // One script serves two commands in turn: the first line answers the rectangle fill, the
    // second the row clear, so the calls must keep this order.
    command_fixture run{
        "b2\r3\r1\r1\r"
        "b3\r4\r"};
    tavrel& image = run.records[slot_b];
    // Columns 0 and 3 lie just outside the band of columns 1 to 2, so they show that the fill
    // stops at its edges.
    for (int x = 0; x < 4; ++x) set_dot(image, static_cast<int16_t>(x), 0, 200);
    set_dot(image, 0, 2, 200);
    clear_fill_command(run.ui, clear_fill_operation::fill_rectangle);
    EXPECT_EQ(get_dot(image, 0, 0), 200);
    EXPECT_EQ(get_dot(image, 1, 0), 1);
    EXPECT_EQ(get_dot(image, 2, 0), 1);
    EXPECT_EQ(get_dot(image, 3, 0), 200);
    // Clearing rows 3 to 4 takes the gray dot of row 3 and nothing else.
    clear_fill_command(run.ui, clear_fill_operation::clear_rows);
    EXPECT_EQ(get_dot(image, 0, 2), 0);
    // What remains is row 0: 200 + 1 + 1 + 200.
    EXPECT_EQ(grid_sum(image), 402);
}

TEST(ClearFill, InitializeClearsTheWholeGridAndKeepsTheSize) {
    command_fixture run{"c"};
    tavrel& image = run.records[slot_c];
    set_dot(image, 3, 3, 9);
    // This cell lies outside the 126 by 126 image, where set_dot would write nothing, so it is
    // stored through the row itself; initialize must clear it too.
    image.row(179)[179] = 4;
    clear_fill_command(run.ui, clear_fill_operation::initialize);
    EXPECT_EQ(run.io.report_lines, std::vector<std::string>{"Image operation complete."});
    EXPECT_EQ(grid_sum(image), 0);
    EXPECT_EQ(image.width, 126);
    EXPECT_EQ(image.height, 126);
}

}  // namespace
}  // namespace tg
