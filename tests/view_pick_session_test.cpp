// Places picked in the braille view: "v" at a question for a column and row or for a cell line
// and cell opens the view of the image at the cell last chosen, ENTER there answers both, and
// ESCAPE asks the question again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/program.h"
#include "draw/braille_label_command.h"
#include "tests/command_fixture.h"
#include "tests/dot_pictures.h"
#include "tests/program_session.h"
#include "tests/session_keys.h"
#include "tests/test_platform.h"

namespace tg {
namespace {

using lines = std::vector<std::string>;

std::vector<int> joined(const std::vector<std::vector<int>>& parts) {
    std::vector<int> keys;
    for (const std::vector<int>& part : parts) keys.insert(keys.end(), part.begin(), part.end());
    return keys;
}

TEST(ViewPick, ALineFromTwoCellsChosenInTheView) {
    // From: cell 3 of line 2, whose first dot is column 5, row 4. To: the view opens there
    // again, and one cell to the right is column 7.
    test_platform io{joined({keys_of("76a1v\r"),
                             {key_right_arrow, key_right_arrow, key_down_arrow, key_enter},
                             keys_of("v\r"),
                             {key_right_arrow, key_enter},
                             keys_of("s" + leave_program)})};
    const auto state = run_session(io);
    EXPECT_EQ(io.report_lines, (lines{"Drew 3 dots.", "Image operation complete."}));
    EXPECT_EQ(picture_of(*state->image_slots[slot_a], 0, 0, 8, 5), (dot_picture{
                                                                       "........",
                                                                       "........",
                                                                       "........",
                                                                       "....###.",
                                                                       "........",
                                                                   }));
    ASSERT_EQ(io.views.size(), 6u);
    EXPECT_EQ(io.views[0].screen.rows[24],
              " Line 1 of 42, cell 1 of 63. ENTER chooses this cell, ESCAPE leaves.");
    // The second view starts at the cell chosen in the first.
    EXPECT_EQ(io.views[4].screen.rows[24],
              " Line 2 of 42, cell 3 of 63. ENTER chooses this cell, ESCAPE leaves.");
    EXPECT_EQ(io.view_ends.size(), 2u);
    // After the view the style is asked: both numbers of each dot came from it.
    EXPECT_EQ(prompt_at_key(io, static_cast<int>(io.keys_read()) - 3),
              " Line style? (S solid, D dashed, O dotted):");
}

TEST(ViewPick, EscapeInTheViewAsksTheQuestionAgain) {
    test_platform io{joined({keys_of("76a3v\r"),
                             {key_down_arrow, key_escape},
                             keys_of("10\r10\r3\r3\rs" + leave_program)})};
    const auto state = run_session(io);
    EXPECT_EQ(prompt_at_key(io, 8), " Centre column (1 to 126):");
    EXPECT_EQ(io.report_lines.back(), "Image operation complete.");
    EXPECT_EQ(get_dot(*state->image_slots[slot_a], 12, 9), 1);
}

TEST(ViewPick, ALabelAtTheCellChosenInTheViewEchoedAsTyped) {
    command_fixture run{joined(
        {keys_of("aicat\rv\r"), {key_right_arrow, key_right_arrow, key_down_arrow, key_enter}})};
    std::string table = "en-ueb-g1.ctb";
    braille_label_command(run.ui, table);
    EXPECT_EQ(run.io.report_lines,
              (lines{"Label placed in cell line 2, cells 3 to 5.", "Image operation complete."}));
    EXPECT_EQ(run.io.screen().row_text(25),
              prompt_row(" Cell line and cell for the label (ENTER lists the free places): 2 3"));
    EXPECT_EQ(picture_of(run.image_a(), 0, 3, 12, 3), (dot_picture{
                                                          "....###..#..",
                                                          "........##..",
                                                          "........#...",
                                                      }));
}

TEST(ViewPick, ABlockLetterTextWrittenFromTheCellChosenInTheView) {
    // Insert, then v: cell 6 of line 3, whose first dot is column 11, row 7. ESCAPE in the view
    // first shows the list again.
    test_platform io{joined({keys_of("25aiv"),
                             {key_escape},
                             keys_of("v"),
                             {key_down_arrow, key_down_arrow, key_right_arrow, key_right_arrow,
                              key_right_arrow, key_right_arrow, key_right_arrow, key_enter},
                             keys_of("HI\rq25arq" + leave_program)})};
    run_program(io);
    EXPECT_EQ(io.report_from("Row 7, Dot 11, Length 16."),
              (lines{
                  "Row 7, Dot 11, Length 16.",
                  "This may take some time.",
                  // Row 1 has room for one box before the letters' rows begin.
                  "There are 117 blank text areas in this image.",
                  "Move through the list by pressing SPACE or BACKSPACE.",
                  "#1 of 117: Row 1, Dot 1, Length 1.",
                  "Image operation complete.",
                  "This may take some time.",
                  "There is 1 block letter text area in this image.",
                  "#1 of 1: Row 7, Dot 11, Length 2, [HI]",
                  "Image operation complete.",
              }));
    EXPECT_EQ(io.view_ends.size(), 2u);
    // The list was shown again after ESCAPE in the view.
    EXPECT_EQ(io.report_lines[4], "This may take some time.");
}

}  // namespace
}  // namespace tg
