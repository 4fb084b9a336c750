// The drawing paths dot by dot: lines, boxes, circles and ovals, arrows and the line styles.
#include "draw/dot_path.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tg {
namespace {

using points = std::vector<dot_point>;
using picture = std::vector<std::string>;

// The paths drawn on a blank picture of this size: "#" for a dot of any path, "." for none.
picture drawn(const std::vector<dot_path>& paths, int width, int height) {
    // Rows come first, so a dot is looked up as rows[y][x] and a printed picture reads from the
    // top down, like the image.
    picture rows(static_cast<std::size_t>(height),
                 std::string(static_cast<std::size_t>(width), '.'));
    for (const dot_path& path : paths) {
        for (const dot_point p : path) {
            // The negative coordinates must be caught before the casts to size_t, which would turn
            // them into huge indexes. ADD_FAILURE does not end the test, so the other dots are
            // still drawn and the caller can compare the rest of the picture.
            if (p.x < 0 || p.y < 0 || p.x >= width || p.y >= height) {
                ADD_FAILURE() << "dot (" << p.x << ", " << p.y << ") off the picture";
                continue;
            }
            // A dot marked twice looks the same as one marked once, so a picture cannot show
            // repeats; the oval test counts the path's dots for that reason.
            rows[static_cast<std::size_t>(p.y)][static_cast<std::size_t>(p.x)] = '#';
        }
    }
    return rows;
}

TEST(LinePath, OneDotPerStepAlongTheLongerAxisFromTheSmallerEnd) {
    struct line_case {
        const char* name;
        dot_point from;
        dot_point to;
        points dots;
    };
    // From (0, 0) to (4, 1) there are 4 steps and a rise of 1. At k = 2 the rise so far is 2/4,
    // which rounds to 1, so column 2 is already on row 1. Going up, -2/4 rounds to -1, so column 2
    // leaves row 1 for row 0.
    const std::vector<line_case> cases{
        {"across", {2, 3}, {6, 3}, {{2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}}},
        {"across, typed from the right", {6, 3}, {2, 3}, {{2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}}},
        {"down, typed from the bottom", {4, 5}, {4, 1}, {{4, 1}, {4, 2}, {4, 3}, {4, 4}, {4, 5}}},
        {"45 degrees down", {0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        {"45 degrees up", {3, 0}, {0, 3}, {{0, 3}, {1, 2}, {2, 1}, {3, 0}}},
        {"shallow down: the half goes away from zero",
         {0, 0},
         {4, 1},
         {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}}},
        {"shallow down, typed from the right",
         {4, 1},
         {0, 0},
         {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}}},
        {"shallow up: the half goes away from zero",
         {0, 1},
         {4, 0},
         {{0, 1}, {1, 1}, {2, 0}, {3, 0}, {4, 0}}},
        {"a third per column",
         {0, 0},
         {6, 2},
         {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}, {6, 2}}},
        {"steep, rows and columns exchanged",
         {1, 0},
         {0, 4},
         {{1, 0}, {1, 1}, {0, 2}, {0, 3}, {0, 4}}},
        {"steep, typed from the bottom", {0, 4}, {1, 0}, {{1, 0}, {1, 1}, {0, 2}, {0, 3}, {0, 4}}},
        {"one dot", {5, 5}, {5, 5}, {{5, 5}}},
    };
    for (const line_case& c : cases) {
        // The loop goes on after a failed EXPECT_EQ, so the trace tells which case failed.
        SCOPED_TRACE(c.name);
        // Vectors compare in order, so the cases typed from the far end also check that line_path
        // swaps its ends.
        EXPECT_EQ(line_path(c.from, c.to), c.dots);
    }
}

TEST(BoxSides, FourSidesEachFromItsSmallerCorner) {
    // Given bottom right first, so box_sides has to sort both axes. A corner such as (1, 1) is
    // expected twice, in the top side and in the left one.
    const std::vector<dot_path> sides = box_sides({4, 3}, {1, 1});
    EXPECT_EQ(sides, (std::vector<dot_path>{
                         {{1, 1}, {2, 1}, {3, 1}, {4, 1}},
                         {{1, 3}, {2, 3}, {3, 3}, {4, 3}},
                         {{1, 1}, {1, 2}, {1, 3}},
                         {{4, 1}, {4, 2}, {4, 3}},
                     }));
    // The other diagonal of the same box must give the same sides in the same order.
    EXPECT_EQ(box_sides({1, 3}, {4, 1}), sides);
}

