// Whole sessions of the braille labels of View item 5, with the installed braille tables: the
// cells placed, what the embosser receives, the free places, reading back and erasing.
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

// The name under which the fixture's disk holds the setup file. The grade two test compares what
// one session left there and hands it to the next one.
constexpr const char* setup_file = "/opt/tavrel/tavrel.cfg";
// Level 1 "7", View item "5", image A.
const std::string labels_in_a = "75a";
// Level 1 "3", Print item "1", image A, ENTER at the ready question.
const std::string print_a = "31a\r";

std::string insert(const std::string& text, const std::string& place) {
    return labels_in_a + "i" + text + "\r" + place + "\r";
}

TEST(BrailleLabelSession, CatIsRaisedAtTheTypedPlaceAndEmbossedAsCat) {
    test_platform io{insert("cat", "2 3") + print_a + leave_program};
    const auto state = run_session(io);
    EXPECT_EQ(io.report_lines, (lines{"Label placed in cell line 2, cells 3 to 5.",
                                      "Image operation complete.", "Printer output is complete."}));
    // Screens are counted by key from 0. "75a" takes keys 0 to 2, so screen 3 waits for the action
    // and screen 4 for the first letter; three letters and ENTER later, screen 8 waits for the
    // place.
    EXPECT_EQ(
        io.screen_at_key(3).row_text(25),
        prompt_row(" Insert, read or erase a braille label, or choose the table? (I/R/E/T): "));
    EXPECT_EQ(io.screen_at_key(4).row_text(25), prompt_row(" Label text: "));
    EXPECT_EQ(io.screen_at_key(8).row_text(25),
              prompt_row(" Cell line and cell for the label (ENTER lists the free places): "));
    // c is dots 1 4, a dot 1, t dots 2 3 4 5, in cell line 2 (dot rows 4 to 6) from cell 3.
    EXPECT_EQ(picture_of(*state->image_slots[slot_a], 0, 0, 12, 7), (dot_picture{
                                                                        "............",
                                                                        "............",
                                                                        "............",
                                                                        "....###..#..",
                                                                        "........##..",
                                                                        "........#...",
                                                                        "............",
                                                                    }));
    EXPECT_EQ(io.printed, "\r\n  cat\r\n\x0c");
}

TEST(BrailleLabelSession, PlacedLinesAndTheBrailleOfEachText) {
    struct text_case {
        const char* text;
        const char* place;
        lines report;
        std::string printed;
    };
    // The places also try the separators: a blank, a comma, and a comma with blanks around it. The
    // last cell reported is the first plus the label's cells less 1: "12" is three cells from 2
    // and ends in 4, and "cat dog" is seven from 57 and ends in 63, the last cell of a line.
    const std::vector<text_case> cases{
        {"cat",
         "1 1",
         {"Label placed in cell line 1, cells 1 to 3.", "Image operation complete."},
         "cat\r\n\x0c"},
        // The capital sign, dot 6.
        {"Cat",
         "1,1",
         {"Label placed in cell line 1, cells 1 to 4.", "Image operation complete."},
         ",cat\r\n\x0c"},
        // The number sign, dots 3 4 5 6, before a and b.
        {"12",
         " 3 , 2 ",
         {"Label placed in cell line 3, cells 2 to 4.", "Image operation complete."},
         "\r\n\r\n #ab\r\n\x0c"},
        {"cat dog",
         "1 57",
         {"Label placed in cell line 1, cells 57 to 63.", "Image operation complete."},
         // 56 blank cells first.
         "                                                        "
         "cat dog\r\n\x0c"},
    };
    for (const text_case& c : cases) {
        SCOPED_TRACE(c.text);
        test_platform io{insert(c.text, c.place) + leave_program};
        run_program(io);
        EXPECT_EQ(io.report_lines, c.report);
        // Printing needs a second session because it adds its own line to the report, and the
        // report of the first session is compared whole.
        test_platform printed{insert(c.text, c.place) + print_a + leave_program};
        run_program(printed);
        EXPECT_EQ(printed.printed, c.printed);
    }
}

