// The tables of numbers that charts are made from: cells, separators, missing values, refusals.
#include "import/number_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tg {
namespace {

using values = std::vector<std::optional<double>>;

// Feeds short CSV texts to read_number_table and single cells to table_number, then compares the
// results with exact expected values. Accepted texts are checked field by field through the
// optional table. Refused ones must leave that optional empty and give exactly one failure line.
// The separator tests matter to the refusals too, since the first line settles which decimal mark
// the later cells are judged by.
TEST(NumberTable, NamesCategoriesAndNumbersWithMissingCells) {
    // Quoted fields, CR LF line ends, a byte-order mark, a short row and blanks around numbers.
    const table_reading reading = read_number_table(
        "\xef\xbb\xbf"
        "Fruit,\"Sold, kg\",Bought\r\n"
        "\"Apples, red\", 12 ,-2.5\r\n"
        "Pears,,1e2\r\n"
        "Plums,7\r\n");
    // Stops the test here when there is no table, because the lines below dereference the
    // optional; the reader's own reason goes into the message.
    ASSERT_TRUE(reading.table) << reading.said.failure().value_or("");
    const number_table& table = *reading.table;
    EXPECT_EQ(table.heading, "Fruit");
    EXPECT_EQ(table.series_names, (std::vector<std::string>{"Sold, kg", "Bought"}));
    EXPECT_EQ(table.categories, (std::vector<std::string>{"Apples, red", "Pears", "Plums"}));
    EXPECT_EQ(table.values[0], (values{12.0, std::nullopt, 7.0}));
    // The Plums row ends after its first number, yet this series still has three entries: the
    // short row is filled with an empty value, so a row index fits every series.
    EXPECT_EQ(table.values[1], (values{-2.5, 100.0, std::nullopt}));
    EXPECT_EQ(table.x_values, (values{std::nullopt, std::nullopt, std::nullopt}));
    EXPECT_EQ(table.decimal_mark, '.');
}

TEST(NumberTable, SemicolonsAndNoCommaMeanADecimalComma) {
    const table_reading reading = read_number_table("Jahr;Regen\n2019;3,5\n2020;-0,25\n");
    ASSERT_TRUE(reading.table);
    EXPECT_EQ(reading.table->decimal_mark, ',');
    EXPECT_EQ(reading.table->values[0], (values{3.5, -0.25}));
    EXPECT_EQ(reading.table->x_values, (values{2019.0, 2020.0}));
    // A comma in the first line keeps the commas as separators.
    const table_reading commas = read_number_table("A;B,C\n1;2,3\n");
    ASSERT_TRUE(commas.table);
    EXPECT_EQ(commas.table->series_names, (std::vector<std::string>{"C"}));
    // With the comma as separator, "1;2,3" splits into the category "1;2" and the number 3.
    EXPECT_EQ(commas.table->categories, (std::vector<std::string>{"1;2"}));
}

TEST(NumberTable, RefusalsSayWhichCell) {
    struct test_case {
        const char* text;
        const char* line;
    };
    // Rows count from the heading, so the second data row is row 3. A quoted "1,5" stays one cell
    // but fails where the mark is a point, as 1.5 fails where it is a comma. The long cell is
    // quoted by its first 30 characters and three dots.
    const test_case cases[] = {
        {"A,B\nx,12a\n", "Row 2, column 2: \"12a\" is not a number."},
        {"A,B,C\nx,1,2\ny,3,\"1,5\"\n", "Row 3, column 3: \"1,5\" is not a number."},
        {"A;B\nx;1.5\n", "Row 2, column 2: \"1.5\" is not a number."},
        {"A,B\nx,inf\n", "Row 2, column 2: \"inf\" is not a number."},
        {"A,B\nx,1e999\n", "Row 2, column 2: \"1e999\" is not a number."},
        {"A,B\nx,123456789012345678901234567890 and more\n",
         "Row 2, column 2: \"123456789012345678901234567890...\" is not a number."},
        {"A,B\nx,1,2\n", "Row 2 has 3 cells; the first row names 2."},
        {"", "The table has no numbers to draw."},
    };
    for (const test_case& c : cases) {
        SCOPED_TRACE(c.text);
        const table_reading reading = read_number_table(c.text);
        EXPECT_FALSE(reading.table);
        EXPECT_EQ(reading.said.lines, (std::vector<outcome_line>{{line_role::failure, c.line}}));
    }
    // Empty cells beyond the named columns are no trouble.
    EXPECT_TRUE(read_number_table("A,B\nx,1,,\n").table);
}

TEST(NumberTable, NumbersAsTyped) {
    struct test_case {
        const char* cell;
        char mark;
        std::optional<double> value;
    };
    // An empty {} expects no number. The same shape can pass or fail by its mark: "5." is 5 with a
    // point, while "1." is refused with a comma.
    const test_case cases[] = {
        {"12", '.', 12.0}, {"+3", '.', 3.0},     {"-0.5", '.', -0.5}, {".5", '.', 0.5},
        {"5.", '.', 5.0},  {"2E3", '.', 2000.0}, {"1e-2", '.', 0.01}, {"0,5", ',', 0.5},
        {"1.", ',', {}},   {"", '.', {}},        {"-", '.', {}},      {"1e", '.', {}},
        {"0x10", '.', {}}, {"nan", '.', {}},     {"1 2", '.', {}},    {"1..2", '.', {}},
    };
    for (const test_case& c : cases) {
        SCOPED_TRACE(c.cell);
        EXPECT_EQ(table_number(c.cell, c.mark), c.value);
    }
}

}  // namespace
}  // namespace tg