TEST(OvalPath, CirclesAndOvalsRoundedHalvesUp) {
    struct oval_case {
        const char* name;
        dot_point centre;
        int across;
        int down;
        picture dots;
    };
    // In the oval 4 across and 2 down, the column 2 away from the centre has its rows at 2 *
    // sqrt(1 - 4/16) = 1.73, rounded to 2, so the flat top is five dots wide. The row 1 away
    // reaches 4 * sqrt(1 - 1/4) = 3.46, rounded to 3.
    const std::vector<oval_case> cases{
        {"radius 1", {2, 2}, 1, 1, {".....", "..#..", ".#.#.", "..#..", "....."}},
        {"radius 2", {2, 2}, 2, 2, {".###.", "#...#", "#...#", "#...#", ".###."}},
        {"radius 5",
         {5, 5},
         5,
         5,
         {
             "...#####...",
             "..#.....#..",
             ".#.......#.",
             "#.........#",
             "#.........#",
             "#.........#",
             "#.........#",
             "#.........#",
             ".#.......#.",
             "..#.....#..",
             "...#####...",
         }},
        {"oval 4 across, 2 down",
         {4, 2},
         4,
         2,
         {"..#####..", ".#.....#.", "#.......#", ".#.....#.", "..#####.."}},
        {"oval 1 across, 3 down", {1, 3}, 1, 3, {".#.", "#.#", "#.#", "#.#", "#.#", "#.#", ".#."}},
    };
    for (const oval_case& c : cases) {
        SCOPED_TRACE(c.name);
        const dot_path path = oval_path(c.centre, c.across, c.down);
        // The expected picture sets the size, so it needs at least one row, and its rows must be
        // equally long.
        const int width = static_cast<int>(c.dots[0].size());
        const int height = static_cast<int>(c.dots.size());
        EXPECT_EQ(drawn({path}, width, height), c.dots);
        // The sweeps over columns and over rows find many dots twice. With radius 1 they give 12
        // offsets, of which 4 remain once oval_path has sorted them and dropped the repeats.
        int marked = 0;
        for (const std::string& row : c.dots)
            marked += static_cast<int>(std::count(row.begin(), row.end(), '#'));
        // Every dot once.
        EXPECT_EQ(static_cast<int>(path.size()), marked);
    }
}

TEST(OvalPath, NumberedByAngleFromTheRightmostDotDownwardsFirst) {
    // The first six dots run from the rightmost one through the lower half. The leftmost dot, (8,
    // 20), opens the second half, because half_turn counts that direction with the upper dots.
    EXPECT_EQ(oval_path({10, 20}, 2, 2), (points{{12, 20},
                                                 {12, 21},
                                                 {11, 22},
                                                 {10, 22},
                                                 {9, 22},
                                                 {8, 21},
                                                 {8, 20},
                                                 {8, 19},
                                                 {9, 18},
                                                 {10, 18},
                                                 {11, 18},
                                                 {12, 19}}));
}

