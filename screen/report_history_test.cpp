// The report history's rows: long lines over several rows, the scrolling, the moves.
#include "screen/report_history.h"

#include <gtest/gtest.h>

#include <string>

namespace tg {
namespace {

// "line 1" to "line n".
std::deque<std::string> numbered(int n) {
    std::deque<std::string> lines;
    for (int i = 1; i <= n; ++i) lines.push_back("line " + std::to_string(i));
    return lines;
}

TEST(ReportHistory, ALongLineGoesOnInTheNextRows) {
    // The middle line has 165 characters, so it takes (165 + 79) / 80 = 3 rows. The lines start at
    // rows 0, 1 and 4, five rows in all, and nothing scrolls.
    std::deque<std::string> lines{"first", std::string(80, 'a') + std::string(85, 'b'), "last"};
    const history_place place = last_history_place(lines);
    const full_screen view = report_history_screen(lines, place);
    EXPECT_EQ(view.rows[0], "first");
    EXPECT_EQ(view.rows[1], std::string(80, 'a'));
    EXPECT_EQ(view.rows[2], std::string(80, 'b'));
    EXPECT_EQ(view.rows[3], "bbbbb");
    EXPECT_EQ(view.rows[4], "last");
    EXPECT_EQ(view.rows[5], "");
    EXPECT_EQ(view.rows[24], " Line 3 of 3. ESCAPE leaves.");
    EXPECT_EQ(view.cursor_row, 5);
    EXPECT_EQ(view.cursor_column, 1);
    // The cursor stands at the start of the current line, not at its continuation.
    history_place up = place;
    EXPECT_TRUE(move_history_place(lines, up, key_up_arrow));
    // The middle line starts at row 1, counted from 0, which is cursor row 2; its last part stands
    // on row 4.
    EXPECT_EQ(report_history_screen(lines, up).cursor_row, 2);
}

TEST(ReportHistory, OpensAtTheLastLineAndScrollsOneLineAtATime) {
    const std::deque<std::string> lines = numbered(30);
    history_place place = last_history_place(lines);
    full_screen view = report_history_screen(lines, place);
    EXPECT_EQ(view.rows[0], "line 7");
    EXPECT_EQ(view.rows[23], "line 30");
    EXPECT_EQ(view.cursor_row, 24);
    for (int i = 0; i < 23; ++i) ASSERT_TRUE(move_history_place(lines, place, key_up_arrow));
    view = report_history_screen(lines, place);
    EXPECT_EQ(view.rows[0], "line 7");
    EXPECT_EQ(view.cursor_row, 1);
    // The next line starts at row 5, above top 6, so the view scrolls by just that row.
    ASSERT_TRUE(move_history_place(lines, place, key_up_arrow));
    view = report_history_screen(lines, place);
    EXPECT_EQ(view.rows[0], "line 6");
    EXPECT_EQ(view.rows[23], "line 29");
    EXPECT_EQ(view.rows[24], " Line 6 of 30. ESCAPE leaves.");
}

TEST(ReportHistory, CodesAboveTheAsciiRangeShowAsTheScreenShowsThem) {
    // Kept lines hold one byte per screen code. Rows are cut at 80 codes first and turned into
    // UTF-8 after that, so a cut cannot split a character.
    const std::deque<std::string> lines{"\xb0 \xdb"};
    EXPECT_EQ(report_history_screen(lines, last_history_place(lines)).rows[0], "\u2591 \u2588");
}

}  // namespace
}  // namespace tg