// Two kinds of wrong answer are told apart. A pair of numbers outside the image ends the
// operation, so no further key is needed before leaving the program; an answer that is not two
// numbers is asked for again. Either way the image must stay blank.
TEST(BrailleLabelSession, APlaceOutsideTheImageOrNoNumbersChangesNothing) {
    struct place_case {
        std::string answers;
        lines report;
    };
    // The image has 42 cell lines of 63 cells. At "42 62" the three cells of cat would end in 62 +
    // 3 - 1 = 64, one too far, and "43 1" is one line too low. The last case gives one number,
    // then two words, then three numbers, and gets the same line each time; ESCAPE typed into the
    // answer and sent with ENTER gives up.
    const std::vector<place_case> cases{
        {"42 62\r", {"The label does not fit inside the image there."}},
        {"43 1\r", {"The label does not fit inside the image there."}},
        {"0 1\r", {"The label does not fit inside the image there."}},
        {"1 -1\r", {"The label does not fit inside the image there."}},
        // Only the low 16 bits of a number count: 65537 is 1, but 65536 is 0.
        {"1 65536\r", {"The label does not fit inside the image there."}},
        {"3\rx y\r1 2 3\r\x1b\r",
         {
             "Type the cell line and the cell, such as 3 5; ENTER lists the free places.",
             "Type the cell line and the cell, such as 3 5; ENTER lists the free places.",
             "Type the cell line and the cell, such as 3 5; ENTER lists the free places.",
             "Skipping image operation.",
         }},
    };
    for (const place_case& c : cases) {
        SCOPED_TRACE(c.answers);
        test_platform io{labels_in_a + "icat\r" + c.answers + leave_program};
        const auto state = run_session(io);
        EXPECT_EQ(io.report_lines, c.report);
        EXPECT_EQ(grid_dots(*state->image_slots[slot_a]), 0);
    }
    // A refused place and then a good one in the same session: 65537 is 65536 + 1, so the label
    // goes to cell 1. The 7 dots are those of a single cat, 2 for c, 1 for a and 4 for t, which
    // shows that the refused attempt raised none.
    test_platform io{labels_in_a + "icat\r42 62\r" + labels_in_a + "icat\r1 65537\r" +
                     leave_program};
    const auto state = run_session(io);
    EXPECT_EQ(io.report_lines.back(), "Image operation complete.");
    EXPECT_EQ(grid_dots(*state->image_slots[slot_a]), 7);
}

// A label of three cells can start in cells 1 to 61 of a line, since 61 + 3 - 1 = 63, and 42 lines
// of 61 starts make the 2562 places.
TEST(BrailleLabelSession, FreePlacesOfABlankImageAreEveryRunInReadingOrder) {
    // After the empty place, > goes to the last item, backspace one back, SPACE one on, < to the
    // first and > to the last again. Each move reports the item it lands on, so the report
    // retraces the keys, and ENTER takes the item reported last.
    test_platform io{insert("cat", "") + ">\b <>\r" + leave_program};
    const auto state = run_session(io);
    EXPECT_EQ(io.report_lines, (lines{
                                   "This may take some time.",
                                   "#1 of 2562: Cell line 1, cells 1 to 3.",
                                   "#2562 of 2562: Cell line 42, cells 61 to 63.",
                                   "#2561 of 2562: Cell line 42, cells 60 to 62.",
                                   "#2562 of 2562: Cell line 42, cells 61 to 63.",
                                   "#1 of 2562: Cell line 1, cells 1 to 3.",
                                   "#2562 of 2562: Cell line 42, cells 61 to 63.",
                                   "Label placed in cell line 42, cells 61 to 63.",
                                   "Image operation complete.",
                               }));
    // Key 8 is the ENTER of the empty place, so key 9 is the first one the list reads.
    EXPECT_EQ(io.screen_at_key(9).row_text(25),
              prompt_row(" Press Enter to place the label here: "));
    EXPECT_EQ(picture_of(*state->image_slots[slot_a], 118, 122, 8, 4), (dot_picture{
                                                                           "........",
                                                                           "..###..#",
                                                                           "......##",
                                                                           "......#.",
                                                                       }));
}

