// Whole sessions of the block-letter item of the Change menu: inserting, replacing and
// destroying text, and walking the lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/program.h"
#include "draw/block_text_command.h"
#include "tests/command_fixture.h"
#include "tests/session_keys.h"
#include "tests/test_platform.h"

namespace tg {
namespace {

using lines = std::vector<std::string>;

// Level 1 "2", Change item "5", image A.
const std::string block_letters_in_a = "25a";
// After "i" the keys are SPACE (#2), ">" (#118) and SPACE again. Moving on from the last item ends
// the walk, so the script needs no quit key. Length 18 is the number of letter boxes that fit in a
// row: 18 boxes of 7 dots make 126.
TEST(BlockLetterSession, AClearedImageHas118BlankAreasWalkedWithTheListKeys) {
    test_platform io{block_letters_in_a + "i" + " >" + " " + leave_program};
    run_program(io);
    EXPECT_EQ(io.report_lines, (lines{
                                   "This may take some time.",
                                   "There are 118 blank text areas in this image.",
                                   "Move through the list by pressing SPACE or BACKSPACE.",
                                   "#1 of 118: Row 1, Dot 1, Length 18.",
                                   "#2 of 118: Row 2, Dot 1, Length 18.",
                                   "#118 of 118: Row 118, Dot 1, Length 18.",
                                   "Image operation complete.",
                               }));
    // Keys count from 0 here: "2", "5" and "a" are keys 0 to 2, so the screen at key 3 is the one
    // on which "i" is awaited.
    EXPECT_EQ(io.screen_at_key(3).row_text(25),
              prompt_row(" Insert Destroy or Replace text? (I/D/R): "));
    EXPECT_EQ(io.screen_at_key(4).row_text(25), prompt_row(" Press Enter to place text here: "));
}

// The capital Q is refused, gets the three help lines and has the current item shown again. SPACE
// and "<" then go to #2 and back to #1, and BACKSPACE on the first item ends the walk, just as
// SPACE does on the last.
TEST(BlockLetterSession, OnlyLowerCaseQOrEscapeEndsTheWalk) {
    test_platform io{block_letters_in_a + "i" + "Q" + " <" + "\b" + leave_program};
    run_program(io);
    EXPECT_EQ(io.report_from("#1 of 118: Row 1, Dot 1, Length 18."),
              (lines{
                  "#1 of 118: Row 1, Dot 1, Length 18.",
                  "Press SPACE or BACKSPACE to move through the list.",
                  "Press < or > for the first or the last item.",
                  "Press ESCAPE or Q to Quit.",
                  "#1 of 118: Row 1, Dot 1, Length 18.",
                  "#2 of 118: Row 2, Dot 1, Length 18.",
                  "#1 of 118: Row 1, Dot 1, Length 18.",
                  "Image operation complete.",
              }));
    // The refused Q rings the bell before its help.
    EXPECT_EQ(io.bells.size(), 1u);
    for (const std::string quit : {"q", "\x1b"}) {
        SCOPED_TRACE(quit);
        test_platform walk{block_letters_in_a + "i" + quit + leave_program};
        run_program(walk);
        EXPECT_EQ(walk.report_lines.back(), "Image operation complete.");
        // Three keys to reach the image, "i", the quit key and the two of leave_program make
        // seven. One key more or less would mean that the walk had not ended at the quit key.
        EXPECT_EQ(walk.keys_read(), 7u);
    }
}

// Each operation returns to level 1, so the script starts again with the full key sequence.
// Placing a text scans the image again and goes on with the walk, which is why ESCAPE or "q" must
// follow. HELLO takes five boxes of 7 dots, so the free rest of row 1 starts at dot 36 with 18 - 5
// = 13 boxes. HI overwrites two boxes and leaves LLO standing, giving HILLO. A second destroy
// finds nothing and reports 0 rather than skipping, and the closing "5a" reports the image as
// blank.
TEST(BlockLetterSession, HelloIsInsertedThenReplacedByHiAndDestroyed) {
    test_platform io{block_letters_in_a + "i" + "\r" + "HELLO\r" + "\x1b" +  //
                     block_letters_in_a + "r" + "\r" + "HI\r" + "q" +        //
                     block_letters_in_a + "d" + block_letters_in_a + "d" +   //
                     "5a" + leave_program};
    run_program(io);
    EXPECT_EQ(io.report_lines,
              (lines{
                  "This may take some time.",
                  "There are 118 blank text areas in this image.",
                  "Move through the list by pressing SPACE or BACKSPACE.",
                  "#1 of 118: Row 1, Dot 1, Length 18.",
                  // A fresh scan after the placement: the rows under the letters are passed.
                  "This may take some time.",
                  "There are 110 blank text areas in this image.",
                  "Move through the list by pressing SPACE or BACKSPACE.",
                  "#1 of 110: Row 1, Dot 36, Length 13.",
                  "Image operation complete.",
                  "This may take some time.",
                  "There is 1 block letter text area in this image.",
                  "#1 of 1: Row 1, Dot 1, Length 5, [HELLO]",
                  "This may take some time.",
                  "There is 1 block letter text area in this image.",
                  "#1 of 1: Row 1, Dot 1, Length 5, [HILLO]",
                  "Image operation complete.",
                  "This may take some time.",
                  "There were 5 block letters destroyed.",
                  "This may take some time.",
                  "There were 0 block letters destroyed.",
                  "This image is presently blank.",
              }));
    EXPECT_EQ(io.screen_at_key(5).row_text(25), prompt_row(" Enter text: "));
    // Keys 5 to 9 type HELLO, so at key 10, the Enter, the whole word stands in the prompt.
    EXPECT_EQ(io.screen_at_key(10).row_text(25), prompt_row(" Enter text: HELLO"));
    // Key 11 is the ESCAPE that ends the first walk and keys 12 to 15 are "25ar", so key 16 is the
    // Enter that picks HELLO for replacing.
    EXPECT_EQ(io.screen_at_key(16).row_text(25), prompt_row(" Press Enter to replace this text: "));
}

// Both the verb and the noun change with the count: "was 1 block letter" against "were 5 block
// letters".
TEST(BlockLetterSession, OneLetterDestroyedIsCountedInTheSingular) {
    test_platform io{block_letters_in_a + "i\r" + "x\r" + "q" + block_letters_in_a + "d" +
                     leave_program};
    run_program(io);
    EXPECT_EQ(io.report_lines.back(), "There was 1 block letter destroyed.");
}

// The blank box between the words is the third one, dots 15 to 21 across. While it is empty the
// scan reads through it and reports all five boxes. With a mark in it the text ends after AB, and
// the count stays at 1.
TEST(BlockLetterSession, WordsOneBlankBoxApartAreOneTextUntilAPictureDotSitsBetween) {
    test_platform io{block_letters_in_a + "i\r" + "AB CD\r" + "q" +   //
                     block_letters_in_a + "r" + "q" +                 //
                     "26a" + "c" + "mr17\r" + "md4\r" + "ll" + "q" +  // a mark in the blank box
                     "\x1b" + block_letters_in_a + "r" + "q" + leave_program};
    run_program(io);
    // The report is taken from the first such line on, so this is the scan made before the mark
    // was drawn.
    const lines first = io.report_from("There is 1 block letter text area in this image.");
    // Stops the test here if the heading or the entry is missing, since first[1] would then lie
    // outside the list.
    ASSERT_GE(first.size(), 2u);
    EXPECT_EQ(first[1], "#1 of 1: Row 1, Dot 1, Length 5, [AB CD]");
    // The last three lines are the heading, the entry and "Image operation complete.", so the
    // second scan is looked up from the end.
    EXPECT_EQ(io.report_lines[io.report_lines.size() - 3],
              "There is 1 block letter text area in this image.");
    EXPECT_EQ(io.report_lines[io.report_lines.size() - 2], "#1 of 1: Row 1, Dot 1, Length 2, [AB]");
}

// Two SPACE keys go from #1 to #3, the area at row 3, where Enter places the text. The blank
// inside it counts, so the length is 9.
TEST(BlockLetterSession, TextPlacedInALowerAreaIsFoundThere) {
    test_platform io{block_letters_in_a + "i" + "  \r" + "Hi there!\r" + "q" +  //
                     block_letters_in_a + "r" + "q" + leave_program};
    run_program(io);
    EXPECT_EQ(io.report_lines[io.report_lines.size() - 2],
              "#1 of 1: Row 3, Dot 1, Length 9, [Hi there!]");
}

// Two boxes without a glyph take 14 dots, which puts the A at dot 15. The scan starts the text at
// its first letter, so the blank boxes are not part of the length.
TEST(BlockLetterSession, TypedCharactersWithoutAGlyphLeaveTheirBoxAlone) {
    // ESCAPE and TAB are taken into the typed line; their boxes stay blank, the A moves on.
    test_platform io{block_letters_in_a + "i\r" + "\x1b\tA\r" + "q" +  //
                     block_letters_in_a + "r" + "q" + leave_program};
    run_program(io);
    EXPECT_EQ(io.report_lines[io.report_lines.size() - 2], "#1 of 1: Row 1, Dot 15, Length 1, [A]");
}

// "x" is no answer: it brings the help and the same question, seen at key 4. ESCAPE gives the
// first skip. The second comes from "z" at the question for the image, before any question about
// the text.
TEST(BlockLetterSession, TheQuestionIsAskedAgainWithHelpAndEscapeSkips) {
    test_platform io{block_letters_in_a + "x" + "\x1b" + "25" + "z" + leave_program};
    run_program(io);
    EXPECT_EQ(io.report_lines, (lines{
                                   "Press I to Insert new block letter text.",
                                   "Press D to Destroy all existing block letter text.",
                                   "Press R to Replace existing block letter text.",
                                   "Skipping image operation.",
                                   "Skipping image operation.",
                               }));
    EXPECT_EQ(io.screen_at_key(4).row_text(25),
              prompt_row(" Insert Destroy or Replace text? (I/D/R): "));
}

TEST(BlockLetterSession, AGrayImageIsRefusedWithoutAQuestion) {
    // Calls the command directly on records it can set up, without going through the menus. The
    // one key in the script chooses image B.
    command_fixture run{"b"};
    tavrel& gray = run.records[slot_b];
    gray.width = 20;
    gray.height = 20;
    // The dot value 2 is what makes this a gray image.
    set_dot(gray, 5, 5, 2);
    block_letter_command(run.ui);
    // Just the image key was read, so the refusal came before the I/D/R question.
    EXPECT_EQ(run.io.keys_read(), 1u);
    EXPECT_EQ(run.io.report_lines, (lines{"Block letters not allowed in a gray scale image.",
                                          "Skipping image operation."}));
    EXPECT_EQ(get_dot(gray, 5, 5), 2);
}

}  // namespace
}  // namespace tg
