// The panel's scrolling with its held-back line feed, and wrapping.
#include "screen/winframe.h"

#include <gtest/gtest.h>

#include "tests/test_platform.h"

namespace tg {
namespace {

std::string report_row(test_platform& io, int row) {
    return io.screen().text(row, 2, 78);
}

std::string padded(const std::string& text) {
    std::string out = text;
    out.resize(78, ' ');
    return out;
}

TEST(WriteLine, TwelveLinesLeaveLinesFourToTwelveWithNoBlankBottomRow) {
    test_platform io;
    winframe panel(io, 2, 14, 79, 23, "Report Panel");
    for (int i = 1; i <= 12; ++i) panel.write_line("line " + std::to_string(i));
    for (int row = 15; row <= 23; ++row) {
        EXPECT_EQ(report_row(io, row), padded("line " + std::to_string(row - 11)));
    }
    EXPECT_EQ(panel.line_pending, 1);
}

TEST(WriteLine, NinthLineFillsThePanelAndTheTenthScrollsIt) {
    test_platform io;
    winframe panel(io, 2, 14, 79, 23, "Report Panel");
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
    winframe panel(io, 2, 14, 79, 23, "Report Panel");
    const std::string text(78, 'a');
    panel.write_line(text + std::string(22, 'b'));
    panel.write_line("next");
    EXPECT_EQ(report_row(io, 15), text);
    EXPECT_EQ(report_row(io, 16), padded(std::string(22, 'b')));
    EXPECT_EQ(report_row(io, 17), padded("next"));
}

TEST(WriteLine, PercentSignsAreWrittenAsTheyStand) {
    test_platform io;
    winframe panel(io, 2, 14, 79, 23, "Report Panel");
    panel.write_line("100%d %s");
    EXPECT_EQ(report_row(io, 15), padded("100%d %s"));
}

TEST(WriteLine, ClearBlanksTheTextAreaAndStartsAtTheTop) {
    test_platform io;
    winframe panel(io, 2, 5, 79, 13, "Menu Panel");
    for (int i = 1; i <= 10; ++i) panel.write_line("x");
    panel.clear();
    EXPECT_EQ(panel.cursor_x, 1);
    EXPECT_EQ(panel.cursor_y, 1);
    EXPECT_EQ(panel.line_pending, 0);
    for (int row = 6; row <= 13; ++row) EXPECT_EQ(report_row(io, row), padded(""));
    EXPECT_EQ(io.screen().text(5, 35, 12), " Menu Panel ");
}

}  // namespace
}  // namespace tg
