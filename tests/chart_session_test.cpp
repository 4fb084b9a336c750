// Whole sessions of the chart item (pictures menu, item 3): the questions, the chart in the
// slot read back through its ticks and labels, the refusals that leave the slot alone, undo.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tactile/touch_check.h"
#include "tests/chart_reading.h"
#include "tests/program_session.h"
#include "tests/session_keys.h"

namespace tg {
namespace {

using lines = std::vector<std::string>;

// Three keys, and their count is part of the key positions worked out below, so a changed menu
// path moves the expected prompts along with it.
const std::string chart_item = "743";
const std::string undo = "72";
const std::string fruit = "Fruit,North,South\nApples,12,5\nFigs,7,9\nPlums,-3,4\n";

TEST(ChartSession, TheChartGoesIntoTheSlotAsOneChange) {
    session_run run(chart_item + "fruit.csv\r" + "a" + "x" + "b" + "Fruit sold\r" + leave_program,
                    {{"fruit.csv", fruit}});
    EXPECT_EQ(run.io.report_from("A chart of bars: 2 series of 3 values."),
              (lines{"A chart of bars: 2 series of 3 values.", "Image operation complete."}));
    // Keys count from 0: 0 to 2 are the menu, 3 to 12 the ten characters of the file name with its
    // ENTER, 13 the image letter. So the unknown x is key 14, b is 15 and the title begins at 16.
    const std::size_t kind_key = chart_item.size() + 10 + 1;
    EXPECT_EQ(prompt_at_key(run.io, kind_key), " Kind of chart? (B bars, L lines, P points):");
    // The other key rings and the question comes again.
    EXPECT_EQ(run.io.bells, (std::vector<std::size_t>{kind_key + 1}));
    EXPECT_EQ(prompt_at_key(run.io, kind_key + 2), " Title (ENTER for none):");
    const tavrel& image = run.image_a();
    EXPECT_EQ(image.width, 126);
    EXPECT_EQ(image.height, 126);
    EXPECT_EQ(max_dot(image), 1);
    const chart_reading chart = read_chart(image, "en-ueb-g1.ctb");
    // 15 and -5 stand nowhere in the table: they are axis labels past its largest value, 12, and
    // its smallest, -3.
    for (const char* text : {"Fruit sold", "North", "South", "Figs", "15", "-5"}) {
        EXPECT_FALSE(chart.labels_reading(text).empty()) << text;
    }
    EXPECT_EQ(finding_count(check_touch(image)), 0);

    // One undo blanks the slot, and the report then says that nothing more can be undone; together
    // these show that the whole chart was a single change.
    session_run undone(chart_item + "fruit.csv\r" + "a" + "l" + "\r" + undo + leave_program,
                       {{"fruit.csv", fruit}});
    EXPECT_EQ(undone.io.report_from("A chart of lines: 2 series of 3 values."),
              (lines{"A chart of lines: 2 series of 3 values.", "Image operation complete.",
                     "Undone: Make a chart from a table of numbers (CSV), image A.",
                     "No more changes can be undone."}));
    EXPECT_EQ(max_dot(undone.image_a()), 0);
}

TEST(ChartSession, RefusalsLeaveTheSlotAlone) {
    struct test_case {
        std::string keys;
        std::string table;
        lines said;
    };
    // The keys stop where the refusal falls. A bad cell needs no image letter, because the table
    // is read before that question, while points over words and too many series are only found
    // once the title has been given.
    const test_case cases[] = {
        {"\r", fruit, {"Skipping file input."}},
        {"a\x01b.csv\r",
         fruit,
         {"A file name cannot hold control characters.", "Skipping file input."}},
        {"none.csv\r", fruit, {"File not found.", "Skipping image operation."}},
        {"t.csv\r",
         "A,B\nx,1\ny,two\n",
         {"Row 3, column 2: \"two\" is not a number.", "Skipping image operation."}},
        {"t.csv\rz", fruit, {"Skipping image operation."}},
        {"t.csv\ra\x1b", fruit, {"Skipping image operation."}},
        {"t.csv\rab\x1b\r",
         fruit,
         {"A title cannot hold control characters.", "Skipping image operation."}},
        {"t.csv\rap\r",
         fruit,
         {"A chart of points needs numbers in its first column.", "Skipping image operation."}},
        {"t.csv\ral\r",
         "A,B,C,D,E\nx,1,2,3,4\n",
         {"A chart of lines holds at most 3 series; this table has 4.",
          "Skipping image operation."}},
    };
    for (const test_case& c : cases) {
        SCOPED_TRACE(c.keys);
        session_run run(chart_item + c.keys + leave_program, {{"t.csv", c.table}});
        // The rest of the report is compared from the first expected line on, so an extra message
        // after the refusal fails the case too.
        EXPECT_EQ(run.io.report_from(c.said.front()), c.said);
        EXPECT_EQ(max_dot(run.image_a()), 0);
    }
}

// The setup's table, tried first: the refusal and its cause, each a line of its own.
TEST(ChartSession, ATableThatCannotBeUsedIsRefusedWithItsCause) {
    // /dev/zero is a device whose bytes never end, so it has to be refused by its kind and not by
    // reading it. The keys answer every question first: image A, bars, no title.
    session_run run(chart_item + "t.csv\rab\r" + leave_program,
                    {{"t.csv", fruit}, {"/opt/tavrel/tavrel.cfg", "Braille=/dev/zero\r\n"}});
    EXPECT_EQ(run.io.report_from("No braille table"),
              (lines{"No braille table can be made of /dev/zero.", "it is not an ordinary file.",
                     "Skipping image operation."}));
    EXPECT_EQ(max_dot(run.image_a()), 0);
}

}  // namespace
}  // namespace tg