// Runs the command by itself on a small image, so that each free place can be worked out by hand.
// The key x has no meaning in the list: it brings the three lines of help and the current item
// again, without moving.
TEST(BrailleLabelSession, FreePlacesKeepClearOfThePicture) {
    // Ten cells on three cell lines; a bar down dot column 11 and one dot at the top left of
    // cell line 2, whose row lies just below cell line 1.
    command_fixture run{
        "aicat\r\r"
        "x"
        " "
        ">\r"};
    tavrel& image = run.image_a();
    // Assigning through the reference replaces the fixture's own image, so the command finds these
    // 20 by 9 dots when image A is chosen.
    image = image_of({
        "..........#.........",
        "..........#.........",
        "..........#.........",
        "#.........#.........",
        "..........#.........",
        "..........#.........",
        "..........#.........",
        "..........#.........",
        "..........#.........",
    });
    std::string table = "en-ueb-g1.ctb";
    braille_label_command(run.ui, table);
    EXPECT_EQ(run.io.report_lines, (lines{
                                       "This may take some time.",
                                       "#1 of 5: Cell line 1, cells 8 to 10.",
                                       "Press SPACE or BACKSPACE to move through the list.",
                                       "Press < or > for the first or the last item.",
                                       "Press ENTER to choose, or ESCAPE to leave the list.",
                                       "#1 of 5: Cell line 1, cells 8 to 10.",
                                       "#2 of 5: Cell line 2, cells 8 to 10.",
                                       "#5 of 5: Cell line 3, cells 8 to 10.",
                                       "Label placed in cell line 3, cells 8 to 10.",
                                       "Image operation complete.",
                                   }));
    EXPECT_EQ(picture_of(image), (dot_picture{
                                     "..........#.........",
                                     "..........#.........",
                                     "..........#.........",
                                     "#.........#.........",
                                     "..........#.........",
                                     "..........#.........",
                                     "..........#...###..#",
                                     "..........#.......##",
                                     "..........#.......#.",
                                 }));
}

// The list of labels is walked in three ways: ENTER ends it, ESCAPE leaves it, and SPACE moves on.
// In the erasing list ENTER erases the current item, here the second one after a SPACE, and ESCAPE
// erases nothing.
TEST(BrailleLabelSession, TwoLabelsOnOneLineReadBackAndOneIsErased) {
    // "Cat" takes four cells with its capital sign, cells 1 to 4, and "12" takes cells 7 to 9. The
    // blank cells 5 and 6 between them keep them two labels when the dots are read back.
    const std::string two_labels = insert("Cat", "5 1") + insert("12", "5 7");
    test_platform io{two_labels + labels_in_a + "r" + " " + "\r" +  //
                     labels_in_a + "e" + " " + "\r" +               //
                     labels_in_a + "e" + "\x1b" +                   //
                     labels_in_a + "r" + " " + leave_program};
    const auto state = run_session(io);
    // Starting at the first search leaves out the lines that placed the two labels.
    EXPECT_EQ(io.report_from("This may take some time."),
              (lines{
                  "This may take some time.",
                  "#1 of 2: Cell line 5, cells 1 to 4: Cat",
                  "#2 of 2: Cell line 5, cells 7 to 9: 12",
                  "Image operation complete.",
                  "This may take some time.",
                  "#1 of 2: Cell line 5, cells 1 to 4: Cat",
                  "#2 of 2: Cell line 5, cells 7 to 9: 12",
                  "Label erased from cell line 5, cells 7 to 9.",
                  "Image operation complete.",
                  "This may take some time.",
                  "#1 of 1: Cell line 5, cells 1 to 4: Cat",
                  "Skipping image operation.",
                  // SPACE steps off the end of the list, which ends it.
                  "This may take some time.",
                  "#1 of 1: Cell line 5, cells 1 to 4: Cat",
                  "Image operation complete.",
              }));
    // The insertions take 12 and 11 keys, and "75ar" keys 23 to 26, so key 27 is the first one
    // read by the list.
    EXPECT_EQ(io.screen_at_key(27).row_text(25), prompt_row(" Press ENTER or ESCAPE when done: "));
    EXPECT_EQ(picture_of(*state->image_slots[slot_a], 0, 12, 18, 3), (dot_picture{
                                                                         "..###..#..........",
                                                                         "......##..........",
                                                                         ".#....#...........",
                                                                     }));
}

// An empty list has nothing to choose from, so the command says so and ends without reading a key;
// the next keys already belong to the menus.
TEST(BrailleLabelSession, NoLabelOrNoFreePlaceIsSaid) {
    test_platform io{labels_in_a + "r" + labels_in_a + "e" + leave_program};
    run_program(io);
    EXPECT_EQ(io.report_lines, (lines{
                                   "This may take some time.",
                                   "There is no braille label in this image.",
                                   "This may take some time.",
                                   "There is no braille label in this image.",
                               }));
    // 64 letters need 64 cells; a line has 63.
    test_platform wide{insert(std::string(64, 'a'), "") + leave_program};
    run_program(wide);
    EXPECT_EQ(wide.report_lines,
              (lines{"This may take some time.", "There is no free place for this label."}));
}

