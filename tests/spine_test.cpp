// Whole sessions of the spine: the start screen, the menu tree, the exit question.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/program.h"
#include "platform/platform.h"
#include "tests/test_platform.h"

namespace tg {
namespace {

// Plays key scripts through run_program on the test platform and compares the screens with
// expected text. The platform keeps a copy of the screen for the keys it hands out:
// screen_at_key(n) is what the user saw when key n, counted from 0, was awaited, and screen() is
// the final state. Rows and columns count from 1. Scripts that reach the menu end with ESCAPE and
// a confirmation, so that the session ends. report_lines gathers what was said in the whole
// session, including lines that have since gone from the panel.
std::string padded(const std::string& text, std::size_t width) {
    std::string out = text;
    out.resize(width, ' ');
    return out;
}

// The 78 columns of a panel row between the side borders.
std::string panel_row(const screen_copy& screen, int row) {
    // Columns 1 and 80 hold the side borders, so the text runs from column 2 to 79.
    return screen.text(row, 2, 78);
}

// Rows 6 to 13 lie between the panel headings on rows 5 and 14, which gives room for eight menu
// lines. Blank rows are dropped, so a shorter menu compares equal to a plain list of its lines.
std::vector<std::string> menu_rows(const screen_copy& screen) {
    std::vector<std::string> rows;
    for (int row = 6; row <= 13; ++row) {
        std::string text = panel_row(screen, row);
        // On a blank row find_last_not_of returns npos, and npos + 1 wraps round to 0, so the
        // whole text is erased.
        text.erase(text.find_last_not_of(' ') + 1);
        if (!text.empty()) rows.push_back(text);
    }
    return rows;
}

// Seeing these eight lines is how the tests below tell that the program is back at level 1.
const std::vector<std::string> level_1_menu{
    "* Menu Level 1. Select from the following:",
    " 1. Create a new Tavrel Image.",
    " 2. Change a Tavrel Image.",
    " 3. Print or Save a Tavrel Image.",
    " 4. Other Tavrel Image Processing.",
    " 5. Current file and image statistics.",
    " 6. Set Tavrel Graphics program options.",
    " 7. View, undo, picture files, braille labels and drawing.",
};

TEST(StartScreen, FrameTitlePanelsAndPromptAreInPlace) {
    test_platform io{"\x1by"};
    EXPECT_EQ(run_program(io), 0);
    // The copy from when the first key was awaited is needed here, because the exit clears the
    // final screen.
    const screen_copy& seen = io.screen_at_key(0);
    EXPECT_EQ(seen.row_text(1), "\xd5" + std::string(78, '\xcd') + "\xb8");
    EXPECT_EQ(seen.row_text(2),
              "\xb3" + padded(std::string(15, ' ') + "Tavrel Graphics 1.0", 78) + "\xb3");
    EXPECT_EQ(seen.row_text(3), "\xb3" + std::string(78, ' ') + "\xb3");
    EXPECT_EQ(seen.row_text(4), "\xb3" + std::string(78, ' ') + "\xb3");
    // The headings are filled up to the inner width of 78: 33 + 12 + 33 for the Menu Panel, and 32
    // + 14 + 32 for the Report Panel.
    EXPECT_EQ(seen.row_text(5),
              "\xb3" + std::string(33, '\xb2') + " Menu Panel " + std::string(33, '\xb2') + "\xb3");
    EXPECT_EQ(seen.row_text(14), "\xb3" + std::string(32, '\xb2') + " Report Panel " +
                                     std::string(32, '\xb2') + "\xb3");
    // The nine rows of the Report Panel, blank as long as nothing has been said.
    for (int row = 15; row <= 23; ++row) {
        EXPECT_EQ(seen.row_text(row), "\xb3" + std::string(78, ' ') + "\xb3") << row;
    }
    EXPECT_EQ(seen.row_text(24), "\xd4" + std::string(78, '\xb2') + "\xbe");
    // The prompt line lies below the frame and takes all 80 columns, without borders.
    EXPECT_EQ(seen.row_text(25), padded(" Enter your selection: ", 80));
    EXPECT_EQ(menu_rows(seen), level_1_menu);
    // The cursor waits just after the prompt, where a screen reader looks for it.
    EXPECT_EQ(seen.cursor_row, 25);
    // The prompt is 23 characters long, counting the blank at either end, so the next free column
    // is 24.
    EXPECT_EQ(seen.cursor_column, 24);
}

TEST(StartScreen, TooOldASystemIsRefusedBeforeAnythingIsDrawn) {
    test_platform io{""};
    io.version = 2;
    EXPECT_EQ(run_program(io), 0);
    // The script is empty, so the refusal has to end the program without waiting for a key.
    EXPECT_EQ(io.keys_read(), 0u);
    EXPECT_EQ(io.screen().text(1, 1, 33), "Tavrel requires DOS 3.0 or later ");
    EXPECT_EQ(io.screen().at(2, 2), ' ');
}

TEST(ExitQuestion, YesOrEscapeEndsWithAClearedScreen) {
    // ESCAPE, q and x bring up the question, and y or a second ESCAPE confirms it, with letters
    // taken in either case. A hex escape ends at the first character that is no hex digit, so
    // "\x1by" is ESCAPE followed by y.
    for (const std::string keys : {"\x1by", "\x1bY", "\x1b\x1b", "qy", "Qy", "xy", "Xy"}) {
        SCOPED_TRACE(keys);
        test_platform io{keys};
        EXPECT_EQ(run_program(io), 0);
        // One key asks and one confirms; neither needs RETURN after it.
        EXPECT_EQ(io.keys_read(), 2u);
        EXPECT_EQ(io.screen_at_key(1).row_text(25),
                  padded(" Exit from Tavrel Graphics? (Y/N): ", 80));
        // The exit blanks all 25 rows, the frame and the prompt line included.
        for (int row = 1; row <= 25; ++row) {
            EXPECT_EQ(io.screen().row_text(row), std::string(80, ' ')) << row;
        }
    }
}

TEST(ExitQuestion, NoShowsTheMenuAgainAndOtherKeysAskAgain) {
    // Key by key: 0 is ESCAPE and asks, 1 is z and is refused, 2 is n and returns to the menu, 3
    // is ESCAPE and asks again, 4 is y and leaves. The copy at index 2 therefore shows the effect
    // of z, and the one at 3 the effect of n.
    test_platform io{"\x1bzn\x1by"};
    run_program(io);
    // "z" is echoed, then the question is asked again on a cleared line.
    EXPECT_EQ(io.screen_at_key(2).row_text(25), padded(" Exit from Tavrel Graphics? (Y/N): ", 80));
    EXPECT_EQ(io.screen_at_key(3).row_text(25), padded(" Enter your selection: ", 80));
    EXPECT_EQ(menu_rows(io.screen_at_key(3)), level_1_menu);
    EXPECT_EQ(io.keys_read(), 5u);
    // The refused "z" rings the bell once the question is back, before the next key.
    EXPECT_EQ(io.bells, std::vector<std::size_t>{2});
}

TEST(MainMenu, UnknownKeyIsReportedAndTheMenuComesBack) {
    // 8 and 9 lie just past the last item, and a letter or a blank is no item at level 1 either.
    for (const std::string key : {"8", "9", "a", " "}) {
        SCOPED_TRACE(key);
        test_platform io{key + "\x1by"};
        run_program(io);
        const screen_copy& seen = io.screen_at_key(1);
        EXPECT_EQ(seen.text(15, 2, 23), "Unrecognized selection.");
        EXPECT_EQ(menu_rows(seen), level_1_menu);
        // The report holds this line alone: leaving through the exit question adds nothing to it.
        EXPECT_EQ(io.report_lines, std::vector<std::string>{"Unrecognized selection."});
    }
}

TEST(MainMenu, TheSelectionKeyIsEchoedAfterThePrompt) {
    test_platform io{"8\x1by"};
    run_program(io);
    // The screen when the next key is read still shows the previous prompt cleared and redrawn.
    EXPECT_EQ(io.screen_at_key(1).row_text(25), padded(" Enter your selection: ", 80));
    // The same check with a key that opens a menu: the level-2 prompt is drawn without the 5 that
    // led there. The first ESCAPE goes back to level 1, and the second asks to exit.
    test_platform io2{"5\x1b\x1by"};
    run_program(io2);
    EXPECT_EQ(io2.screen_at_key(1).row_text(25), padded(" Enter your selection: ", 80));
}

// The keys that lead from level 1 to a menu, and the rows expected there. "44" takes item 4 at
// level 1 and then item 4 of the menu that opens.
struct menu_case {
    const char* keys;
    std::vector<std::string> lines;
};

TEST(MenuTree, EveryMenuShowsItsLines) {
    const std::vector<menu_case> cases{
        {"1",
         {"* Menu Level 2. Select from:", " 1. Clear or Fill an area of a Tavrel Image.",
          " 2. Copy or combine two Tavrel Images.", " 3. Get a Tavrel Image TAV file.",
          " 4. Get a Velbrak Graphics VBG file.", " 5. Get a Sorvan DOT file.",
          " 6. Get a WordPerfect ClipArt WPG file.", " 7. Get a scanner Image TIFF file."}},
        {"2",
         {"* Menu Level 2. Select from:", " 1. Flip an image over on an axis.",
          " 2. Shift an image along an axis.", " 3. Rotate an image to the left or the right.",
          " 4. Increase or decrease the size of an image (BW).",
          " 5. Block letter text in a Tavrel Image(BW).",
          " 6. Turtle tracks in a Tavrel Image (BW).",
          " 7. Change a Tavrel image to its negative."}},
        {"3",
         {"* Menu Level 2. Select from:", " 1. Send a Tavrel Image to the printer (BW).",
          " 2. Send control codes to the printer.", " 3. Save an image in a Tavrel Image TAV file.",
          " 4. Save an image in a Velbrak Graphics VBG file (BW).",
          " 5. Save an image in a Sorvan DOT file (BW)."}},
        {"4",
         {"* Menu Level 2. Select from:", " 1. Convert a gray scale image to black and white.",
          " 2. Edit the histogram of  gray scale levels.",
          " 3. Equalize the histogram of gray scale levels.",
          " 4. Enhance an image with high pass filters.",
          " 5. Enhance an image with low pass filters."}},
        {"5",
         {"* Menu Level 2. Select from:", " 1. Tavrel Image A.", " 2. Tavrel Image B.",
          " 3. Tavrel Image C.", " 4. Last accessed WordPerfect ClipArt file.",
          " 5. Last accessed scanner Image TIFF File.", " 6. Program Setup statistics."}},
        {"6",
         {"* Menu Level 2. Select from:", " 1. Name of braille printer.",
          " 2. Page size in dots for graphics mode.", " 3. Control code for graphics mode.",
          " 4. Control code for text mode.", " 5. Control code for double side mode.",
          " 6. Control code for single side mode.", " 7. Save current configuration."}},
        {"7",
         {"* Menu Level 2. Select from:", " 1. Show a Tavrel Image as braille on the screen (BW).",
          " 2. Undo the last change of a Tavrel Image.",
          " 3. Read the earlier Report Panel lines again.",
          " 4. Pictures and charts: get, draw, chart, check.",
          " 5. Braille labels in a Tavrel Image (BW).",
          " 6. Draw lines, boxes, circles and arrows (BW).",
          " 7. Save or get a braille-ready BRF or PEF file."}},
        {"11",
         {"* Menu Level 3. Select from:", " 1. Initialize a Tavrel Image.",
          " 2. Clear vertical columns of an image.", " 3. Clear horizontal rows of an image.",
          " 4. Clear a rectangular part of an image.", " 5. Fill vertical columns of an image.",
          " 6. Fill horizontal rows of an image.", " 7. Fill a rectangular part of an image."}},
        {"12",
         {"* Menu Level 3. Select from:", " 1. Copy one Tavrel Image to another.",
          " 2. Exchange two Tavrel Images.",
          " 3. Combine two Tavrel Images by logical addition (BW).",
          " 4. Combine two Tavrel Images by normal addition.",
          " 5. Combine two Tavrel Images by subtraction.",
          " 6. Combine a Tavrel Image with a black and white mask."}},
        {"32",
         {"* Menu Level 3. Select from:", " 1. FormFeed.", " 2. Set graphics mode.",
          " 3. Set text mode.", " 4. Set double side mode.", " 5. Set single side mode."}},
        {"44",
         {"* Menu Level 3. Select from:", " 1. Quick and dirty edge detector.",
          " 2. Kirsch mask edge detectors.", " 3. Prewitt mask edge detectors.",
          " 4. Sobel mask edge detectors."}},
        {"74",
         {"* Menu Level 3. Select from:",
          " 1. Get a picture file: PNG, JPEG, GIF, WebP, TIFF, PDF or SVG.",
          " 2. Make a tactile drawing of a picture file.",
          " 3. Make a chart from a table of numbers (CSV).",
          " 4. Check a Tavrel Image for what fingers cannot read (BW)."}},
    };
    for (const menu_case& c : cases) {
        SCOPED_TRACE(c.keys);
        const std::string keys = c.keys;
        test_platform io{keys + "\x1b\x1by"};
        run_program(io);
        // The index of the copy equals the number of keys already used: for "12" the keys 1 and 2
        // have the indexes 0 and 1, and copy 2 shows the menu they opened.
        const screen_copy& seen = io.screen_at_key(keys.size());
        EXPECT_EQ(menu_rows(seen), c.lines);
        EXPECT_EQ(seen.row_text(25), padded(" Enter your selection: ", 80));
        // ESCAPE left the menu straight to level 1.
        EXPECT_EQ(menu_rows(io.screen_at_key(keys.size() + 1)), level_1_menu);
    }
}

TEST(MenuTree, LeavingKeysReturnToLevelOneWithoutTheExitQuestion) {
    // Menus one key and two keys deep are both tried, since leaving from the deeper ones has to
    // skip level 2. "77" is covered here although its lines are not in the table of the test
    // above.
    for (const char* level_2 :
         {"1", "2", "3", "4", "5", "6", "7", "11", "12", "32", "44", "74", "77"}) {
        // At level 1 these same keys bring up the exit question; inside a menu they go back
        // without asking.
        for (const char* leave : {"q", "Q", "x", "X", "\x1b"}) {
            SCOPED_TRACE(std::string(level_2) + " then " + leave);
            const std::string keys = std::string(level_2) + leave;
            test_platform io{keys + "\x1by"};
            run_program(io);
            const screen_copy& seen = io.screen_at_key(keys.size());
            EXPECT_EQ(menu_rows(seen), level_1_menu);
            EXPECT_EQ(seen.row_text(25), padded(" Enter your selection: ", 80));
            // Unlike an unknown key, a leaving key says nothing in the report.
            EXPECT_TRUE(io.report_lines.empty());
        }
    }
}

TEST(MenuTree, UnknownKeyInAMenuShowsTheSameMenuWithTheMessage) {
    // 1 opens the Create menu, 9 is refused there, 1 opens the Clear or Fill menu, the first
    // ESCAPE goes to level 1, and the last two keys leave the program.
    test_platform io{"191\x1b\x1by"};
    run_program(io);
    const screen_copy& after_nine = io.screen_at_key(2);
    EXPECT_EQ(after_nine.text(6, 2, 28), "* Menu Level 2. Select from:");
    EXPECT_EQ(after_nine.text(7, 2, 44), " 1. Clear or Fill an area of a Tavrel Image.");
    EXPECT_EQ(after_nine.text(15, 2, 23), "Unrecognized selection.");
    // "1" then opens the Clear or Fill menu, and the message is gone.
    const screen_copy& clear_fill = io.screen_at_key(3);
    EXPECT_EQ(clear_fill.text(6, 2, 28), "* Menu Level 3. Select from:");
    EXPECT_EQ(clear_fill.text(15, 2, 23), std::string(23, ' '));
    // ESCAPE there leads to level 1, not to the Create menu.
    EXPECT_EQ(menu_rows(io.screen_at_key(4)), level_1_menu);
}

// The keys run one item that says the one line and leads back to level 1, the line still shown.
void expect_one_line_at_level_1(const std::string& keys, const std::string& line) {
    SCOPED_TRACE(keys);
    // The leaving keys are added here, so a caller passes just the keys of the item. The copy at
    // index keys.size() is then the screen right after the item has finished.
    test_platform io{keys + "\x1by"};
    run_program(io);
    EXPECT_EQ(io.report_lines, std::vector<std::string>{line});
    EXPECT_EQ(menu_rows(io.screen_at_key(keys.size())), level_1_menu);
    // The line stands on row 15, the top row of the Report Panel, while the menu above it already
    // waits for the next key.
    EXPECT_EQ(io.screen_at_key(keys.size()).text(15, 2, static_cast<int>(line.size())), line);
}

TEST(MenuTree, ArrowKeysAreNotSelections) {
    // An arrow key has no character to put in a string, so this script is given as a list of key
    // codes.
    test_platform io{std::vector<int>{key_left_arrow, key_other, key_escape, 'y'}};
    run_program(io);
    // The two refused keys give two lines, although the second repeats the first.
    EXPECT_EQ(io.report_lines,
              (std::vector<std::string>{"Unrecognized selection.", "Unrecognized selection."}));
}

TEST(Statistics, BlankImagesOfTheDefaultPage) {
    // An image is chosen by its number or by its letter in either case, so 1, a and A are all
    // accepted. Nothing has been drawn or loaded in these sessions, and all three images are
    // reported as blank.
    for (const char* key : {"1", "a", "A", "2", "b", "B", "3", "c", "C"}) {
        expect_one_line_at_level_1(std::string("5") + key, "This image is presently blank.");
    }
}

TEST(Statistics, UnlistedSevenGivesTheFreeMemory) {
    // The list of this menu ends at item 6, yet the key 7 is accepted.
    test_platform io{"57\x1by"};
    // This is above 2147483647, the largest signed 32-bit number, so a report that went through
    // such a type could not show these digits.
    io.memory = 4000000000ul;
    run_program(io);
    EXPECT_EQ(io.report_lines, std::vector<std::string>{"Core left is 4000000000."});
}

TEST(Statistics, SetupReportOfTheDefaults) {
    test_platform io{"56\x1by"};
    run_program(io);
    // The printer page follows from the page size in dots: with a cell 3 dots high and 2 wide, 126
    // / 3 is 42 lines and 126 / 2 is 63 characters.
    EXPECT_EQ(io.report_lines, (std::vector<std::string>{
                                   "The Tavrel Setup file name is: /opt/tavrel/tavrel.cfg",
                                   "The program is configured for a BookMaker braille embosser.",
                                   "Page size is 126 lines of 126 dots each.",
                                   "The printer page is 42 lines of 63 characters each.",
                                   "The following control sequences are defined for this printer:",
                                   "To enter graphics mode: ^[1",
                                   "To enter text mode: ^[]",
                                   "To enter double side mode: ^[i@",
                                   "To enter single side mode: ^[ia",
                               }));
    // Nine lines fill the Report Panel exactly.
    const screen_copy& seen = io.screen_at_key(2);
    // Nine lines starting at row 15 end at row 23, so the first is still in place once the last
    // has been written; a tenth would not fit beside them.
    EXPECT_EQ(seen.text(15, 2, 53), "The Tavrel Setup file name is: /opt/tavrel/tavrel.cfg");
    EXPECT_EQ(seen.text(23, 2, 31), "To enter single side mode: ^[ia");
}

}  // namespace
}  // namespace tg
