// The panel's scrolling with its held-back line feed, and wrapping.
#include "screen/winframe.h"

#include <gtest/gtest.h>

#include "tests/test_platform.h"

namespace tg {
namespace {

// Reads the full 78-column text width from column 2, blanks included, so a comparison also catches
// leftovers after the text. Both panels span columns 2 to 79, so it serves the menu panel too.
std::string report_row(test_platform& io, int row) {
    return io.screen().text(row, 2, 78);
}

// Expected text for one row only: anything past 78 characters would be cut off by the resize.
std::string padded(const std::string& text) {
    std::string out = text;
    out.resize(78, ' ');
    return out;
}

TEST(WriteLine, TwelveLinesLeaveLinesFourToTwelveWithNoBlankBottomRow) {
    test_platform io;
    winframe panel(io, report_panel_place);
    for (int i = 1; i <= 12; ++i) panel.write_line("line " + std::to_string(i));
    for (int row = 15; row <= 23; ++row) {
        EXPECT_EQ(report_row(io, row), padded("line " + std::to_string(row - 11)));
    }
    EXPECT_EQ(panel.line_pending, 1);
}

TEST(WriteLine, NinthLineFillsThePanelAndTheTenthScrollsIt) {
    test_platform io;
    winframe panel(io, report_panel_place);
    for (int i = 1; i <= 9; ++i) panel.write_line("line " + std::to_string(i));
    EXPECT_EQ(report_row(io, 15), padded("line 1"));
    EXPECT_EQ(report_row(io, 23), padded("line 9"));
    panel.write_line("line 10");
    EXPECT_EQ(report_row(io, 15), padded("line 2"));
    EXPECT_EQ(report_row(io, 23), padded("line 10"));
    // The frame and the title bar are untouched by the scrolling.
    EXPECT_EQ(io.screen().at(2, 14), 178);
}

TEST(WriteLine, LongTextWrapsOntoTheNextRow) {
    test_platform io;
    winframe panel(io, report_panel_place);
    const std::string text(78, 'a');
    // 100 characters: 78 fill row 15 exactly, 22 go on to row 16, so the next line starts on row
    // 17.
    panel.write_line(text + std::string(22, 'b'));
    panel.write_line("next");
    EXPECT_EQ(report_row(io, 15), text);
    EXPECT_EQ(report_row(io, 16), padded(std::string(22, 'b')));
    EXPECT_EQ(report_row(io, 17), padded("next"));
}

TEST(WriteLine, PercentSignsAreWrittenAsTheyStand) {
    test_platform io;
    winframe panel(io, report_panel_place);
    panel.write_line("100%d %s");
    EXPECT_EQ(report_row(io, 15), padded("100%d %s"));
}

TEST(WriteLine, ClearBlanksTheTextAreaAndStartsAtTheTop) {
    test_platform io;
    winframe panel(io, menu_panel_place);
    // Ten lines overfill the 8 text rows, so clear() starts from a scrolled panel with a line feed
    // held back.
    for (int i = 1; i <= 10; ++i) panel.write_line("x");
    panel.clear();
    EXPECT_EQ(panel.cursor_x, 1);
    EXPECT_EQ(panel.cursor_y, 1);
    EXPECT_EQ(panel.line_pending, 0);
    for (int row = 6; row <= 13; ++row) EXPECT_EQ(report_row(io, row), padded(""));
    // The 12-character title is centred in 78 columns: 2 + (78 - 12) / 2 = 35.
    EXPECT_EQ(io.screen().text(5, 35, 12), " Menu Panel ");
}

// The rows of each line written are marked for sending, even when they look the same.
TEST(WriteLine, MarksTheRowsOfTheLineForTheTerminal) {
    struct marking {
        const char* name;
        // Lines written before the one looked at, and its length.
        int lines_before;
        std::size_t length;
        std::vector<int> rows;
    };
    // The rows expected are where the line ends up after scrolling. Rows that merely moved up are
    // not marked, nor is the blank row a full line wraps onto.
    const std::vector<marking> cases{
        {"first line", 0, 23, {15}},
        {"empty line", 2, 0, {17}},
        {"two rows", 0, 79, {15, 16}},
        {"exactly one row", 1, 78, {16}},
        {"exactly two rows", 0, 156, {15, 16}},
        {"bottom row", 8, 10, {23}},
        {"after the bottom row, scrolled", 9, 10, {23}},
        {"two rows at the bottom, scrolled", 9, 100, {22, 23}},
        // The wrap after the last column scrolls once more: the line stands on row 22.
        {"a full row at the bottom, scrolled twice", 9, 78, {22}},
    };
    for (const marking& c : cases) {
        SCOPED_TRACE(c.name);
        test_platform io;
        winframe panel(io, report_panel_place);
        panel.lines_heard_again = true;
        for (int i = 0; i < c.lines_before; ++i) panel.write_line("before");
        // The earlier lines marked their own rows; clearing the marks leaves only those of the
        // write under test.
        io.screen().rows_to_send.fill(false);
        panel.write_line(std::string(c.length, 'x'));
        std::vector<int> marked;
        for (int row = 1; row <= 25; ++row) {
            // Screen rows count from 1, the marks from 0: row 15 is index 14.
            if (io.screen().rows_to_send[row - 1]) marked.push_back(row);
        }
        EXPECT_EQ(marked, c.rows);
    }
}

// Even new text sets no mark here, since lines_heard_again stays false by default.
TEST(WriteLine, APanelWhoseLinesAreNotHeardAgainMarksNoRow) {
    test_platform io;
    winframe panel(io, menu_panel_place);
    io.screen().rows_to_send.fill(false);
    panel.write_line("* Menu Level 1. Select from the following:");
    EXPECT_EQ(io.screen().rows_to_send, (std::array<bool, 25>{}));
}

TEST(WriteLine, TheReportPanelKeepsItsLastLinesWhole) {
    test_platform io;
    winframe panel(io, report_panel_place);
    panel.write_line("not kept");
    // Raising the limit later does not bring back the line written while it was 0.
    panel.keep_limit = 2;
    panel.write_line("one");
    panel.write_line(std::string(100, 'y'));
    panel.write_line("three");
    // The 100-character line takes two rows but counts as one entry, so the limit of 2 drops only
    // "one".
    EXPECT_EQ(panel.kept_lines, (std::deque<std::string>{std::string(100, 'y'), "three"}));
}

}  // namespace
}  // namespace tg
