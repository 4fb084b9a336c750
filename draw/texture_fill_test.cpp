// The blank area around a dot and the textures laid into it, inside their blank margin.
#include "draw/texture_fill.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/dot_pictures.h"

namespace tg {
namespace {

// The picture with the texture's dots of the area around the start raised as well.
dot_picture filled(const dot_picture& rows, dot_point start, texture kind) {
    tavrel image = image_of(rows);
    // The texture is worked out completely before the first set_dot, so the raised dots cannot
    // change the blank area that is being searched.
    for (const dot_point p : texture_dots(area_around(image, start).dots, kind)) {
        set_dot(image, static_cast<int16_t>(p.x), static_cast<int16_t>(p.y), 1);
    }
    return picture_of(image);
}

// A box outline from column 1, row 1 to column 13, row 12 of a 15 x 14 image.
const dot_picture closed_box{
    "...............", ".#############.", ".#...........#.", ".#...........#.", ".#...........#.",
    ".#...........#.", ".#...........#.", ".#...........#.", ".#...........#.", ".#...........#.",
    ".#...........#.", ".#...........#.", ".#############.", "...............",
};

// The blank inside of closed_box spans columns 2 to 12 and rows 2 to 11. Taking off the one-dot
// margin leaves columns 3 to 11 and rows 3 to 10, the 9 x 8 block that solid raises. Within it,
// dots keeps columns 3, 6 and 9 in rows 3, 6 and 9, while grid keeps columns 4 and 8 and rows 4
// and 8. The patterns follow image coordinates and do not start at the corner of the area.
TEST(TextureFill, EachTextureOnTheImageGridInsideABlankMargin) {
    struct texture_case {
        const char* name;
        texture kind;
        dot_picture result;
    };
    const std::vector<texture_case> cases{
        {"solid",
         texture::solid,
         {
             "...............",
             ".#############.",
             ".#...........#.",
             ".#.#########.#.",
             ".#.#########.#.",
             ".#.#########.#.",
             ".#.#########.#.",
             ".#.#########.#.",
             ".#.#########.#.",
             ".#.#########.#.",
             ".#.#########.#.",
             ".#...........#.",
             ".#############.",
             "...............",
         }},
        {"dots: column and row multiples of 3",
         texture::dots,
         {
             "...............",
             ".#############.",
             ".#...........#.",
             ".#.#..#..#...#.",
             ".#...........#.",
             ".#...........#.",
             ".#.#..#..#...#.",
             ".#...........#.",
             ".#...........#.",
             ".#.#..#..#...#.",
             ".#...........#.",
             ".#...........#.",
             ".#############.",
             "...............",
         }},
        {"lines across: rows that are multiples of 3",
         texture::lines_across,
         {
             "...............",
             ".#############.",
             ".#...........#.",
             ".#.#########.#.",
             ".#...........#.",
             ".#...........#.",
             ".#.#########.#.",
             ".#...........#.",
             ".#...........#.",
             ".#.#########.#.",
             ".#...........#.",
             ".#...........#.",
             ".#############.",
             "...............",
         }},
        {"grid: rows and columns that are multiples of 4",
         texture::grid,
         {
             "...............",
             ".#############.",
             ".#...........#.",
             ".#..#...#....#.",
             ".#.#########.#.",
             ".#..#...#....#.",
             ".#..#...#....#.",
             ".#..#...#....#.",
             ".#.#########.#.",
             ".#..#...#....#.",
             ".#..#...#....#.",
             ".#...........#.",
             ".#############.",
             "...............",
         }},
    };
    for (const texture_case& c : cases) {
        SCOPED_TRACE(c.name);
        const blank_area area = area_around(image_of(closed_box), {6, 7});
        // 11 columns by 10 rows. The margin still counts as part of the area, since texture_dots
        // is what leaves it out.
        EXPECT_EQ(area.dots.size(), 110u);
        EXPECT_FALSE(area.open);
        EXPECT_EQ(filled(closed_box, {6, 7}, c.kind), c.result);
    }
}

// The wall in column 2 leaves columns 3 to 5 of four rows on the right, hence 12 dots. Columns 3
// and 5 and rows 0 and 3 touch the wall or the outside, so solid raises just column 4 in rows 1
// and 2.
TEST(TextureFill, AnAreaOpenToTheEdgeKeepsItsMarginThere) {
    const dot_picture wall{"..#...", "..#...", "..#...", "..#..."};
    const blank_area area = area_around(image_of(wall), {4, 1});
    EXPECT_TRUE(area.open);
    EXPECT_EQ(area.dots.size(), 12u);
    EXPECT_EQ(filled(wall, {4, 1}, texture::solid),
              (dot_picture{"..#...", "..#.#.", "..#.#.", "..#..."}));
}

// In the second case (1, 1) is blank but meets the start only at a corner, so the area stays one
// dot; it is open because (0, 0) lies on the edge. In the third, (3, 2) is likewise left out, and
// starting at (2, 1) still gives (1, 1) first because of the final sort.
TEST(AreaAround, StepsOnlyAcrossOrDown) {
    struct area_case {
        const char* name;
        dot_picture rows;
        dot_point start;
        std::vector<dot_point> dots;
        bool open;
    };
    const std::vector<area_case> cases{
        {"a raised start dot", {"...", ".#.", "..."}, {1, 1}, {}, false},
        {"no way through a diagonal gap", {".#...", "#....", "....."}, {0, 0}, {{0, 0}}, true},
        {"a closed pocket, row by row",
         {"#####", "#..##", "#.#.#", "#####"},
         {2, 1},
         {{1, 1}, {2, 1}, {1, 2}},
         false},
    };
    for (const area_case& c : cases) {
        SCOPED_TRACE(c.name);
        const blank_area area = area_around(image_of(c.rows), c.start);
        // Compares order as well as content, so a result with the right dots in the order of the
        // search would not pass.
        EXPECT_EQ(area.dots, c.dots);
        EXPECT_EQ(area.open, c.open);
    }
}

}  // namespace
}  // namespace tg
