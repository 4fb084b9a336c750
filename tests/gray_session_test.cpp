// Whole sessions of the gray-scale commands: a picture comes in as a TAV file into slot A, the
// command runs from the Processing or Edge detectors menu, and slot A is saved again.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/program.h"
#include "tests/dot_pictures.h"
#include "tests/test_platform.h"

namespace tg {
namespace {

// A picture stored whole, from its top left corner.
std::string tav_of(const dot_rows& rows) {
    // The size is taken from the first row, so there must be at least one row and all rows must be
    // equally long. Blank pictures are built with tav_fixture and an empty block instead.
    return tav_fixture(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), 0, 0, rows);
}

// These ten keys come before every command, and prompt_at counts from their end, so the prefix can
// change without touching the key numbers in the tests.
const std::string load_keys =
    "13a"
    "in.tav\r";
const std::string save_keys =
    "33an"
    "out.tav\r";

// One complete program run, finished by the time the constructor returns. The tests then only read
// what it left in io: report lines, screens, bells and the saved file.
class gray_session {
public:
    // All keys are queued before the program starts: load, the command under test, save, then
    // ESCAPE and y. An empty command gives a plain load and save.
    gray_session(const std::string& picture, const std::string& command)
        : io{load_keys + command + save_keys + "\x1by"} {
        // The input must be on the disk before run_program, which plays the whole session within
        // this constructor.
        io.disk.contents["in.tav"] = picture;
        run_program(io);
    }

    // The lines the command wrote, after the input's and before the output's closing lines.
    std::vector<std::string> lines() const {
        const auto& all = io.report_lines;
        auto first = std::find(all.begin(), all.end(), "Input complete.");
        auto last = std::find(all.begin(), all.end(), "File output complete.");
        // Both markers must be present and in order, or the range returned below would be invalid.
        // ADD_FAILURE does not end the function, so the caller still gets every line and its
        // failed comparison shows what the session really reported.
        if (first == all.end() || last == all.end() || last < first) {
            ADD_FAILURE() << "the picture was not loaded and saved";
            return all;
        }
        return {first + 1, last};
    }
    std::string saved() const {
        auto found = io.disk.contents.find("out.tav");
        return found == io.disk.contents.end() ? "(nothing saved)" : found->second;
    }
    // The prompt line when the command's key n (0-based, counted from the menu key) was read.
    std::string prompt_at(std::size_t n) const {
        // Key n of the command is key load_keys.size() + n of the session. After the three menu
        // keys "41a", n = 3 is the first key of the typed answer, and the row shows the prompt
        // waiting for it.
        std::string row = io.screen_at_key(load_keys.size() + n).row_text(25);
        // On a row of blanks find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
        // row is erased and the result is empty.
        row.erase(row.find_last_not_of(' ') + 1);
        return row;
    }

