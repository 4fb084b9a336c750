// The turtle's moves, the classes of raised dots, the items found and their deletion.
#include "draw/turtle_tracks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/dot_pictures.h"

namespace tg {
namespace {

// Items written as {start column, start row, end column, end row}, 0-based.
std::vector<std::vector<int>> items_of(const tavrel& image) {
    std::vector<std::vector<int>> listed;
    for (const turtle_item& item : find_turtle_items(image)) {
        // turtle_item declares no equality operator, so its four ends are widened into an int
        // vector that EXPECT_EQ can compare and print.
        listed.push_back({item.start_column, item.start_row, item.end_column, item.end_row});
    }
    return listed;
}

// Looks a dot up in the classified list. classify_dots leaves out dots without a class, so 0 comes
// back both for a raised dot inside a track and for a dot that is not raised.
int flags_at(const tavrel& image, int x, int y) {
    for (const classified_dot& dot : classify_dots(image)) {
        if (dot.column == x && dot.row == y) return dot.flags;
    }
    return 0;
}

// Expected flags are sums of the class constants. The corner of the L at (0, 2) has a neighbour to
// the right and none to the left, giving 1, and one above and none below, giving 8, so 9. In
// "beside the middle of a column" the dot at (0, 1) would start a row, but both right-hand
// diagonals are raised, which suppresses the start and leaves 0.
TEST(ClassifyDots, EachRaisedDotGetsTheClassesOfItsNeighbours) {
    struct flag_case {
        const char* name;
        dot_picture rows;
        int x;
        int y;
        int flags;
    };
    const std::vector<flag_case> cases{
        {"a lone dot", {"...", ".#.", "..."}, 1, 1, 16},
        {"a lone dot on the edge", {"#"}, 0, 0, 16},
        {"diagonal neighbours do not count", {"#.", ".#"}, 1, 1, 16},
        {"left end of a row", {"###"}, 0, 0, 1},
        {"right end of a row", {"###"}, 2, 0, 2},
        {"inside a row", {"###"}, 1, 0, 0},
        {"top of a column", {"#", "#", "#"}, 0, 0, 4},
        {"bottom of a column", {"#", "#", "#"}, 0, 2, 8},
        {"corner of an L", {"#..", "#..", "###"}, 0, 2, 9},
        {"corner of a turned L", {"###", "#..", "#.."}, 0, 0, 5},
        {"beside the middle of a column", {".#", "##", ".#"}, 0, 1, 0},
        {"the column's dot beside it", {".#", "##", ".#"}, 1, 1, 2},
        {"a row ending at a column", {"#.", "##", "#."}, 1, 1, 0},
        {"a crossing", {".#.", "###", ".#."}, 1, 1, 0},
        {"the top of a T", {"###", ".#.", ".#."}, 1, 0, 4},
        {"the foot of a column standing on a row", {".#.", ".#.", "###"}, 1, 2, 8},
    };
    for (const flag_case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(flags_at(image_of(c.rows), c.x, c.y), c.flags);
    }
}

// The dot at (2, 2) ends both the row and the column, so its flags are 2 + 8 = 10. The raised dots
// at (2, 1) and (1, 2) lie inside tracks and must not appear.
TEST(ClassifyDots, RecordsOnlyFlaggedDotsRowByRow) {
    const tavrel image = image_of({"..#..", "..#..", "###.#"});
    const std::vector<classified_dot> dots = classify_dots(image);
    // Has to stop the test on a mismatch, because the loop below indexes expected by the positions
    // in dots.
    ASSERT_EQ(dots.size(), 4u);
    const std::vector<std::vector<int>> expected{{2, 0, 4}, {0, 2, 1}, {2, 2, 10}, {4, 2, 16}};
    for (std::size_t i = 0; i < dots.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ((std::vector<int>{dots[i].column, dots[i].row, dots[i].flags}), expected[i]);
    }
}

// In the blocked row the dot at (1, 1) gets no end class, since both of its left-hand diagonals
// are raised. The start at column 0 therefore runs on to the end at column 5, across the gap at
// column 2, and the start at column 3 shares that same end. Item order matters here: it follows
// the start dots, with the horizontal item first when one dot starts both.
TEST(FindTurtleItems, TracksRunToTheFirstLaterEndInTheirRowOrColumn) {
    struct items_case {
        const char* name;
        dot_picture rows;
        std::vector<std::vector<int>> items;
    };
    const std::vector<items_case> cases{
        {"nothing", {"...", "..."}, {}},
        {"a mark", {"...", ".#."}, {{1, 1, 1, 1}}},
        {"a row", {".....", ".###."}, {{1, 1, 3, 1}}},
        {"an L", {"#....", "#....", "#....", "#####"}, {{0, 0, 0, 3}, {0, 3, 4, 3}}},
        {"a turned L gives the row first", {"###", "#..", "#.."}, {{0, 0, 2, 0}, {0, 0, 0, 2}}},
        {"a plus", {"..#..", "..#..", "#####", "..#..", "..#.."}, {{2, 0, 2, 4}, {0, 2, 4, 2}}},
        {"a dot beside a column", {"..#", ".##", "..#"}, {{2, 0, 2, 2}}},
        {"a row whose end is blocked ends at the next end on its row",
         {"#.....", "##.###", "#....."},
         {{0, 0, 0, 2}, {0, 1, 5, 1}, {3, 1, 5, 1}}},
        {"a start without an end is an item of one dot",
         {"#.", "##", "#."},
         {{0, 0, 0, 2}, {0, 1, 0, 1}}},
    };
    for (const items_case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(items_of(image_of(c.rows)), c.items);
    }
}

// Only the four corners get a class: along an edge the inward diagonals are both raised, which
// suppresses the start or end. The top left corner starts two items and the bottom right one ends
// two, so 32400 raised dots give just four items.
TEST(FindTurtleItems, AFullImageIsFoundByItsBorder) {
    tavrel image = sized_image(180, 180);
    for (int y = 0; y < 180; ++y) {
        for (int x = 0; x < 180; ++x)
            set_dot(image, static_cast<int16_t>(x), static_cast<int16_t>(y), 1);
    }
    EXPECT_EQ(items_of(image),
              (std::vector<std::vector<int>>{
                  {0, 0, 179, 0}, {0, 0, 0, 179}, {179, 0, 179, 179}, {0, 179, 179, 179}}));
}

// The index counts in the order find_turtle_items returns, so the column of an L is 0 and its row
// is 1. Deleting that row first clears the corner, which has no dot below it, and the corner comes
// back as the end of the column item. In the plus the centre is never cleared, because the dots on
// both sides across the deleted track are raised.
TEST(DeleteTurtleItem, KeepsCrossingsAndTheDotsSharedWithOtherItems) {
    struct delete_case {
        const char* name;
        dot_picture rows;
        std::size_t index;
        dot_picture left;
    };
    const std::vector<delete_case> cases{
        {"the column of an L", {"#...", "#...", "####"}, 0, {"....", "....", "####"}},
        {"the row of an L", {"#...", "#...", "####"}, 1, {"#...", "#...", "#..."}},
        {"the row of a turned L", {"###", "#..", "#.."}, 0, {"#..", "#..", "#.."}},
        {"the column of a turned L", {"###", "#..", "#.."}, 1, {"###", "...", "..."}},
        {"the column of a mirrored L", {"..#", "..#", "###"}, 0, {"...", "...", "###"}},
        {"the row of a mirrored L", {"..#", "..#", "###"}, 1, {"..#", "..#", "..#"}},
        {"the row of a plus",
         {"..#..", "..#..", "#####", "..#..", "..#.."},
         1,
         {"..#..", "..#..", "..#..", "..#..", "..#.."}},
        {"the column of a plus",
         {"..#..", "..#..", "#####", "..#..", "..#.."},
         0,
         {".....", ".....", "#####", ".....", "....."}},
        {"a mark", {"#..", "..#"}, 1, {"#..", "..."}},
    };
    for (const delete_case& c : cases) {
        SCOPED_TRACE(c.name);
        tavrel image = image_of(c.rows);
        const std::vector<turtle_item> items = find_turtle_items(image);
        // delete_turtle_item indexes the list without a check, so a wrong index must end the test
        // here.
        ASSERT_LT(c.index, items.size());
        delete_turtle_item(image, items, c.index);
        EXPECT_EQ(picture_of(image), c.left);
    }
}

// A new turtle stands at column 1, row 1, which is the picture's first character. The second turn
// lifts the pen and must leave the dot in place.
TEST(Turtle, LoweringThePenMarksTheDotUnderTheTurtle) {
    tavrel image = sized_image(5, 5);
    turtle walker;
    turn_pen(image, walker);
    EXPECT_TRUE(walker.pen_lowered);
    turn_pen(image, walker);
    EXPECT_FALSE(walker.pen_lowered);
    EXPECT_EQ(picture_of(image), (dot_picture{"#....", ".....", ".....", ".....", "....."}));
}

// Columns and rows are 1-based while the pictures count from 0: from column 3 a move right by 4
// ends at column 7 and raises characters 2 to 6 of the second string. The move by 32767 from
// column 1 would reach 32768, one more than int16_t holds, so it checks that the limit is applied
// before the result is stored.
TEST(Turtle, MovesAreLimitedToTheImageAndDrawAlongTheAxisThatChanged) {
    struct move_case {
        const char* name;
        turtle start;
        turtle_direction direction;
        int distance;
        int column;
        int row;
        dot_picture drawn;
    };
    using enum turtle_direction;
    const std::vector<move_case> cases{
        {"right by 4 in row 2", {3, 2, true}, right, 4, 7, 2, {"........", "..#####.", "........"}},
        {"left by 10 stops at column 1",
         {3, 2, true},
         left,
         10,
         1,
         2,
         {"........", "###.....", "........"}},
        {"down in the new column",
         {2, 1, true},
         down,
         1,
         2,
         2,
         {".#......", ".#......", "........"}},
        {"up past the top", {8, 3, true}, up, 7, 8, 1, {".......#", ".......#", ".......#"}},
        {"the longest move stops at the edge",
         {1, 3, true},
         right,
         32767,
         8,
         3,
         {"........", "........", "########"}},
        {"a lifted pen draws nothing",
         {3, 2, false},
         right,
         4,
         7,
         2,
         {"........", "........", "........"}},
        {"a negative distance moves nothing",
         {3, 2, true},
         right,
         -1,
         3,
         2,
         {"........", "........", "........"}},
        {"a move of 0 draws nothing",
         {3, 2, true},
         down,
         0,
         3,
         2,
         {"........", "........", "........"}},
    };
    for (const move_case& c : cases) {
        SCOPED_TRACE(c.name);
        tavrel image = sized_image(8, 3);
        // The start sets pen_lowered directly instead of calling turn_pen, so no dot is raised
        // beforehand and a move of 0 leaves the picture empty even with the pen down.
        turtle walker = c.start;
        move_turtle(image, walker, c.direction, static_cast<int16_t>(c.distance));
        EXPECT_EQ(walker.column, c.column);
        EXPECT_EQ(walker.row, c.row);
        EXPECT_EQ(picture_of(image), c.drawn);
    }
}

}  // namespace
}  // namespace tg
