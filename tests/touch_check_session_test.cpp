// Whole sessions of the check for what fingers cannot read (pictures menu, item 4): the
// findings in the Report Panel, the removal question, the dots it takes away and its undo.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/dot_pictures.h"
#include "tests/image_builders.h"
#include "tests/program_session.h"
#include "tests/session_keys.h"

namespace tg {
namespace {

using lines = std::vector<std::string>;

// Create item 3: the TAV file into slot A.
const std::string load_a = "13apicture.tav\r";
const std::string check_a = "744a";
const std::string undo = "72";

// 126 x 126: a stray dot at column 6, row 8, a speck of 2 at columns 21 to 22, row 8, and a
// line of 4 at columns 31 to 34, row 8, which stays.
const std::string loose_picture = tav_fixture(
    126, 126, 5, 7,
    {{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1}});

TEST(TouchCheckSession, TheFindingsAreListedAndTheLooseDotsRemovedAsOneChange) {
    session_run run(load_a + check_a + "y" + undo + leave_program,
                    {{"picture.tav", loose_picture}});
    EXPECT_EQ(run.io.report_from("Stray dot at column 6, row 8."),
              (lines{
                  "Stray dot at column 6, row 8.",
                  "Speck of 2 dots at column 21, row 8.",
                  "2 findings.",
                  "Removed 3 dots.",
                  "Image operation complete.",
                  "Undone: Check a Tavrel Image for what fingers cannot read (BW), image A.",
                  "1 more change can be undone.",
              }));
    const std::size_t question_key = load_a.size() + check_a.size();
    EXPECT_EQ(prompt_at_key(run.io, question_key), " Remove the stray dots and specks? (Y/N):");
    EXPECT_EQ(picture_of(run.image_a(), 5, 7, 30, 1),
              (dot_picture{"#..............##.........####"}));
}

TEST(TouchCheckSession, YesTakesExactlyTheLooseDotsAndNoLeavesThem) {
    struct test_case {
        std::string answer;
        std::string picture;
        lines report;
        dot_picture row;
    };
    const test_case cases[] = {
        {"y",
         loose_picture,
         {"Removed 3 dots.", "Image operation complete."},
         {"..........................####"}},
        {"n", loose_picture, {"Image operation complete."}, {"#..............##.........####"}},
        {"\x1b", loose_picture, {"Image operation complete."}, {"#..............##.........####"}},
        {"y",
         tav_fixture(126, 126, 1, 1, 5, 7, "\x01"),
         {"Removed 1 dot.", "Image operation complete."},
         {".............................."}},
    };
    for (const test_case& c : cases) {
        SCOPED_TRACE(c.report[0]);
        session_run run(load_a + check_a + c.answer + leave_program, {{"picture.tav", c.picture}});
        lines report = run.io.report_lines;
        report.erase(report.begin(), report.end() - static_cast<long>(c.report.size()));
        EXPECT_EQ(report, c.report);
        EXPECT_EQ(picture_of(run.image_a(), 5, 7, 30, 1), c.row);
    }
}

TEST(TouchCheckSession, NothingToRemoveAsksNothing) {
    // A line of 4 dots is no speck.
    session_run run(load_a + check_a + leave_program,
                    {{"picture.tav", tav_fixture(126, 126, 4, 1, 5, 7, "\x01\x01\x01\x01")}});
    EXPECT_EQ(run.io.report_from("Nothing found that fingers cannot read."),
              (lines{"Nothing found that fingers cannot read.", "Image operation complete."}));
    EXPECT_EQ(grid_dots(run.image_a()), 4);
}

TEST(TouchCheckSession, NoImageOrAGrayOneIsRefused) {
    session_run none(check_a.substr(0, 3) + "z" + leave_program, {});
    EXPECT_EQ(none.io.report_lines, (lines{"Skipping image operation."}));
    session_run gray(load_a + check_a + leave_program,
                     {{"picture.tav", tav_fixture(126, 126, 2, 1, 5, 7, "\x01\x02")}});
    EXPECT_EQ(
        gray.io.report_from("Cannot check a gray scale image."),
        (lines{"Cannot check a gray scale image.", "Make a black and white copy and try again."}));
}

}  // namespace
}  // namespace tg