// The chosen table must outlive the program. The first session picks it, saves with "67" and
// embosses a label; the second starts from the saved file and must use the same table without
// being told.
TEST(BrailleLabelSession, GradeTwoChosenSavedAndReadBackFromTheSetupFile) {
    // The t before "en-ueb-g2.ctb" is the action key; the name itself starts at key 4, where the
    // prompt still shows the table in use until then.
    test_platform first{labels_in_a + "ten-ueb-g2.ctb\r" + "67" + insert("the house", "1 1") +
                        print_a + leave_program};
    run_program(first);
    EXPECT_EQ(first.report_lines, (lines{
                                      "Braille labels use the table en-ueb-g2.ctb.",
                                      "Configuration saved.",
                                      "Label placed in cell line 1, cells 1 to 6.",
                                      "Image operation complete.",
                                      "Printer output is complete.",
                                  }));
    EXPECT_EQ(first.screen_at_key(4).row_text(25),
              prompt_row(" Braille table (now en-ueb-g1.ctb): "));
    // "the" is one cell, dots 2 3 4 6, and "ou" another, dots 1 2 5 6.
    EXPECT_EQ(first.printed, "! h|se\r\n\x0c");
    EXPECT_EQ(first.disk.contents[setup_file],
              "Printer=BookMaker\r\nGraphics=^[1\r\nText=^[]\r\nDoubleside=^[i@\r\n"
              "Singleside=^[ia\r\nBraille=en-ueb-g2.ctb\r\nDots=126\r\nLines=126\r\n");

    // ENTER alone at the table question keeps the table and reports nothing, so that prompt can be
    // checked without changing anything.
    test_platform second{labels_in_a + "t\r" + insert("the house", "1 1") + labels_in_a + "r" +
                         "\r" + "56" + leave_program};
    // The file has to be on the disk before the session runs, since the table is taken from it.
    second.disk.contents[setup_file] = first.disk.contents[setup_file];
    const auto state = run_session(second);
    // The table is named before any has been chosen in this session, so the name can only come
    // from the setup file.
    EXPECT_EQ(second.screen_at_key(4).row_text(25),
              prompt_row(" Braille table (now en-ueb-g2.ctb): "));
    const lines read = second.report_from("This may take some time.");
    // Asserted, not just expected: the next check takes an iterator three lines on, which must not
    // go past the end of the report.
    ASSERT_GE(read.size(), 3u);
    EXPECT_EQ(lines(read.begin(), read.begin() + 3),
              (lines{"This may take some time.", "#1 of 1: Cell line 1, cells 1 to 6: the house",
                     "Image operation complete."}));
    // The reply to "56". The kept table reported nothing earlier, so this last line is the one
    // that tells which table is in use.
    EXPECT_EQ(second.report_lines.back(), "Braille labels use the table en-ueb-g2.ctb.");
}

// Each case answers the table question once and then opens it again, since the second prompt names
// the table now in use. A name that cannot be loaded must leave the old one in place.
TEST(BrailleLabelSession, TableQuestionKeepsOrChangesTheTable) {
    struct table_case {
        std::string answer;
        lines report;
        const char* next_prompt;
    };
    // The very long name makes the message too wide for one line, and it is broken at a blank
    // inside the name.
    const std::vector<table_case> cases{
        {"\r", {}, " Braille table (now en-ueb-g1.ctb):"},
        {"nosuch.ctb\r",
         {"No braille table can be made of nosuch.ctb.", "loading it failed."},
         " Braille table (now en-ueb-g1.ctb):"},
        {"pictures of the garden in the summer of the year two thousand and six.ctb\r",
         {"No braille table can be made of pictures of the garden in the summer of the",
          "year two thousand and six.ctb.", "loading it failed."},
         " Braille table (now en-ueb-g1.ctb):"},
        {"en-GB-g2.ctb\r",
         {"Braille labels use the table en-GB-g2.ctb."},
         " Braille table (now en-GB-g2.ctb):"},
    };
    for (const table_case& c : cases) {
        SCOPED_TRACE(c.answer);
        test_platform io{labels_in_a + "T" + c.answer + labels_in_a + "t" + "\r" + leave_program};
        run_program(io);
        EXPECT_EQ(io.report_lines, c.report);
        // The first question takes four keys and the answer, and opening the second takes four
        // more, so its prompt stands at key 8 plus the answer's length. For the empty answer, one
        // ENTER, that is key 9.
        EXPECT_EQ(prompt_at_key(io, 8 + c.answer.size()), c.next_prompt);
    }
}