TEST(ArrowLines, TheLineThenTwoHeadStrokesFromTheTip) {
    struct arrow_case {
        const char* name;
        dot_point tail;
        dot_point tip;
        std::vector<dot_path> lines;
    };
    // For 21 dots the stroke has 21 / 5 = 4 dots, so 3 steps back from column 20 to 17, and 3 *
    // tan 30 = 1.73 rounds to 2 rows aside. Strokes are listed from their smaller end, so they
    // begin at the tip only when the arrow points left or up.
    const std::vector<arrow_case> cases{
        {"across, 21 dots: strokes of 4",
         {0, 10},
         {20, 10},
         {line_path({0, 10}, {20, 10}),
          {{17, 8}, {18, 9}, {19, 9}, {20, 10}},
          {{17, 12}, {18, 11}, {19, 11}, {20, 10}}}},
        {"down, 10 dots: strokes of at least 3",
         {5, 0},
         {5, 9},
         {line_path({5, 0}, {5, 9}), {{6, 7}, {5, 8}, {5, 9}}, {{4, 7}, {5, 8}, {5, 9}}}},
        {"diagonal, pointing down and right",
         {0, 0},
         {10, 10},
         {line_path({0, 0}, {10, 10}), {{9, 8}, {10, 9}, {10, 10}}, {{8, 9}, {9, 10}, {10, 10}}}},
        {"pointing left",
         {20, 10},
         {0, 10},
         {line_path({0, 10}, {20, 10}),
          {{0, 10}, {1, 11}, {2, 11}, {3, 12}},
          {{0, 10}, {1, 9}, {2, 9}, {3, 8}}}},
        {"one dot, without a head", {7, 7}, {7, 7}, {{{7, 7}}}},
    };
    for (const arrow_case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(arrow_lines(c.tail, c.tip), c.lines);
    }
}

TEST(ArrowLines, HeadStrokesAreAtMostTwelveDots) {
    // 100 dots would give strokes of 20, cut to 12. Eleven steps back from column 99 reach 88, and
    // 11 * tan 30 = 6.35 rounds to 6 rows either side of row 50.
    const std::vector<dot_path> lines = arrow_lines({0, 50}, {99, 50});
    // ASSERT stops the test here, since the lines below index the two strokes.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].size(), 12u);
    EXPECT_EQ(lines[1].front(), (dot_point{88, 44}));
    EXPECT_EQ(lines[2].size(), 12u);
    EXPECT_EQ(lines[2].front(), (dot_point{88, 56}));
}

TEST(StyledDots, DashesAndDotsCountFromTheStartingEnd) {
    struct style_case {
        const char* name;
        dot_path path;
        line_style style;
        points kept;
    };
    // Typed from the right, yet numbered from column 0, because line_path starts at the smaller
    // column.
    const dot_path ten_across = line_path({9, 0}, {0, 0});
    // The circle has 12 dots, two full dash periods of 6, so dashing drops numbers 4, 5, 10 and
    // 11.
    const std::vector<style_case> cases{
        {"solid", ten_across, line_style::solid, ten_across},
        {"dashed: four on, two off",
         ten_across,
         line_style::dashed,
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {6, 0}, {7, 0}, {8, 0}, {9, 0}}},
        {"dotted: every other",
         ten_across,
         line_style::dotted,
         {{0, 0}, {2, 0}, {4, 0}, {6, 0}, {8, 0}}},
        {"dotted circle, by angle",
         oval_path({10, 20}, 2, 2),
         line_style::dotted,
         {{12, 20}, {11, 22}, {9, 22}, {8, 20}, {9, 18}, {11, 18}}},
        {"dashed circle, by angle",
         oval_path({10, 20}, 2, 2),
         line_style::dashed,
         {{12, 20}, {12, 21}, {11, 22}, {10, 22}, {8, 20}, {8, 19}, {9, 18}, {10, 18}}},
    };
    for (const style_case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(styled_dots(c.path, c.style), c.kept);
    }
}

TEST(StyledDots, EachSideOfADashedBoxStartsAtItsCorner) {
    std::vector<dot_path> sides;
    // Each side is styled by itself, as the drawing dialogue does, so the numbering restarts at 0
    // on every side.
    for (const dot_path& side : box_sides({0, 0}, {7, 5})) {
        sides.push_back(styled_dots(side, line_style::dashed));
    }
    // The left side raises rows 0 to 3 and leaves 4 and 5 blank; its bottom corner still shows
    // because the bottom side starts there. The right corner of the bottom side is its dot 7, and
    // 7 mod 6 = 1 is raised.
    EXPECT_EQ(drawn(sides, 8, 6), (picture{
                                      "####..##",
                                      "#......#",
                                      "#......#",
                                      "#......#",
                                      "........",
                                      "####..##",
                                  }));
}

}  // namespace
}  // namespace tg
