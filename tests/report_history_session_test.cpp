// Whole sessions of the report history: the lines kept, the moves, the bell, the limit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/program.h"
#include "tests/test_platform.h"

namespace tg {
namespace {

using lines = std::vector<std::string>;

// Joins the keys typed before the history opens, the keys typed inside it and a fixed ending into
// one list. The middle part is a list of ints because the arrow and page keys are codes, not
// characters that could stand in a string.
std::vector<int> script(const std::string& before, const std::vector<int>& in_history) {
    std::vector<int> keys = keys_of(before);
    keys.insert(keys.end(), in_history.begin(), in_history.end());
    // The first Escape closes the history; the second one and the y end the program, so a case
    // need not bring its own way out.
    const std::vector<int> rest = keys_of("\x1b\x1by");
    keys.insert(keys.end(), rest.begin(), rest.end());
    return keys;
}

// Twice the flip's help and its skip line, then an unknown key at level 1: 11 lines, more than
// the panel's 9 rows.
const std::string eleven_lines =
    "21a?\x1b"
    "21a?\x1b"
    "8";

TEST(ReportHistorySession, ShowsEveryLineSinceTheStart) {
    test_platform io{script(eleven_lines + "73", {})};
    run_program(io);
    ASSERT_EQ(io.views.size(), 1u);
    const full_screen& seen = io.views[0].screen;
    // Twelve rows for eleven lines: the empty twelfth shows that nothing is drawn below the last
    // one.
    const lines shown(seen.rows.begin(), seen.rows.begin() + 12);
    EXPECT_EQ(shown,
              (lines{"Press X for the horizontal X axis.", "Press Y for the vertical Y axis.",
                     "Press P for the positive sloping diagonal.",
                     "Press N for the negative sloping diagonal.", "Skipping image operation.",
                     "Press X for the horizontal X axis.", "Press Y for the vertical Y axis.",
                     "Press P for the positive sloping diagonal.",
                     "Press N for the negative sloping diagonal.", "Skipping image operation.",
                     "Unrecognized selection.", ""}));
    EXPECT_EQ(seen.rows[24], " Line 11 of 11. ESCAPE leaves.");
    EXPECT_EQ(seen.cursor_row, 11);
    EXPECT_EQ(seen.cursor_column, 1);
    // Leaving draws the screen again; the history itself writes no line.
    EXPECT_EQ(io.view_ends.size(), 1u);
    EXPECT_EQ(io.report_lines.size(), 11u);
    // The key that follows the view's count is the Escape that closes the history; adding 1
    // reaches the screen as it stands at the key after that.
    EXPECT_EQ(io.screen_at_key(io.views[0].keys_read + 1).text(6, 2, 42),
              "* Menu Level 1. Select from the following:");
}

TEST(ReportHistorySession, MovesAndRefusals) {
    struct move_case {
        const char* name;
        std::vector<int> keys;
        const char* status;
        int cursor_row;
        std::size_t bells;
    };
    const std::vector<move_case> cases{
        {"up", {key_up_arrow}, " Line 10 of 11. ESCAPE leaves.", 10, 0},
        {"down at the last line", {key_down_arrow}, " Line 11 of 11. ESCAPE leaves.", 11, 1},
        {"page down at the last line", {key_page_down}, " Line 11 of 11. ESCAPE leaves.", 11, 1},
        {"home", {key_home}, " Line 1 of 11. ESCAPE leaves.", 1, 0},
        {"up at the first line", {key_home, key_up_arrow}, " Line 1 of 11. ESCAPE leaves.", 1, 1},
        {"page up stops at the first line", {key_page_up}, " Line 1 of 11. ESCAPE leaves.", 1, 0},
        {"page down stops at the last line",
         {key_home, key_down_arrow, key_page_down},
         " Line 11 of 11. ESCAPE leaves.",
         11,
         0},
        {"end", {key_home, key_end}, " Line 11 of 11. ESCAPE leaves.", 11, 0},
        {"a key that is no move", {key_left_arrow, 'z'}, " Line 11 of 11. ESCAPE leaves.", 11, 2},
    };
    for (const move_case& c : cases) {
        SCOPED_TRACE(c.name);
        test_platform io{script(eleven_lines + "73", c.keys)};
        run_program(io);
        // One view comes from the opening and one from each key, refused keys included, so the
        // last view shows the state after the whole case.
        ASSERT_EQ(io.views.size(), c.keys.size() + 1);
        const full_screen& seen = io.views.back().screen;
        EXPECT_EQ(seen.rows[24], c.status);
        EXPECT_EQ(seen.cursor_row, c.cursor_row);
        EXPECT_EQ(io.bells.size(), c.bells);
    }
}

TEST(ReportHistorySession, EveryLeavingKeyLeaves) {
    // The letters are written as int{...} because a braced list in a range for needs a single
    // type, and 27 and 13 are ints already.
    for (int key : {27, 13, int{'q'}, int{'Q'}, int{'x'}, int{'X'}}) {
        SCOPED_TRACE(key);
        // The 8 is an unknown selection whose line gives the history something to show; without a
        // line it would not open.
        test_platform io{script("873", {key})};
        run_program(io);
        EXPECT_EQ(io.views.size(), 1u);
        // The keys 8, 7, 3 and the tested one make 4. An end at 5 would mean that the script's own
        // Escape had closed the view.
        EXPECT_EQ(io.view_ends, std::vector<std::size_t>{4});
    }
}

TEST(ReportHistorySession, NothingShownYetIsSaid) {
    // Written without script, since no history opens here and a single Escape is enough before the
    // y.
    test_platform io{"73\x1by"};
    run_program(io);
    EXPECT_TRUE(io.views.empty());
    EXPECT_EQ(io.report_lines, lines{"The Report Panel has shown nothing yet."});
}

TEST(ReportHistorySession, TheLast500LinesAreKept) {
    // The flip's help and its skip line, then 496 unknown keys: 501 lines, of which the first
    // is gone.
    test_platform io{script("21a?\x1b" + std::string(496, '8') + "73", {key_home})};
    run_program(io);
    ASSERT_EQ(io.views.size(), 2u);
    EXPECT_EQ(io.views[0].screen.rows[24], " Line 500 of 500. ESCAPE leaves.");
    // 24 rows hold lines, so the newest one sits in rows[23], just above the status row, and the
    // cursor is on row 24.
    EXPECT_EQ(io.views[0].screen.rows[23], "Unrecognized selection.");
    EXPECT_EQ(io.views[0].screen.cursor_row, 24);
    EXPECT_EQ(io.views[1].screen.rows[24], " Line 1 of 500. ESCAPE leaves.");
    // The help began with the X line. With that one dropped, the Y line moves up to the top and
    // the skip line from fifth to fourth place, rows[3].
    EXPECT_EQ(io.views[1].screen.rows[0], "Press Y for the vertical Y axis.");
    EXPECT_EQ(io.views[1].screen.rows[3], "Skipping image operation.");
}

}  // namespace
}  // namespace tg