// A cell here is three dot rows high, so the fourth row of an eight-dot cell would fall into the
// next cell line. The label is still placed, with one warning before the line that tells where.
TEST(BrailleLabelSession, EightDotCellsLoseDotsSevenAndEight) {
    test_platform io{labels_in_a + "ten_US-comp8-ext.tbl\r" + insert("A{", "1 1") + leave_program};
    const auto state = run_session(io);
    EXPECT_EQ(io.report_lines, (lines{
                                   "Braille labels use the table en_US-comp8-ext.tbl.",
                                   "Dots 7 and 8 of this table cannot be embossed; they were "
                                   "left out.",
                                   "Label placed in cell line 1, cells 1 to 2.",
                                   "Image operation complete.",
                               }));
    EXPECT_EQ(picture_of(*state->image_slots[slot_a], 0, 0, 4, 4), (dot_picture{
                                                                       "#..#",
                                                                       "..#.",
                                                                       "...#",
                                                                       "....",
                                                                   }));
}

// The ways to leave before a label is placed: no such image, ESCAPE at the action, no text, a text
// of blanks, and ESCAPE in the list of free places.
TEST(BrailleLabelSession, ImageAndActionQuestions) {
    struct question_case {
        std::string keys;
        lines report;
        std::vector<std::size_t> bells;
    };
    // A wrong key at the action question rings the bell and the question stays. The x is the
    // fourth key of its case and the q the fifth, so the bells stand at 4 and 5.
    const std::vector<question_case> cases{
        {"75z", {"Skipping image operation."}, {}},
        {"75axq\x1b", {"Skipping image operation."}, {4, 5}},
        {"75ai\r", {"Skipping image operation."}, {}},
        // A text of blanks gives blank cells only.
        {"75ai  \r", {"Skipping image operation."}, {}},
        {"75aicat\r\r\x1b",
         {"This may take some time.", "#1 of 2562: Cell line 1, cells 1 to 3.",
          "Skipping image operation."},
         {}},
    };
    for (const question_case& c : cases) {
        SCOPED_TRACE(c.keys);
        test_platform io{c.keys + leave_program};
        run_program(io);
        EXPECT_EQ(io.report_lines, c.report);
        EXPECT_EQ(io.bells, c.bells);
    }
}

// Had the refused label kept a change of its own, the first undo would have used that one up and
// left the dots of cat standing. Instead the first undo removes the placed label and the second
// finds nothing.
TEST(BrailleLabelSession, APlacedLabelIsUndoneAndARefusedOneKeepsNoChange) {
    test_platform io{insert("cat", "1 1") + insert("cat", "43 1") + "72" + "72" + leave_program};
    const auto state = run_session(io);
    EXPECT_EQ(io.report_from("The label does not fit inside the image there."),
              (lines{
                  "The label does not fit inside the image there.",
                  "Undone: Braille labels in a Tavrel Image (BW), image A.",
                  "No more changes can be undone.",
                  "There is no change to undo.",
              }));
    EXPECT_EQ(grid_dots(*state->image_slots[slot_a]), 0);
}

// Checks the wording without a session. The table's name is passed in every case, but shows only
// where no table could be made.
TEST(LabelResultLines, TheDialoguesLinesForEachOutcome) {
    struct result_case {
        label_result result;
        lines expected;
    };
    const std::vector<result_case> cases{
        {{label_outcome::placed, {2, 4, 3}, false}, {"Label placed in cell line 3, cells 5 to 7."}},
        {{label_outcome::placed, {0, 0, 2}, true},
         {"Dots 7 and 8 of this table cannot be embossed; they were left out.",
          "Label placed in cell line 1, cells 1 to 2."}},
        {{label_outcome::gray_image}, {"Braille labels not allowed in a gray scale image."}},
        {{label_outcome::no_table},
         {"No braille table can be made of de-g9.ctb.", "loading it failed."}},
        {{label_outcome::no_text}, {"Skipping image operation."}},
        {{label_outcome::does_not_fit, {50, 0, 3}, false},
         {"The label does not fit inside the image there."}},
    };
    for (const result_case& c : cases) {
        // The last expected line names the case, so no case may have an empty list.
        SCOPED_TRACE(c.expected.back());
        EXPECT_EQ(label_result_lines(c.result, "de-g9.ctb"), c.expected);
    }
}