    test_platform io;
};

using lines = std::vector<std::string>;

// The 40 lies below 100 and becomes 0, while 100 itself and 200 become 1. Only columns 2 and 3
// still hold dots, so the saved block shrinks to two columns with its left edge at 2. The upper
// limit in the prompt is the picture's largest value.
TEST(Threshold, DotsAtOrAboveTheThresholdBecomeOne) {
    gray_session run(tav_of({{0, 40, 100, 200}}),
                     "41a"
                     "100\r");
    EXPECT_EQ(run.prompt_at(3), " Threshold value? (1 to 200):");
    EXPECT_EQ(run.lines(), lines{"Image operation complete."});
    EXPECT_EQ(run.saved(), tav_fixture(4, 1, 2, 0, {{1, 1}}));
}

// The answers cover one above the maximum, zero, text, a negative number and an empty line. In the
// last case the picture is all zeros, so the range is 1 to 0 and even 1 is refused.
TEST(Threshold, RefusedThresholdsLeaveTheImage) {
    struct test_case {
        const char* typed;
        dot_rows picture;
        const char* prompt;
    };
    const test_case cases[] = {
        {"201\r", {{0, 40, 100, 200}}, " Threshold value? (1 to 200):"},
        {"0\r", {{0, 40, 100, 200}}, " Threshold value? (1 to 200):"},
        {"x\r", {{0, 40, 100, 200}}, " Threshold value? (1 to 200):"},
        {"-5\r", {{0, 40, 100, 200}}, " Threshold value? (1 to 200):"},
        {"\r", {{0, 40, 100, 200}}, " Threshold value? (1 to 200):"},
        {"1\r", {{0, 0}, {0, 0}}, " Threshold value? (1 to 0):"},
    };
    for (const test_case& c : cases) {
        SCOPED_TRACE(c.typed);
        gray_session run(tav_of(c.picture), std::string("41a") + c.typed);
        EXPECT_EQ(run.prompt_at(3), c.prompt);
        EXPECT_EQ(run.lines(), lines{"Skipping image operation."});
        // The expected file comes from a second session without a command, not from the input
        // bytes. Whatever loading and saving do to the stored block is then the same on both
        // sides, and only a change by the command can make them differ.
        gray_session untouched(tav_of(c.picture), "");
        EXPECT_EQ(run.saved(), untouched.saved());
    }
}

// With a maximum of 1 the only threshold accepted is 1, which maps 1 to 1 and 0 to 0.
TEST(Threshold, ABlackAndWhiteImageStaysAsItIs) {
    gray_session run(tav_of({{1, 0}, {0, 1}}),
                     "41a"
                     "1\r");
    EXPECT_EQ(run.prompt_at(3), " Threshold value? (1 to 1):");
    EXPECT_EQ(run.lines(), lines{"Image operation complete."});
    EXPECT_EQ(run.saved(), tav_of({{1, 0}, {0, 1}}));
}

// Each string picks a menu item and then answers the slot question with a key that names no image:
// d, x or ESCAPE. The dots 3 and 5 in opposite corners touch all four edges, so the saved block is
// the whole picture.
TEST(GrayCommands, NoImageChosenSkipsTheOperation) {
    for (const char* keys : {"41d", "42\x1b", "43x", "45d", "441d", "442d", "443d", "444d"}) {
        SCOPED_TRACE(keys);
        gray_session run(tav_of({{0, 3}, {5, 0}}), keys);
        EXPECT_EQ(run.lines(), lines{"Skipping image operation."});
        EXPECT_EQ(run.saved(), tav_of({{0, 3}, {5, 0}}));
    }
}

TEST(EqualizeCommand, ThinLevelsMergeDownToSix) {
    // 5 rows: columns of 1 to 5, twenty columns of 0 (100 zero dots), columns of 6 to 9.
    std::vector<uint16_t> columns{1, 2, 3, 4, 5};
    // The zeros stand in the middle so that the outer columns hold dots and the block keeps its
    // full width of 29 columns.
    columns.insert(columns.end(), 20, 0);
    columns.insert(columns.end(), {6, 7, 8, 9});
    // Neighbouring thin levels of 5 dots each join in pairs: 1 and 2 become 1, 3 and 4 become 2, 5
    // and 6 become 3, 7 and 8 become 4, and 9 is left as 5. Together with 0 that makes six levels.
    std::vector<uint16_t> expected{1, 1, 2, 2, 3};
    expected.insert(expected.end(), 20, 0);
    expected.insert(expected.end(), {3, 4, 4, 5});
    gray_session run(tav_of(dot_rows(5, columns)), "43a");
    EXPECT_EQ(run.lines(), lines{"Image operation complete."});
    EXPECT_EQ(run.saved(), tav_of(dot_rows(5, expected)));
}

TEST(EqualizeCommand, BalancedLevelsStay) {
    // 10 rows: five columns each of 1 to 4, one column of 0, five columns each of 5 to 8. The
    // pair 0 and 1 holds 60 dots, not below 410 / 7 = 58.
    std::vector<uint16_t> columns;
    for (uint16_t v = 1; v <= 4; ++v) columns.insert(columns.end(), 5, v);
    columns.push_back(0);
    for (uint16_t v = 5; v <= 8; ++v) columns.insert(columns.end(), 5, v);
    // The picture has 41 columns of 10 dots, which gives the 410 dots in the limit above. Level 0
    // has 10 dots and each other level 50, so every pair without the 0 holds 100 and is further
    // still from merging.
    gray_session run(tav_of(dot_rows(10, columns)), "43a");
    EXPECT_EQ(run.lines(), lines{"Image operation complete."});
    EXPECT_EQ(run.saved(), tav_of(dot_rows(10, columns)));
}

TEST(EqualizeCommand, ABlankImageIsReported) {
    gray_session run(tav_fixture(5, 5, 5, 5, {}), "43a");
    // The extra parentheses keep the preprocessor from splitting the braced list at its comma into
    // two macro arguments.
    EXPECT_EQ(run.lines(), (lines{"This image is blank.", "Image operation complete."}));
    EXPECT_EQ(run.saved(), tav_fixture(5, 5, 5, 5, {}));
}

TEST(HistogramEditor, WalksTheListOfTwoLevels) {
    // Every row holds six 1s and four 0s: 40 zero dots and 60 of value 1 in a full box.
    const dot_rows picture(10, std::vector<uint16_t>{1, 1, 1, 0, 0, 0, 0, 1, 1, 1});
    // One key follows another without ENTER: two steps forward, two back, help, last, first, quit.
    // The second step in either direction runs into the end of the list, which prints a message
    // and then the current item again.
    gray_session run(tav_of(picture),
                     "42a"
                     "  \b\b?><q");
    const std::string zero = "Value 0, frequency 40.0%, cumulative 100.0%, primary valley.";
    // The cumulative share counts from the highest value downwards, so the maximum shows its own
    // 60% and value 0 always reaches 100%.
    const std::string one = "Value 1, frequency 60.0%, cumulative 60.0%, primary peak.";
    EXPECT_EQ(run.lines(), (lines{
                               "The maximum value is 1.",
                               "The primary peak is at 1, the valley is at 0.",
                               zero,
                               one,               // SPACE
                               "Maximum value.",  // SPACE at the maximum
                               one,
                               zero,              // BACKSPACE
                               "Minimum value.",  // BACKSPACE at 0
                               zero,
                               "Press SPACE or BACKSPACE to move through the list.",
                               "Press < or > for the first or the last item.",
                               "Press ESCAPE or Q to quit.",
                               zero,
                               one,   // >
                               zero,  // <
                               "Image operation complete.",
                           }));
    EXPECT_EQ(run.prompt_at(3), " Press ENTER to change this value:");
    EXPECT_EQ(run.saved(), tav_of(picture));
    // "?" is refused with the bell as well as the help; the moves at the ends say why.
    EXPECT_EQ(run.io.bells.size(), 1u);
}

TEST(HistogramEditor, KeptGapsAreSkippedInTheList) {
    // The n keeps the gaps 1, 2 and 4. The list then steps from 0 to 3 to 5, the third SPACE meets
    // the maximum, two BACKSPACEs return to 0 and > jumps to 5.
    gray_session run(tav_of({{3, 0, 5}}),
                     "42a"
                     "n   \b\b>\x1b");
    const std::string zero = "Value 0, frequency 33.3%, cumulative 100.0%, primary peak.";
    const std::string three = "Value 3, frequency 33.3%, cumulative 66.7%, secondary peak.";
    const std::string five = "Value 5, frequency 33.3%, cumulative 33.3%";
    EXPECT_EQ(run.lines(), (lines{
                               "There are 3 values with frequency 0.",
                               "The maximum value is 5.",
                               "The primary peak is at 0, the valley is at 1.",
                               "The secondary peak is at 3, the valley is at 2.",
                               zero,
                               three,
                               five,
                               "Maximum value.",
                               five,
                               three,
                               zero,
                               five,
                               "Image operation complete.",
                           }));
    EXPECT_EQ(run.prompt_at(3), " Eliminate them? (Y/N):");
    EXPECT_EQ(run.saved(), tav_of({{3, 0, 5}}));
}

TEST(HistogramEditor, AChangeMergesLevelsAndStartsAgain) {
    // Value 3 becomes 5; the fresh report finds the gaps 1 to 4, which are closed.
    gray_session run(tav_of({{3, 0, 5}}),
                     "42a"
                     "n \r"
                     "5\r"
                     "yq");
    EXPECT_EQ(run.lines(), (lines{
                               "There are 3 values with frequency 0.",
                               "The maximum value is 5.",
                               "The primary peak is at 0, the valley is at 1.",
                               "The secondary peak is at 3, the valley is at 2.",
                               "Value 0, frequency 33.3%, cumulative 100.0%, primary peak.",
                               "Value 3, frequency 33.3%, cumulative 66.7%, secondary peak.",
                               "There are 4 values with frequency 0.",
                               "The maximum value is 1.",
                               "The primary peak is at 1, the valley is at 0.",
                               "Value 0, frequency 33.3%, cumulative 100.0%, primary valley.",
                               "Image operation complete.",
                           }));
    // Keys 0 to 2 are the menu, 3 to 5 are n, SPACE and ENTER, so key 6 is the typed 5.
    EXPECT_EQ(run.prompt_at(6), " Enter the new value:");
    EXPECT_EQ(run.saved(), tav_of({{1, 0, 1}}));
}

TEST(HistogramEditor, TheSameValueIsNotChangedAndANegativeOneErases) {
    // The first round keeps the gap and gives 0 its own value, which changes nothing but still
    // restarts the report. The second closes the gap, so 3 becomes 2, then steps to 1 and enters
    // -4, which is stored as 0. Capital N and Q work like the small letters.
    gray_session run(tav_of({{1, 0, 3}}),
                     "42a"
                     "N\r0\r"
                     "y \r-4\r"
                     "nQ");
    EXPECT_EQ(run.lines(), (lines{
                               "There is 1 value with frequency 0.",
                               "The maximum value is 3.",
                               "The primary peak is at 0, the valley is at 2.",
                               "The secondary peak is at 1, the valley is at 0.",
                               "Value 0, frequency 33.3%, cumulative 100.0%, primary peak.",
                               "Value not changed.",
                               "There is 1 value with frequency 0.",
                               "The maximum value is 2.",
                               "The primary peak is at 0, the valley is at 0.",
                               "The secondary peak is at 0, the valley is at 0.",
                               "Value 0, frequency 33.3%, cumulative 100.0%, primary peak.",
                               "Value 1, frequency 33.3%, cumulative 66.7%",
                               // The 1 became 0 and left the box, which now holds the 2 alone.
                               "There are 2 values with frequency 0.",
                               "The maximum value is 2.",
                               "The primary peak is at 2, the valley is at 0.",
                               "The secondary peak is at 0, the valley is at 1.",
                               "Value 0, frequency 0.0%, cumulative 100.0%, primary valley.",
                               "Image operation complete.",
                           }));
    // With a single gap the question says "it"; with several, as in the tests above, it says
    // "them".
    EXPECT_EQ(run.prompt_at(3), " Eliminate it? (Y/N):");
    EXPECT_EQ(run.saved(), tav_fixture(3, 1, 2, 0, {{2}}));
}

TEST(HistogramEditor, ABlankImageEndsTheEditor) {
    gray_session run(tav_fixture(5, 5, 5, 5, {}), "42a");
    EXPECT_EQ(run.lines(), (lines{"This image is blank.", "Image operation complete."}));
}

// The 9 drops to 1, and the blank dots around it stay 0: the saved block is still one dot at (2,
// 2).
TEST(LowPassFilter, ASingleDotStaysInItsBox) {
    gray_session run(tav_fixture(5, 5, 2, 2, {{9}}), "45a");
    EXPECT_EQ(run.lines(), lines{"Image operation complete."});
    EXPECT_EQ(run.saved(), tav_fixture(5, 5, 2, 2, {{1}}));
}

// Inside the even square the result is 0, along the sides 1 and at the corners 2. The blank border
// outside the block stays blank.
TEST(EdgeDetectors, TheQuickDetectorOutlinesAFilledSquare) {
    const dot_rows square(4, std::vector<uint16_t>{1, 1, 1, 1});
    gray_session run(tav_fixture(6, 6, 1, 1, square), "441a");
    EXPECT_EQ(run.lines(), lines{"Image operation complete."});
    EXPECT_EQ(run.saved(),
              tav_fixture(6, 6, 1, 1, {{2, 1, 1, 2}, {1, 0, 0, 1}, {1, 0, 0, 1}, {2, 1, 1, 2}}));
}

// The uneven values give a different result for each of the four items, so a menu entry wired to
// another item's masks fails here. Every expected block has a dot on each of its sides, which
// keeps its size and corner unchanged.
TEST(EdgeDetectors, EachItemRunsItsOwnMasks) {
    // Uneven values in a 4 by 4 box with zeros inside, in a blank border.
    const std::string picture = tav_fixture(
        6, 6, 1, 1, {{30, 0, 70, 10}, {0, 90, 20, 0}, {40, 10, 0, 80}, {20, 60, 0, 50}});
    struct test_case {
        const char* keys;
        lines said;
        dot_rows levels;
    };
    const lines slow{"This may take some time.", "Image operation complete."};
    const test_case cases[] = {
        {"441a",
         {"Image operation complete."},
         {{3, 0, 5, 2}, {0, 7, 0, 0}, {1, 0, 0, 8}, {4, 6, 0, 6}}},
        {"442a", slow, {{8, 11, 9, 6}, {8, 3, 0, 5}, {10, 5, 2, 1}, {5, 4, 5, 7}}},
        {"443a", slow, {{1, 9, 0, 5}, {8, 0, 4, 6}, {3, 6, 10, 0}, {2, 0, 7, 0}}},
        {"444a", slow, {{6, 9, 7, 6}, {7, 2, 2, 6}, {8, 3, 0, 1}, {6, 4, 5, 5}}},
    };
    for (const test_case& c : cases) {
        SCOPED_TRACE(c.keys);
        gray_session run(picture, c.keys);
        EXPECT_EQ(run.lines(), c.said);
        EXPECT_EQ(run.saved(), tav_fixture(6, 6, 1, 1, c.levels));
    }
}

TEST(Filters, ABlankImageStaysBlankThroughEveryFilter) {
    const lines quick{"This image is blank.", "Image operation complete."};
    // The notice about time comes before the blank check, so the slow detectors print it even when
    // there is nothing to do.
    const lines slow{"This may take some time.", "This image is blank.",
                     "Image operation complete."};
    const std::pair<const char*, lines> cases[] = {
        {"45a", quick}, {"441a", quick}, {"442a", slow}, {"443a", slow}, {"444a", slow},
    };
    for (const auto& [keys, said] : cases) {
        SCOPED_TRACE(keys);
        gray_session run(tav_fixture(5, 5, 5, 5, {}), keys);
        EXPECT_EQ(run.lines(), said);
        EXPECT_EQ(run.saved(), tav_fixture(5, 5, 5, 5, {}));
    }
}

}  // namespace
}  // namespace tg
