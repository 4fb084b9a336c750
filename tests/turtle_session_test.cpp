// Whole sessions of the turtle-track item of the Change menu: drawing with the turtle, then
// listing and deleting what was drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/program.h"
#include "draw/turtle_command.h"
#include "tests/command_fixture.h"
#include "tests/session_keys.h"
#include "tests/test_platform.h"

namespace tg {
namespace {

using lines = std::vector<std::string>;

// Level 1 "2", Change item "6", image A, Create.
const std::string create_in_a = "26ac";

// The lines from the first scan of the edit on.
lines edit_lines(const test_platform& io) {
    // The search stops at the first such line, so after a deletion, which scans again, the result
    // still starts at the scan before it. Without any scan it is the whole report.
    return io.report_from("This may take some time.");
}

TEST(TurtleSession, LoweringAndLiftingThePenLeavesOneMark) {
    // Keys 0 to 3 choose the item, the image and Create; keys 4 and 5 lower and lift the pen
    // without a move, key 6 leaves the turtle and key 7 leaves the list.
    test_platform io{create_in_a + "ll" + "q" + "\x1b" + leave_program};
    run_program(io);
    // The whole report is compared, so a line too many fails as well. A warning about unsaved
    // changes does not disturb it, because test_platform keeps that apart. The parentheses around
    // the list stop the macro from splitting its arguments at the commas.
    EXPECT_EQ(io.report_lines, (lines{
                                   "The turtle is in row 1, column 1, with a lifted pen.",
                                   "The turtle is in row 1, column 1, with a lowered pen.",
                                   "The turtle is in row 1, column 1, with a lifted pen.",
                                   "This may take some time.",
                                   "There is 1 turtle track in this image.",
                                   "#1 of 1: Mark in row 1, dot 1.",
                                   "Image operation complete.",
                               }));
    // A copy is taken before its key acts, so the screen at key 3 shows the question that "c"
    // answers.
    EXPECT_EQ(io.screen_at_key(3).row_text(25),
              prompt_row(" Create or Edit turtle tracks? (C/E): "));
    EXPECT_EQ(io.screen_at_key(4).row_text(25),
              prompt_row(" Lower the pen or Move the turtle? (L/M): "));
    // The first "l" lowered the pen, so the same key now stands under a question that offers to
    // lift it.
    EXPECT_EQ(io.screen_at_key(5).row_text(25),
              prompt_row(" Lift the pen or Move the turtle? (L/M): "));
    EXPECT_EQ(io.screen_at_key(7).row_text(25), prompt_row(" Press D to Delete this item: "));
}

TEST(TurtleSession, MovingRightByFourDrawsFiveDotsInRowTwo) {
    // With the pen up, the turtle goes from column 1 to 3 and from row 1 to 2. Lowered there, it
    // moves 4 to column 7 and marks both ends: dots 3 to 7 are five dots. "5a" then adds the lines
    // on the region, which confirm the drawing apart from the track list.
    test_platform io{create_in_a + "mr2\r" + "md1\r" + "l" + "mr4\r" + "q" + "\x1b" + "5a" +
                     leave_program};
    run_program(io);
    // The margins follow from the 126 x 126 page: 3 - 1 = 2 on the left, 126 - 7 = 119 on the
    // right, 2 - 1 = 1 above and 126 - 2 = 124 below. Five of 15876 dots are 0.03%, shown as 0.0%.
    EXPECT_EQ(io.report_from("The turtle is in row 2, column 3, with a lowered pen."),
              (lines{
                  "The turtle is in row 2, column 3, with a lowered pen.",
                  "The turtle is in row 2, column 7, with a lowered pen.",
                  "This may take some time.",
                  "There is 1 turtle track in this image.",
                  "#1 of 1: Track in row 2, from dot 3 to dot 7.",
                  "Image operation complete.",
                  "The display space is 126 dots wide by 126 dots high.",
                  "The image is in a region 5 dots wide by 1 dots high.",
                  "It extends from columns 3 to 7, and from rows 2 to 2.",
                  "Left margin 2, right margin 119, top margin 1, bottom margin 124.",
                  "The region is 0.0% of the display with density 100.0%.",
                  "This black and white image is printer ready.",
              }));
    // Key 4 is the "m" of "mr2\r", so key 5 answers the direction question and key 6 is the first
    // digit of the distance.
    EXPECT_EQ(io.screen_at_key(5).row_text(25),
              prompt_row(" Move turtle Left, Right, Up, or Down? (L/R/U/D): "));
    EXPECT_EQ(io.screen_at_key(6).row_text(25), prompt_row(" Enter the dot distance to move: "));
}

TEST(TurtleSession, AMoveLeftStopsAtColumnOne) {
    // From column 3 a move of 10 to the left would end at column -7. The turtle stops at column 1
    // instead, and the track covers dots 1 to 3. The pen is still down when "q" ends the drawing.
    test_platform io{create_in_a + "mr2\r" + "l" + "ml10\r" + "q" + "\x1b" + leave_program};
    run_program(io);
    EXPECT_EQ(io.report_from("The turtle is in row 1, column 3, with a lowered pen."),
              (lines{
                  "The turtle is in row 1, column 3, with a lowered pen.",
                  "The turtle is in row 1, column 1, with a lowered pen.",
                  "This may take some time.",
                  "There is 1 turtle track in this image.",
                  "#1 of 1: Track in row 1, from dot 1 to dot 3.",
                  "Image operation complete.",
              }));
}

TEST(TurtleSession, DeletingEitherArmOfAnLLeavesTheOtherWhole) {
    // The turtle goes to column 6, row 3 with the pen up, then draws down to row 9 and right to
    // column 13. The arms have 7 and 8 dots and share the corner in row 9, column 6. The first
    // operand is a std::string because two literals cannot be added.
    const std::string draw_l = std::string("mr5\r") + "md2\r" + "l" + "md6\r" + "mr7\r" + "l" + "q";
    struct arm_case {
        const char* name;
        std::string keys;
        lines after;
    };
    // The column is listed first, so "d" alone deletes it, and a SPACE before it moves on to the
    // row. The shares of the page round differently: 8 of 15876 dots give 0.1%, 7 give 0.0%.
    const std::vector<arm_case> cases{
        {"the column",
         "d",
         {"There is 1 turtle track in this image.",
          "#1 of 1: Track in row 9, from dot 6 to dot 13.", "Image operation complete.",
          "The display space is 126 dots wide by 126 dots high.",
          "The image is in a region 8 dots wide by 1 dots high.",
          "It extends from columns 6 to 13, and from rows 9 to 9.",
          "Left margin 5, right margin 113, top margin 8, bottom margin 117.",
          "The region is 0.1% of the display with density 100.0%."}},
        {"the row",
         " d",
         {"There is 1 turtle track in this image.",
          "#1 of 1: Track in column 6, from dot 3 to dot 9.", "Image operation complete.",
          "The display space is 126 dots wide by 126 dots high.",
          "The image is in a region 1 dots wide by 7 dots high.",
          "It extends from columns 6 to 6, and from rows 3 to 9.",
          "Left margin 5, right margin 120, top margin 2, bottom margin 117.",
          "The region is 0.0% of the display with density 100.0%."}},
    };
    for (const arm_case& c : cases) {
        SCOPED_TRACE(c.name);
        test_platform io{create_in_a + draw_l + c.keys + "\x1b" + "5a" + leave_program};
        run_program(io);
        lines seen = edit_lines(io);
        // The range built next needs at least four lines; a shorter report would put its end past
        // the end of the vector. ASSERT_GE ends the whole test here, not just this case.
        ASSERT_GE(seen.size(), 4u);
        EXPECT_EQ(lines(seen.begin(), seen.begin() + 4),
                  (lines{"This may take some time.", "There are 2 turtle tracks in this image.",
                         "Move through the list by pressing SPACE or BACKSPACE.",
                         "#1 of 2: Track in column 6, from dot 3 to dot 9."}));
        // The track left is whole, corner dot included: every dot of its region is raised.
        lines after = io.report_from(c.after.front());
        // The report can go on after the expected lines, so it is cut to their number. Taking the
        // smaller size keeps a short report from being padded with empty strings.
        after.resize(std::min(after.size(), c.after.size()));
        EXPECT_EQ(after, c.after);
    }
}

// The tracks cross in row 5, column 6. Were that dot deleted with the row, the column would fall
// apart into dots 2 to 4 and 6 to 8 and the second list would differ.
TEST(TurtleSession, APlusKeepsItsCrossingWhenTheRowIsDeleted) {
    // A row 5 from column 3 to 9, a column 6 from row 2 to 8, and a mark at column 1, row 11.
    test_platform io{create_in_a + "mr2\r" + "md4\r" + "l" + "mr6\r" + "l" +  // the row
                     "ml3\r" + "mu3\r" + "l" + "md6\r" + "l" +                // the column
                     "ml5\r" + "md3\r" + "ll" + "q" +                         // the mark
                     " >< d" + "\x1b" + leave_program};
    // In the list, SPACE goes to item 2, ">" to item 3, "<" back to item 1 and SPACE to item 2
    // again, the row, which "d" deletes. The items in the expected report follow this path.
    run_program(io);
    EXPECT_EQ(edit_lines(io), (lines{
                                  "This may take some time.",
                                  "There are 3 turtle tracks in this image.",
                                  "Move through the list by pressing SPACE or BACKSPACE.",
                                  "#1 of 3: Track in column 6, from dot 2 to dot 8.",
                                  "#2 of 3: Track in row 5, from dot 3 to dot 9.",
                                  "#3 of 3: Mark in column 1, dot 11.",
                                  "#1 of 3: Track in column 6, from dot 2 to dot 8.",
                                  "#2 of 3: Track in row 5, from dot 3 to dot 9.",
                                  // No line about moving after a deletion.
                                  "This may take some time.",
                                  "There are 2 turtle tracks in this image.",
                                  "#1 of 2: Track in column 6, from dot 2 to dot 8.",
                                  "Image operation complete.",
                              }));
}

TEST(TurtleSession, ADotBesideTheMiddleOfAColumnIsNotListed) {
    // The column runs from row 2 to row 8 in column 6. The pen is then lifted, and 3 up and 1 to
    // the left bring the turtle to row 5, column 5, where "ll" sets a single dot.
    test_platform io{create_in_a + "mr5\r" + "md1\r" + "l" + "md6\r" + "l" +  // the column
                     "mu3\r" + "ml1\r" + "ll" + "q" +                         // the dot beside it
                     "\x1b" + "5a" + leave_program};
    run_program(io);
    // The region lines prove that the unlisted dot was drawn: columns 5 to 6 by rows 2 to 8 hold
    // 14 dots, and the 7 of the column plus this one are 8, or 57.1%. Without it the region would
    // be one dot wide with density 100.0%.
    EXPECT_EQ(io.report_from("This may take some time."),
              (lines{
                  "This may take some time.",
                  "There is 1 turtle track in this image.",
                  "#1 of 1: Track in column 6, from dot 2 to dot 8.",
                  "Image operation complete.",
                  "The display space is 126 dots wide by 126 dots high.",
                  "The image is in a region 2 dots wide by 7 dots high.",
                  "It extends from columns 5 to 6, and from rows 2 to 8.",
                  "Left margin 4, right margin 120, top margin 1, bottom margin 118.",
                  "The region is 0.1% of the display with density 57.1%.",
                  "This black and white image is printer ready.",
              }));
}

TEST(TurtleSession, OtherKeysAreExplainedOrIgnored) {
    // "x" at the pen question explains the turtle; "x" at the direction question and a
    // negative distance leave_program it where it is.
    test_platform io{create_in_a + "x" + "mx" + "mr-3\r" + "\x1b" + "\x1b" + leave_program};
    run_program(io);
    // The five lines of explanation answer the first "x". The three position lines after them
    // belong to "x", "mx" and "mr-3", and as the pen was never lowered, the scan finds 0 tracks.
    EXPECT_EQ(io.report_lines, (lines{
                                   "The turtle is in row 1, column 1, with a lifted pen.",
                                   "The display space contains a turtle carrying a pen.",
                                   "Lowering the pen makes a mark where the turtle is.",
                                   "Moving the turtle with its pen lowered leaves a turtle track.",
                                   "Moving the turtle with its pen lifted leaves no track.",
                                   "The turtle can only move left or right and up or down.",
                                   "The turtle is in row 1, column 1, with a lifted pen.",
                                   "The turtle is in row 1, column 1, with a lifted pen.",
                                   "The turtle is in row 1, column 1, with a lifted pen.",
                                   "This may take some time.",
                                   "There are 0 turtle tracks in this image.",
                                   "Image operation complete.",
                               }));
}

TEST(TurtleSession, QuittingTheTurtleTakesEitherCaseAtBothQuestions) {
    // The first three entries answer the pen question; the other three first press "m" and so quit
    // at the direction question.
    for (const std::string keys : {"Q", "q", "\x1b", "mQ", "mq", "m\x1b"}) {
        SCOPED_TRACE(keys);
        // The "l" before the keys marks row 1, column 1, so there is a track to list, and the "Q"
        // after them leaves that list.
        test_platform io{create_in_a + "l" + keys + "Q" + leave_program};
        run_program(io);
        EXPECT_EQ(io.report_from("There is 1 turtle track in this image."),
                  (lines{"There is 1 turtle track in this image.", "#1 of 1: Mark in row 1, dot 1.",
                         "Image operation complete."}));
    }
}

TEST(TurtleSession, EditAloneWalksTheListAndExplainsOtherKeys) {
    // Two marks, at column 1, row 1 and at column 3, row 3.
    const std::string two_marks = std::string("ll") + "mr2\r" + "md2\r" + "ll" + "q" + "\x1b";
    // The first visit draws and lists the marks; "26a" opens the item again on the same image.
    // There "z" is no answer to Create or Edit, "E" starts the scan, "x" is no key of the list,
    // and BACKSPACE is pressed on the first item.
    test_platform io{create_in_a + two_marks + "26a" + "z" + "E" + "x" + "\b" + leave_program};
    run_program(io);
    // The first visit answered "c" at once, so this line marks the start of the second visit and
    // leaves out the drawing. Item 2 is not shown: BACKSPACE on item 1 does not wrap round to the
    // end.
    EXPECT_EQ(io.report_from("Press C to Create new turtle tracks in the display."),
              (lines{
                  "Press C to Create new turtle tracks in the display.",
                  "Press E to Examine and Edit existing turtle tracks.",
                  "This may take some time.",
                  "There are 2 turtle tracks in this image.",
                  "Move through the list by pressing SPACE or BACKSPACE.",
                  "#1 of 2: Mark in row 1, dot 1.",
                  "Press SPACE or BACKSPACE to move through the list.",
                  "Press < or > for the first or the last item.",
                  "Press ESCAPE or Q to Quit.",
                  "#1 of 2: Mark in row 1, dot 1.",
                  "Image operation complete.",
              }));
}

TEST(TurtleSession, AGrayImageIsRefusedAndEscapeSkips) {
    command_fixture run{"c"};
    // The record is filled before the command runs, and it is a reference, so the check of the dot
    // afterwards reads the image that the command was given.
    tavrel& gray = run.records[slot_c];
    gray.width = 10;
    gray.height = 10;
    set_dot(gray, 1, 1, 7);
    turtle_tracks_command(run.ui);
    // The one key read is the "c" that names the image: the refusal comes before the Create or
    // Edit question, and the dot keeps its value 7.
    EXPECT_EQ(run.io.keys_read(), 1u);
    EXPECT_EQ(get_dot(gray, 1, 1), 7);
    EXPECT_EQ(run.io.report_lines, (lines{"Turtle tracks not allowed in a gray scale image.",
                                          "Skipping image operation."}));

    // Here image A is accepted and ESCAPE answers the Create or Edit question. The single expected
    // line shows that no scan was started.
    test_platform escapes{"26a\x1b" + leave_program};
    run_program(escapes);
    EXPECT_EQ(escapes.report_lines, lines{"Skipping image operation."});
}

}  // namespace
}  // namespace tg
