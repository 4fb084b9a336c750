// Whole sessions of the braille view: the cells of a known picture, the status row, the moves,
// the scrolling at the edges, the bell, and what the view leaves behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/program.h"
#include "tests/image_builders.h"
#include "tests/test_platform.h"

namespace tg {
namespace {

using lines = std::vector<std::string>;
using namespace std::string_literals;

// A session with its own page size puts its setup text here; without one the program starts with
// its default page.
constexpr const char* setup_file = "/opt/tavrel/tavrel.cfg";

// 126 x 126 (the default page): dots at (0, 0), (3, 0), (1, 1), (2, 1) and (0, 2) make the
// first two cells dots 1-3-5 and 2-4; a fill adds (125, 125), dot 6 of the last cell.
const std::string picture =
    tav_fixture(126, 126, 4, 3, 0, 0, "\x01\0\0\x01\0\x01\x01\0\x01\0\0\0"s);
// Loads p.tav into image A, then fills a single dot. The four answers of 126 count from 1, so they
// mean the dot at (125, 125).
const std::string load_picture = "13ap.tav\r117a126\r126\r126\r126\r";
// The third key opens the view, so a session that starts with this has its view up after 3 keys.
const std::string open_view = "71a";

// A blank cell, n times.
std::string blanks(int n) {
    std::string text;
    // A blank braille cell takes several bytes in UTF-8, so the text grows by whole strings; a
    // repeated char could not make it.
    for (int i = 0; i < n; ++i) text += "\u2800";
    return text;
}

// Runs a whole session in its constructor and keeps what was recorded, so a test then only looks
// things up. The test sets opened_at to the number of keys up to the opening of the view before it
// calls after().
struct view_session {
    test_platform io;
    explicit view_session(std::vector<int> keys, const std::string& setup = "") : io(keys) {
        io.disk.contents["p.tav"] = picture;
        // Files must be on the disk before the program runs. An empty setup means no setup file at
        // all.
        if (!setup.empty()) io.disk.contents[setup_file] = setup;
        run_program(io);
    }
    // The view as shown when the key after the opening keys and `moves` more was read.
    const full_screen& after(std::size_t moves) const {
        // Loading the picture takes 29 keys and opening the view 3, so opened_at is 32 there, and
        // after(1) looks for the view shown when 33 keys had been read.
        const std::size_t wanted = opened_at + moves;
        for (const auto& shown : io.views) {
            if (shown.keys_read == wanted) return shown.screen;
        }
        // Marks the test as failed without stopping it; the last view is returned so that the
        // caller still has a screen to compare.
        ADD_FAILURE() << "no view was shown after " << wanted << " keys";
        return io.views.back().screen;
    }
    std::size_t opened_at = 0;
};

// Joins the typed text and the keys used in the view into one list of key codes, as the arrow and
// page keys are named codes and not letters. By default the first ESCAPE leaves the view, and
// ESCAPE with y then ends the program.
std::vector<int> script(const std::string& before, const std::vector<int>& in_view,
                        const std::string& after = "\x1b\x1by") {
    std::vector<int> keys = keys_of(before);
    keys.insert(keys.end(), in_view.begin(), in_view.end());
    const std::vector<int> rest = keys_of(after);
    keys.insert(keys.end(), rest.begin(), rest.end());
    return keys;
}

// Compares the view with the printer's output for the same image, so that the two cannot drift
// apart unnoticed.
TEST(BrailleView, ShowsEveryCellAsThePrinterEmbossesIt) {
    const std::string before = load_picture + open_view;
    // After END the view is left with ESCAPE, and the same session prints image A before it ends.
    view_session s{script(before, {key_end},
                          "\x1b"
                          "31a\r"
                          "\x1by")};
    s.opened_at = before.size();
    const full_screen& first = s.after(0);
    // In Unicode braille, dot n sets bit n - 1 above U+2800. Dots 1, 3 and 5 give 1 + 4 + 16 =
    // 0x15, and dots 2 and 4 give 2 + 8 = 0x0A.
    EXPECT_EQ(first.rows[0], "\u2815\u280a" + blanks(61));
    for (int row = 1; row < 24; ++row) EXPECT_EQ(first.rows[row], blanks(63)) << row;
    EXPECT_EQ(first.rows[24], " Line 1 of 42, cell 1 of 63. ESCAPE leaves.");
    EXPECT_EQ(first.cursor_column, 1);
    EXPECT_EQ(first.cursor_row, 1);
    // END: the last line on the bottom row, its last cell dot 6 alone.
    const full_screen& last = s.after(1);
    EXPECT_EQ(last.rows[23], blanks(62) + "\u2820");
    EXPECT_EQ(last.rows[0], blanks(63));
    EXPECT_EQ(last.rows[24], " Line 42 of 42, cell 1 of 63. ESCAPE leaves.");
    EXPECT_EQ(last.cursor_row, 24);
    // The printer's cells of the same image: "o" is dots 1-3-5, "i" dots 2-4, "," dot 6.
    const std::string printed = s.io.printed;
    // 63 cells and the two characters of the line end make 65.
    EXPECT_EQ(printed.substr(0, 65), "oi" + std::string(61, ' ') + "\r\n");
    // The last line is 62 spaces, the comma, the line end and the form feed, 66 characters in all.
    EXPECT_EQ(printed.substr(printed.size() - 66), std::string(62, ' ') + ",\r\n\f");
    EXPECT_EQ(s.io.report_lines, (lines{"Input complete.", "Image operation complete.",
                                        "Image A is 63 braille cells wide and 42 lines high.",
                                        "Printer output is complete."}));
}

// The status gives the place in the image, the cursor the place on the screen; the two part
// company once the view has scrolled. A refused key rings the bell and moves nothing.
TEST(BrailleView, MovesStopAtTheEdgesWithTheBell) {
    struct move_case {
        const char* name;
        std::vector<int> keys;
        const char* status;
        int cursor_column;
        int cursor_row;
        // How many of the keys were refused.
        std::size_t bells;
    };
    const std::vector<int> down_24(24, key_down_arrow);
    std::vector<int> down_24_up_24 = down_24;
    down_24_up_24.insert(down_24_up_24.end(), 24, key_up_arrow);
    // A page is 24 lines, cut short at either end: page down goes from 1 to 25, then to 42 in
    // place of 49, and a third one is refused. Page up from 42 gives 42 - 24 = 18. The view
    // scrolls no further than needed, so the cursor ends on the bottom row going down and on the
    // top row going up.
    const std::vector<move_case> cases{
        {"up at the top", {key_up_arrow}, " Line 1 of 42, cell 1 of 63. ESCAPE leaves.", 1, 1, 1},
        {"left at the start",
         {key_left_arrow},
         " Line 1 of 42, cell 1 of 63. ESCAPE leaves.",
         1,
         1,
         1},
        {"a key that is no move", {'z'}, " Line 1 of 42, cell 1 of 63. ESCAPE leaves.", 1, 1, 1},
        {"down and right",
         {key_down_arrow, key_right_arrow, key_right_arrow},
         " Line 2 of 42, cell 3 of 63. ESCAPE leaves.",
         3,
         2,
         0},
        {"down past row 24 scrolls one line", down_24,
         " Line 25 of 42, cell 1 of 63. ESCAPE leaves.", 1, 24, 0},
        {"and back up to the top", down_24_up_24, " Line 1 of 42, cell 1 of 63. ESCAPE leaves.", 1,
         1, 0},
        {"page down", {key_page_down}, " Line 25 of 42, cell 1 of 63. ESCAPE leaves.", 1, 24, 0},
        {"page down stops at the last line",
         {key_page_down, key_page_down, key_page_down},
         " Line 42 of 42, cell 1 of 63. ESCAPE leaves.",
         1,
         24,
         1},
        {"page up from the end",
         {key_end, key_page_up},
         " Line 18 of 42, cell 1 of 63. ESCAPE leaves.",
         1,
         1,
         0},
        {"down at the end",
         {key_end, key_down_arrow},
         " Line 42 of 42, cell 1 of 63. ESCAPE leaves.",
         1,
         24,
         1},
        {"page up at the top",
         {key_page_up},
         " Line 1 of 42, cell 1 of 63. ESCAPE leaves.",
         1,
         1,
         1},
        {"home from elsewhere",
         {key_page_down, key_right_arrow, key_home},
         " Line 1 of 42, cell 1 of 63. ESCAPE leaves.",
         1,
         1,
         0},
        {"end goes to cell 1",
         {key_right_arrow, key_end},
         " Line 42 of 42, cell 1 of 63. ESCAPE leaves.",
         1,
         24,
         0},
    };
    for (const move_case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string before = load_picture + open_view;
        view_session s{script(before, c.keys)};
        s.opened_at = before.size();
        // Looks at the view after the last key. A refused key must be followed by a view too, or
        // there would be none to find for it.
        const full_screen& seen = s.after(c.keys.size());
        EXPECT_EQ(seen.rows[24], c.status);
        EXPECT_EQ(seen.cursor_column, c.cursor_column);
        EXPECT_EQ(seen.cursor_row, c.cursor_row);
        // Counts the bells of the whole session, so the keys that load, open and leave must not
        // ring either.
        EXPECT_EQ(s.io.bells.size(), c.bells);
    }
}

TEST(BrailleView, TheLastCellCanBeReachedAndNoFurther) {
    const std::string before = load_picture + open_view;
    // 62 steps lead from cell 1 to cell 63; the one added below is the step too many.
    std::vector<int> keys(62, key_right_arrow);
    keys.push_back(key_right_arrow);
    view_session s{script(before, keys)};
    s.opened_at = before.size();
    EXPECT_EQ(s.after(62).rows[24], " Line 1 of 42, cell 63 of 63. ESCAPE leaves.");
    EXPECT_EQ(s.after(62).cursor_column, 63);
    // The bell is recorded with the number of keys read, so the 63rd step, and no earlier one, was
    // refused.
    EXPECT_EQ(s.io.bells, std::vector<std::size_t>{before.size() + 63});
}

// With more cells than the 80 columns of the screen, the view moves sideways by 40 cells and not
// by one, so the current cell lands near the middle.
TEST(BrailleView, CellsScrollByFortyWhenTheCurrentCellLeavesTheColumns) {
    // 180 x 180: 90 cells of 60 lines; a fill of column 180 raises dots 4 to 6 of cell 90.
    const std::string before = "115a180\r180\r" + open_view;
    // 80 steps lead to cell 81, the first one off the screen. The view then starts at cell 41,
    // which puts the cursor in column 81 - 40 = 41.
    std::vector<int> keys(80, key_right_arrow);
    // 40 steps back reach cell 41 in column 1, and the 41st leaves the columns on the left, so the
    // view returns to cells 1 to 80.
    keys.insert(keys.end(), 41, key_left_arrow);
    view_session s{script(before, keys), "Dots=180\nLines=180\n"};
    s.opened_at = before.size();
    const full_screen& right = s.after(80);
    EXPECT_EQ(right.rows[24], " Line 1 of 60, cell 81 of 90. ESCAPE leaves.");
    EXPECT_EQ(right.cursor_column, 41);
    // Cells 41 to 90 are shown.
    EXPECT_EQ(right.rows[0], blanks(49) + "\u2838");
    const full_screen& back = s.after(80 + 41);
    EXPECT_EQ(back.rows[24], " Line 1 of 60, cell 40 of 90. ESCAPE leaves.");
    EXPECT_EQ(back.cursor_column, 40);
    EXPECT_EQ(back.rows[0], blanks(80));
    EXPECT_TRUE(s.io.bells.empty());
}

// ESCAPE (27), ENTER (13) and the letters q and x in either case all leave the view in the same
// way.
TEST(BrailleView, EveryLeavingKeyRedrawsTheScreenAndReportsTheSize) {
    for (int key : {27, 13, int{'q'}, int{'Q'}, int{'x'}, int{'X'}}) {
        SCOPED_TRACE(key);
        test_platform io{script(open_view, {key}, "\x1by")};
        run_program(io);
        // One view for the whole session: the leaving key does not draw the cells again.
        ASSERT_EQ(io.views.size(), 1u);
        // The view ends after 4 keys, the three that open it and the one that leaves it.
        EXPECT_EQ(io.view_ends, std::vector<std::size_t>{4});
        EXPECT_EQ(io.report_lines, lines{"Image A is 63 braille cells wide and 42 lines high."});
        // The level-1 menu is back, with its frame.
        const screen_copy& seen = io.screen_at_key(4);
        EXPECT_EQ(seen.text(6, 2, 42), "* Menu Level 1. Select from the following:");
        EXPECT_EQ(seen.text(15, 2, 51), "Image A is 63 braille cells wide and 42 lines high.");
        EXPECT_EQ(seen.at(1, 1), 213);
    }
}

// Without an image to show, or with a gray one, the command reports and returns to the menu, and
// the full-screen view is never opened.
TEST(BrailleView, NoImageOrAGrayImageShowsNoView) {
    struct refusal {
        const char* keys;
        lines report;
    };
    const std::vector<refusal> cases{
        {"71d", {"Skipping image operation."}},
        {"71\x1b", {"Skipping image operation."}},
        {"13bg.tav\r71b",
         {"Input complete.", "Cannot show this gray scale image as braille.",
          "Make a black and white copy and try again."}},
    };
    for (const refusal& c : cases) {
        SCOPED_TRACE(c.keys);
        test_platform io{std::string(c.keys) + "\x1by"};
        // The single dot has the value 2, which makes the image gray. The file is on the disk in
        // each case, but only the last one loads it.
        io.disk.contents["g.tav"] = tav_fixture(126, 126, 1, 1, 5, 7, "\x02");
        run_program(io);
        EXPECT_TRUE(io.views.empty());
        EXPECT_EQ(io.report_lines, c.report);
    }
}

// Dots that only partly fill a cell still need one: 7 / 2 = 3.5 gives 4 cells and 4 / 3 gives 2
// lines.
TEST(BrailleView, TheSizeNamesTheSlotAndRoundsUp) {
    // 7 x 4 dots: 4 cells of 2 lines; the slot letter in capitals.
    test_platform io{"71c\x1b\x1by"};
    io.disk.contents[setup_file] = "Dots=7\nLines=4\n";
    run_program(io);
    EXPECT_EQ(io.report_lines, lines{"Image C is 4 braille cells wide and 2 lines high."});
    ASSERT_EQ(io.views.size(), 1u);
    EXPECT_EQ(io.views[0].screen.rows[1], blanks(4));
    // Past the last cell line a row is empty, which tells it apart from a line of blank cells.
    EXPECT_EQ(io.views[0].screen.rows[2], "");
}

}  // namespace
}  // namespace tg
