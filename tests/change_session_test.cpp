// Whole sessions of the Change menu's flip, shift, rotate, change of size and negative items.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/program.h"
#include "tests/test_platform.h"

namespace tg {
namespace {

using lines = std::vector<std::string>;

// The anchor test puts a small page here, so that both limits of its questions are easy to reach.
constexpr const char* setup_file = "/opt/tavrel/tavrel.cfg";

// A letter that names no image and ESCAPE both end the command at the image question, for each
// item tried.
TEST(ChangeSession, NoImageSkipsWithoutAFurtherQuestion) {
    for (const char* item : {"1", "2", "3", "4", "7"}) {
        for (const char* key : {"d", "\x1b"}) {
            SCOPED_TRACE(std::string(item) + key);
            // The menu keys are 0 and 1 and the answer is key 2, so the prompt at key 3 shows what
            // follows it: the menu, and no question of the item itself.
            test_platform io{std::string("2") + item + key + "\x1by"};
            run_program(io);
            EXPECT_EQ(prompt_at_key(io, 2), " Which image? (A/B/C):");
            EXPECT_EQ(io.report_lines, lines{"Skipping image operation."});
            EXPECT_EQ(prompt_at_key(io, 3), " Enter your selection:");
        }
    }
}

// A key the question does not know brings its help and the same question again, and the command
// can still be finished or left afterwards.
TEST(ChangeSession, EveryQuestionGivesItsHelpAndAsksAgain) {
    struct question {
        const char* name;
        // Up to the question, which is read at key `asked`; then "?", which is not one of its
        // keys, and the closing keys.
        std::string keys_before;
        // Keys count from 0, so this equals the length of keys_before: "24a21" is five keys, and
        // the question is read at key 5.
        std::size_t asked;
        const char* prompt;
        lines help;
        // One key that finishes or leaves the command, so that the menu is back at the key after
        // it.
        std::string keys_after;
        const char* last_line;
    };
    // ESCAPE does not end alike everywhere: at the shift axis and at the questions of the change
    // of size the report says the operation was skipped, but at the distance question of a shift
    // it says the operation is complete. Some answers are typed in the other case, such as Y and
    // r, so both cases of a letter are covered.
    const std::vector<question> cases{
        {"flip",
         "21a",
         3,
         " Flip on which axis? (X/Y/P/N):",
         {"Press X for the horizontal X axis.", "Press Y for the vertical Y axis.",
          "Press P for the positive sloping diagonal.",
          "Press N for the negative sloping diagonal."},
         "X",
         "Image operation complete."},
        {"shift axis",
         "22b",
         3,
         " Shift along which axis? (X/Y):",
         {"Press X for the horizontal X axis.", "Press Y for the vertical Y axis."},
         "\x1b",
         "Skipping image operation."},
        {"shift across",
         "22bx",
         4,
         " Left, Center, Right, or by Dot Distance? (L/C/R/D):",
         {"Press L to shift image to the left edge of the display.",
          "Press C to center the image horizontally.",
          "Press R to shift the image to the right edge of the display.",
          "Press D to shift image by a specific distance."},
         "\x1b",
         "Image operation complete."},
        {"shift down",
         "22cY",
         4,
         " Top, Center, Bottom, or by Dot Distance? (T/C/B/D):",
         {"Press T to shift the image to the top edge of the display.",
          "Press C to center the image vertically.",
          "Press B to shift the image to the bottom edge of the display.",
          "Press D to shift the image by a specific distance."},
         "\x1b",
         "Image operation complete."},
        {"rotate",
         "23c",
         3,
         " Rotate to the Left or the Right? (L/R):",
         {"Press L to rotate the image counter clockwise to the left.",
          "Press R to rotate the image clockwise to the right."},
         "r",
         "Image operation complete."},
        {"multiplier",
         "24a",
         3,
         " Value to multiply the image by? (1/2/3):",
         {"Please specify a value to multiply the image by.",
          "Specify a multiplier of 1, 2, or 3."},
         "\x1b",
         "Skipping image operation."},
        {"divisor",
         "24a2",
         4,
         " Value to divide the image by? (1/2/3):",
         {"Please specify a value to divide the image by.", "Specify a divisor of 1, 2, or 3."},
         "\x1b",
         "Skipping image operation."},
        {"anchor",
         "24a21",
         5,
         " Anchor at Bottom left, Center, Top left, or Other? (B/C/T/O):",
         {"Specify a stationary anchor point for the change of size.",
          "Press B to anchor the image at the bottom left corner.",
          "Press C to anchor the image at the center of the display.",
          "Press T to anchor the image at the top left corner.",
          "Press O for any Other, and give a display space location.",
          "The top left corner of the display is Line 1, column 1."},
         "\x1b",
         "Skipping image operation."},
    };
    for (const question& c : cases) {
        SCOPED_TRACE(c.name);
        test_platform io{c.keys_before + "?" + c.keys_after + "\x1by"};
        run_program(io);
        EXPECT_EQ(prompt_at_key(io, c.asked), c.prompt);
        // The "?" was key `asked`, so the next key must find the same prompt again.
        EXPECT_EQ(prompt_at_key(io, c.asked + 1), c.prompt);
        // The help must come exactly once, followed by the closing line and nothing else.
        lines expected = c.help;
        expected.push_back(c.last_line);
        EXPECT_EQ(io.report_lines, expected);
        EXPECT_EQ(prompt_at_key(io, c.asked + 2), " Enter your selection:");
    }
}

// The d is key 4, so the distance is read from key 5 on. It may be negative.
TEST(ChangeSession, ShiftByADistanceAsksForIt) {
    test_platform io{"22axd-3\r\x1by"};
    run_program(io);
    EXPECT_EQ(prompt_at_key(io, 5), " Enter the distance to shift the image by:");
    EXPECT_EQ(io.report_lines, lines{"Image operation complete."});
}

// Multiplying and dividing by the same value leaves the size as it is, so there is nothing to
// anchor: key 5, which would have answered the anchor question, is already read by the menu.
TEST(ChangeSession, EqualFactorsAreSkippedWithoutTheAnchorQuestion) {
    for (const char* factors : {"11", "22", "33"}) {
        SCOPED_TRACE(factors);
        test_platform io{std::string("24a") + factors + "\x1by"};
        run_program(io);
        EXPECT_EQ(io.report_lines, lines{"Skipping image operation."});
        EXPECT_EQ(prompt_at_key(io, 5), " Enter your selection:");
    }
}

// Line and column count from 1, and both limits belong to the range. A line out of range ends the
// command before the column is asked for; a column out of range ends it after that.
TEST(ChangeSession, AnOtherAnchorIsAskedAsLineAndColumn) {
    struct anchor_case {
        // Typed from key 6 on, after the six keys that choose a multiplier of 1, a divisor of 2
        // and the anchor o.
        const char* typed;
        // The column question is read at this key, or never (0).
        std::size_t column_at;
        lines report;
    };
    // The page is 10 dots wide by 4 lines high.
    const std::vector<anchor_case> cases{
        {"4\r10\r", 8, {"Image operation complete."}},
        {"1\r1\r", 8, {"Image operation complete."}},
        {"0\r", 0, {"This anchor point value is out of range.", "Skipping image operation."}},
        {"5\r", 0, {"This anchor point value is out of range.", "Skipping image operation."}},
        {"\x1b\r", 0, {"This anchor point value is out of range.", "Skipping image operation."}},
        {"2\r11\r", 8, {"This anchor point value is out of range.", "Skipping image operation."}},
        {"2\r0\r", 8, {"This anchor point value is out of range.", "Skipping image operation."}},
    };
    for (const anchor_case& c : cases) {
        SCOPED_TRACE(c.typed);
        // A line of one digit and its ENTER are keys 6 and 7, so the column question is read at
        // key 8.
        test_platform io{std::string("24a12o") + c.typed + "\x1by"};
        // The page size comes from the setup file, so it must be on the disk before the program
        // runs. The limits in both prompts follow from it.
        io.disk.contents[setup_file] = "Dots=10\nLines=4\n";
        run_program(io);
        EXPECT_EQ(prompt_at_key(io, 6), " Anchor point line? (1 to 4):");
        // Key 0 is the first menu key and can never be read by the column question, which leaves 0
        // free to mean that the question does not come.
        if (c.column_at != 0) {
            EXPECT_EQ(prompt_at_key(io, c.column_at), " Anchor point column? (1 to 10):");
        }
        EXPECT_EQ(io.report_lines, c.report);
    }
}

// The negative of an image without dots must not raise the whole page.
TEST(ChangeSession, NegativeOfABlankImageStaysBlank) {
    // The first three keys make the negative of image A, and 5a then reports on the same image.
    test_platform io{
        "27a"
        "5a"
        "\x1by"};
    run_program(io);
    // The operation is reported as complete and not as skipped, although the image is still blank
    // afterwards.
    EXPECT_EQ(io.report_lines,
              (lines{"Image operation complete.", "This image is presently blank."}));
}

}  // namespace
}  // namespace tg