// The text is refused as soon as it is sent, before the place is asked for, so the keys hold no
// place. ESCAPE inside the text does not cancel the question by itself; it is refused as a
// character like the other two.
TEST(BrailleLabelSession, ATextWithAControlCharacterIsRefused) {
    // ESCAPE, a tab and DELETE are kept by the line editor, but a label cannot emboss them.
    for (const std::string text : {"ab\x1b", "a\tb", "ab\x7f"}) {
        SCOPED_TRACE(text);
        test_platform io{labels_in_a + "i" + text + "\r" + leave_program};
        const auto state = run_session(io);
        EXPECT_EQ(io.report_lines,
                  (lines{"A label cannot hold control characters.", "Skipping image operation."}));
        EXPECT_EQ(grid_dots(*state->image_slots[slot_a]), 0);
    }
}

TEST(BrailleLabelSession, ATypedPlaceThatTouchesThePictureAsksFirst) {
    // One dot at column 9, row 4 (1-based): in cell 5 of cell line 2, in the dot row just below
    // cell line 1, and across a corner from cell 6 of cell line 1.
    const auto with_dot = [](const std::string& keys) {
        // Only the text, the place and the answers differ between the runs. The fixture is
        // returned whole, as the checks need its screens and its image after the command has
        // ended.
        command_fixture run{"ai" + keys};
        set_dot(run.image_a(), 8, 3, 1);
        std::string table = "en-ueb-g1.ctb";
        braille_label_command(run.ui, table);
        return run;
    };
    const std::string question =
        " The label would touch the picture there. Place it anyway? (Y/N): ";
    // N asks for the place again; a free place is then taken without the question.
    command_fixture again = with_dot("cat\r1 3\rn2 1\r");
    EXPECT_EQ(again.io.report_lines,
              (lines{"Label placed in cell line 2, cells 1 to 3.", "Image operation complete."}));
    // The action, cat and the place with their ENTERs fill keys 0 to 9, so key 10 is the n that
    // answers the question and key 11 the first of the new place.
    EXPECT_EQ(again.io.screen_at_key(10).row_text(25), prompt_row(question));
    EXPECT_EQ(again.io.screen_at_key(11).row_text(25),
              prompt_row(" Cell line and cell for the label (ENTER lists the free places): "));
    EXPECT_EQ(picture_of(again.image_a(), 0, 0, 10, 7), (dot_picture{
                                                            "..........",
                                                            "..........",
                                                            "..........",
                                                            "###..#..#.",
                                                            "....##....",
                                                            "....#.....",
                                                            "..........",
                                                        }));
    // Y places it anyway, over the dot; across a corner also touches, and ESCAPE is no.
    command_fixture anyway = with_dot("cat\r2 4\ry");
    EXPECT_EQ(anyway.io.report_lines,
              (lines{"Label placed in cell line 2, cells 4 to 6.", "Image operation complete."}));
    EXPECT_EQ(anyway.io.screen_at_key(10).row_text(25), prompt_row(question));
    command_fixture corner = with_dot("a\r1 6\r\x1b\x1b\r");
    // The first ESCAPE answers the question with no and brings back the question for the place;
    // the second, sent with ENTER, gives that up too. Only the dot that was there before remains.
    EXPECT_EQ(corner.io.report_lines, (lines{"Skipping image operation."}));
    EXPECT_EQ(corner.io.screen_at_key(8).row_text(25), prompt_row(question));
    EXPECT_EQ(picture_of(corner.image_a(), 0, 0, 10, 7), (dot_picture{
                                                             "..........",
                                                             "..........",
                                                             "..........",
                                                             "........#.",
                                                             "..........",
                                                             "..........",
                                                             "..........",
                                                         }));
}

TEST(BrailleLabelSession, AGrayImageIsRefused) {
    command_fixture run{"ai"};
    // One dot of value 2, where the other tests raise dots with 1, is enough to make the image
    // gray scale.
    set_dot(run.image_a(), 3, 3, 2);
    std::string table = "en-ueb-g1.ctb";
    braille_label_command(run.ui, table);
    EXPECT_EQ(run.io.report_lines, (lines{"Braille labels not allowed in a gray scale image.",
                                          "Skipping image operation."}));
    // Only the a that names the image is read. The i stays unread, so the refusal comes before the
    // action is asked for.
    EXPECT_EQ(run.io.keys_read(), 1u);
}

}  // namespace
}  // namespace tg
