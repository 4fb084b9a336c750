// Whole sessions of the drawing menu, item 6 of the View menu: the image question, the level-3
// menu, every question of the tools, what they draw and what reaches the embosser.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/program.h"
#include "draw/drawing_command.h"
#include "tests/command_fixture.h"
#include "tests/dot_pictures.h"
#include "tests/program_session.h"
#include "tests/session_keys.h"
#include "tests/test_platform.h"

namespace tg {
namespace {

using lines = std::vector<std::string>;

// Level 1 "7", View item "6", image A: the drawing menu is next.
const std::string draw_in_a = "76a";

// The Menu Panel's rows as text, without the blanks after them.
lines menu_rows(const screen_copy& screen) {
    lines rows;
    for (int row = 6; row <= 13; ++row) {
        std::string text = screen.text(row, 2, 78);
        // On a row of nothing but blanks the search gives npos, and npos + 1 wraps to 0, so the
        // whole text is erased.
        text.erase(text.find_last_not_of(' ') + 1);
        // Blank rows are dropped, so element 0 is the first row with text, wherever it stands in
        // the panel.
        if (!text.empty()) rows.push_back(text);
    }
    return rows;
}

// Items keep the blank before their number, since menu_rows trims at the right end only.
const lines drawing_menu{
    "* Menu Level 3. Select from:",
    " 1. Draw a line between two dots.",
    " 2. Draw a box.",
    " 3. Draw a circle or an oval.",
    " 4. Draw an arrow.",
    " 5. Fill a closed area with a texture.",
};

// Keys count from 0: the image letter is key 2, "9" is key 3, the leaving key is key 4, and key 5
// is the first of leave_program, read at level 1 again.
TEST(DrawingSession, TheMenuIsShownAndLeftLikeTheOthers) {
    for (const char* leave : {"\x1b", "q", "X"}) {
        SCOPED_TRACE(leave);
        test_platform io{draw_in_a + "9" + leave + leave_program};
        run_session(io);
        EXPECT_EQ(prompt_at_key(io, 2), " Which image? (A/B/C):");
        EXPECT_EQ(menu_rows(io.screen_at_key(3)), drawing_menu);
        EXPECT_EQ(prompt_at_key(io, 3), " Enter your selection:");
        // An unknown key: the message and the same menu again.
        EXPECT_EQ(menu_rows(io.screen_at_key(4)), drawing_menu);
        EXPECT_EQ(io.screen_at_key(4).text(15, 2, 23), "Unrecognized selection.");
        EXPECT_EQ(menu_rows(io.screen_at_key(5))[0], "* Menu Level 1. Select from the following:");
        // Leaving the menu reports nothing; the one line comes from the "9".
        EXPECT_EQ(io.report_lines, lines{"Unrecognized selection."});
    }
}

TEST(DrawingSession, NoImageOrAGrayImageIsSkipped) {
    // "d" names no image, so key 3 already belongs to leave_program.
    test_platform none{"76d" + leave_program};
    run_session(none);
    EXPECT_EQ(none.report_lines, lines{"Skipping image operation."});
    // Back at level 1 at once, without the drawing menu.
    EXPECT_EQ(menu_rows(none.screen_at_key(3))[0], "* Menu Level 1. Select from the following:");

    // The image question is called directly here, because the gray dot has to be in image B before
    // "b" answers it.
    command_fixture gray{"b"};
    // A single dot of value 2 is enough to make the image count as gray; the drawing tools raise
    // dots with value 1.
    set_dot(gray.records[slot_b], 3, 3, 2);
    EXPECT_EQ(ask_drawing_image(gray.ui), nullptr);
    EXPECT_EQ(gray.io.report_lines,
              (lines{"Drawing not allowed in a gray scale image.", "Skipping image operation."}));
}

// Each number takes its digits and a RETURN, so with one-digit answers the prompts change at keys
// 4, 6, 8 and 10; the style at key 12 is a single key without RETURN.
TEST(DrawingSession, ALineAsksEachNumberOnItsOwnAndDrawsItsDots) {
    test_platform io{draw_in_a + "1" + "3\r2\r8\r4\r" + "s" + leave_program};
    const auto state = run_session(io);
    EXPECT_EQ(prompt_at_key(io, 4), " From column (1 to 126):");
    EXPECT_EQ(prompt_at_key(io, 6), " From row (1 to 126):");
    EXPECT_EQ(prompt_at_key(io, 8), " To column (1 to 126):");
    EXPECT_EQ(prompt_at_key(io, 10), " To row (1 to 126):");
    EXPECT_EQ(prompt_at_key(io, 12), " Line style? (S solid, D dashed, O dotted):");
    EXPECT_EQ(menu_rows(io.screen_at_key(13))[0], "* Menu Level 1. Select from the following:");
    EXPECT_EQ(io.report_lines, (lines{"Drew 6 dots.", "Image operation complete."}));
    // Questions count from 1 and pictures from 0: column 3, row 2 to column 8, row 4 shows as x 2
    // to 7 and y 1 to 3. The line has one dot in each of its 6 columns.
    EXPECT_EQ(value_rows(*state->image_slots[slot_a], 0, 0, 9, 5),
              (lines{".........", "..11.....", "....11...", "......11.", "........."}));
}

TEST(DrawingSession, AnAnswerOutsideTheImageSkipsAtOnceAndDrawsNothing) {
    struct skip_case {
        const char* name;
        // The tool's key and the answers before the one that is refused.
        std::string before;
        // Includes the RETURN where the question needs one; its length is used below to find the
        // key at which the question was showing.
        std::string refused;
        const char* prompt;
    };
    // Values just past either end are tried, such as 0 and 127 for a position or 0 and 181 for a
    // radius. 70000 is refused although it is cut to 16 bits: 70000 - 65536 = 4464, still above
    // 126.
    const std::vector<skip_case> cases{
        {"line, from column 0", "1", "0\r", " From column (1 to 126):"},
        {"line, from column 127", "1", "127\r", " From column (1 to 126):"},
        {"line, from row 127",
         "1"
         "5\r",
         "127\r", " From row (1 to 126):"},
        {"line, to column empty",
         "1"
         "5\r5\r",
         "\r", " To column (1 to 126):"},
        {"line, to row -1",
         "1"
         "5\r5\r6\r",
         "-1\r", " To row (1 to 126):"},
        {"line, to row 70000 keeps its low 16 bits",
         "1"
         "5\r5\r6\r",
         "70000\r", " To row (1 to 126):"},
        {"line, ESCAPE at the style",
         "1"
         "5\r5\r6\r6\r",
         "\x1b", " Line style? (S solid, D dashed, O dotted):"},
        {"box, ESCAPE typed as the from row",
         "2"
         "5\r",
         "\x1b\r", " From row (1 to 126):"},
        {"arrow, to column 200",
         "4"
         "5\r5\r",
         "200\r", " To column (1 to 126):"},
        {"circle, centre column 0", "3", "0\r", " Centre column (1 to 126):"},
        {"circle, centre row 127",
         "3"
         "5\r",
         "127\r", " Centre row (1 to 126):"},
        {"circle, radius across 181",
         "3"
         "5\r5\r",
         "181\r", " Radius across (1 to 180):"},
        {"circle, radius down 0",
         "3"
         "5\r5\r3\r",
         "0\r", " Radius down (1 to 180):"},
        {"circle, ESCAPE at the style",
         "3"
         "5\r5\r3\r3\r",
         "\x1b", " Line style? (S solid, D dashed, O dotted):"},
        {"fill, column 127", "5", "127\r", " Column of a dot inside the area (1 to 126):"},
        {"fill, row 0",
         "5"
         "5\r",
         "0\r", " Row of a dot inside the area (1 to 126):"},
    };
    for (const skip_case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string keys = draw_in_a + c.before + c.refused;
        test_platform io{keys + leave_program};
        const auto state = run_session(io);
        // The first key of the refused answer: for "76a" + "1" + "0\r" that is 6 - 2 = key 4.
        EXPECT_EQ(prompt_at_key(io, keys.size() - c.refused.size()), c.prompt);
        EXPECT_EQ(io.report_lines, lines{"Skipping image operation."});
        // The image starts blank, so a largest value of 0 proves that the answers accepted before
        // the refusal left no dots behind.
        EXPECT_EQ(max_dot(*state->image_slots[slot_a]), 0);
        // The next key after the refused answer must already be read at level 1; a further
        // question would have taken it instead.
        EXPECT_EQ(menu_rows(io.screen_at_key(keys.size()))[0],
                  "* Menu Level 1. Select from the following:");
    }
}

TEST(DrawingSession, OtherKeysAtTheStyleRingTheBellAndAskAgain) {
    test_platform io{draw_in_a + "1" + "1\r1\r10\r1\r" + "x?D" + leave_program};
    const auto state = run_session(io);
    // A bell is noted with the number of keys read so far: "x" is key 13 and rings at 14, "?" is
    // key 14 and rings at 15.
    EXPECT_EQ(io.bells, (std::vector<std::size_t>{14, 15}));
    EXPECT_EQ(prompt_at_key(io, 15), " Line style? (S solid, D dashed, O dotted):");
    EXPECT_EQ(io.report_lines, (lines{"Drew 8 dots.", "Image operation complete."}));
    // Dashes are 4 dots raised and 2 left out, so 10 columns give 4 + 4 = 8 dots. The capital "D"
    // works like the small letter.
    EXPECT_EQ(value_rows(*state->image_slots[slot_a], 0, 0, 11, 2),
              (lines{"1111..1111.", "..........."}));
}

TEST(DrawingSession, EachDrawingIsOneChangeForUndoAndASkippedOneIsNone) {
    // A line is drawn, a box is refused at row 0, then undo is chosen twice with "72".
    test_platform io{draw_in_a + "1" + "1\r1\r10\r1\r" + "s" + draw_in_a + "2" + "1\r0\r" + "72" +
                     "72" + leave_program};
    const auto state = run_session(io);
    // The first undo names the line, not the skipped box, and adds that nothing more is left; the
    // second finds no change at all.
    EXPECT_EQ(io.report_lines,
              (lines{"Drew 10 dots.", "Image operation complete.", "Skipping image operation.",
                     "Undone: Draw a line between two dots, image A.",
                     "No more changes can be undone.", "There is no change to undo."}));
    EXPECT_EQ(max_dot(*state->image_slots[slot_a]), 0);
}

TEST(DrawingSession, OnlyTheDotsNewlyRaisedAreCounted) {
    test_platform io{draw_in_a + "2" + "1\r1\r5\r5\r" + "s" + draw_in_a + "1" + "1\r3\r7\r3\r" +
                     "o" + leave_program};
    const auto state = run_session(io);
    // The box outline has 4 * 5 - 4 = 16 dots. The dotted line raises columns 1, 3, 5 and 7 of row
    // 3, but 1 and 5 are already on the box, so 2 are new.
    EXPECT_EQ(io.report_lines, (lines{"Drew 16 dots.", "Image operation complete.", "Drew 2 dots.",
                                      "Image operation complete."}));
    EXPECT_EQ(value_rows(*state->image_slots[slot_a], 0, 0, 8, 6),
              (lines{"11111...", "1...1...", "1.1.1.1.", "1...1...", "11111...", "........"}));
}

TEST(DrawingSession, CirclesLeaveOutWhatFallsOutsideTheImage) {
    test_platform io{
        "76b"
        "3"
        "1\r1\r2\r2\r"
        "s" +
        leave_program};
    const auto state = run_session(io);
    EXPECT_EQ(prompt_at_key(io, 4), " Centre column (1 to 126):");
    EXPECT_EQ(prompt_at_key(io, 8), " Radius across (1 to 180):");
    EXPECT_EQ(prompt_at_key(io, 10), " Radius down (1 to 180):");
    EXPECT_EQ(io.report_lines, (lines{"Drew 4 dots.", "Image operation complete."}));
    // With the centre on the corner dot and both radii 2, just the lower right quarter of the
    // circle lies inside the image: 4 dots. The rest is neither drawn nor counted.
    EXPECT_EQ(value_rows(*state->image_slots[slot_b], 0, 0, 4, 4),
              (lines{"..1.", "..1.", "11..", "...."}));
}

TEST(DrawingSession, AFillOpenToTheEdgeIsToldAndStillFilled) {
    test_platform io{draw_in_a + "5" + "5\r5\r" + "xs" + leave_program};
    const auto state = run_session(io);
    EXPECT_EQ(prompt_at_key(io, 4), " Column of a dot inside the area (1 to 126):");
    EXPECT_EQ(prompt_at_key(io, 6), " Row of a dot inside the area (1 to 126):");
    EXPECT_EQ(prompt_at_key(io, 8), " Texture? (S solid, D dots, L lines across, G grid):");
    // The warning is on the screen while the texture is still being asked, so the user can press
    // ESCAPE instead of filling.
    EXPECT_EQ(io.screen_at_key(8).text(15, 2, 43), "This area is open to the edge of the image.");
    EXPECT_EQ(io.bells, std::vector<std::size_t>{9});
    // The solid texture stays one dot away from the edge of the image: 126 - 2 = 124 on each side,
    // and 124 * 124 = 15376.
    EXPECT_EQ(io.report_lines, (lines{"This area is open to the edge of the image.",
                                      "Drew 15376 dots.", "Image operation complete."}));
    const tavrel& image = *state->image_slots[slot_a];
    EXPECT_EQ(value_rows(image, 0, 0, 3, 3), (lines{"...", ".11", ".11"}));
    EXPECT_EQ(value_rows(image, 123, 123, 3, 3), (lines{"11.", "11.", "..."}));
}

TEST(DrawingSession, ARaisedStartingDotChangesNothing) {
    test_platform io{draw_in_a + "1" + "1\r1\r10\r1\r" + "s" + draw_in_a + "5" + "4\r1\r" +
                     leave_program};
    const auto state = run_session(io);
    // Nothing follows this message: no texture question, which would have taken a key of
    // leave_program, and no "Skipping" line.
    EXPECT_EQ(io.report_from("That dot is raised: it is not inside an area."),
              lines{"That dot is raised: it is not inside an area."});
    EXPECT_EQ(io.report_lines.size(), 3u);
    EXPECT_EQ(value_rows(*state->image_slots[slot_a], 0, 0, 11, 2),
              (lines{"1111111111.", "..........."}));
}

TEST(DrawingSession, ATriangleOfThreeLinesIsEmbossed) {
    test_platform io{draw_in_a + "1" + "1\r1\r10\r1\r" + "s" + draw_in_a + "1" + "1\r1\r3\r7\r" +
                     "s" + draw_in_a + "1" + "10\r1\r3\r7\r" + "s" + "31a\r" + leave_program};
    const auto state = run_session(io);
    // Shared corners count once. The left side has 7 dots, one of them on the top line; the right
    // side has 8, with one on the top line and one at the lower tip. Each adds 6.
    EXPECT_EQ(io.report_lines, (lines{"Drew 10 dots.", "Image operation complete.", "Drew 6 dots.",
                                      "Image operation complete.", "Drew 6 dots.",
                                      "Image operation complete.", "Printer output is complete."}));
    EXPECT_EQ(value_rows(*state->image_slots[slot_a], 0, 0, 10, 7),
              (lines{"1111111111", "1.......1.", ".1.....1..", ".1...11...", ".1..1.....",
                     "..11......", "..1......."}));
    // Each character is a braille cell 2 dots wide and 3 high in Braille ASCII, so 10 x 7 dots
    // make 5 cells in 3 rows. The first cell, "11", "1.", ".1", has dots 1, 2, 4 and 6, which is
    // "$". Blank cells at the end of a row are sent too, and a form feed ends the page.
    EXPECT_EQ(io.printed, "$cc%f\r\n^-ia \r\n a   \r\n\x0c");
}

TEST(DrawingSession, ADiagramOfLinesAnArrowAndTwoTexturedAreas) {
    // The order matters: without the divider, the first fill would spread over the whole frame.
    // Each fill starts from a dot that is still empty inside its own half.
    const std::string keys = draw_in_a + "2" + "1\r1\r20\r12\r" + "s" +   // the frame
                             draw_in_a + "1" + "10\r1\r10\r12\r" + "s" +  // its divider
                             draw_in_a + "5" + "5\r5\r" + "d" +           // the left area
                             draw_in_a + "5" + "15\r5\r" + "l" +          // the right area
                             draw_in_a + "4" + "30\r6\r22\r6\r" + "s";    // pointing at it
    test_platform io{keys + leave_program};
    const auto state = run_session(io);
    // Frame: 2 * 20 + 2 * 10 = 60. Divider: 12 rows less the 2 dots on the frame. Dots texture: 2
    // across by 3 down. Lines texture: 3 lines of 7. Arrow: a shaft of 9 and 4 for the head. No
    // warning appears, since both areas are closed.
    EXPECT_EQ(io.report_lines,
              (lines{"Drew 60 dots.", "Image operation complete.", "Drew 10 dots.",
                     "Image operation complete.", "Drew 6 dots.", "Image operation complete.",
                     "Drew 21 dots.", "Image operation complete.", "Drew 13 dots.",
                     "Image operation complete."}));
    // The rectangle is one column and one row larger than the diagram, so a dot too far right or
    // down would show. Textures keep an empty dot between themselves and the outline, and the
    // arrow's head is at its "to" end, column 22.
    EXPECT_EQ(value_rows(*state->image_slots[slot_a], 0, 0, 31, 13),
              (lines{
                  "11111111111111111111...........",
                  "1........1.........1...........",
                  "1........1.........1...........",
                  "1..1..1..1.1111111.1...........",
                  "1........1.........1..11.......",
                  "1........1.........1.111111111.",
                  "1..1..1..1.1111111.1..11.......",
                  "1........1.........1...........",
                  "1........1.........1...........",
                  "1..1..1..1.1111111.1...........",
                  "1........1.........1...........",
                  "11111111111111111111...........",
                  "...............................",
              }));
}

}  // namespace
}  // namespace tg
