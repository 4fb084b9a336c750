/*
 * Small pictures drawn as text, or images filled dot by dot, are put through check_touch and
 * touch_check_lines, and the report is compared line by line, wording and order included. The
 * cases sit on both sides of each limit: three and four dots apart, three and four touching dots,
 * squares of five and six, half and just over half raised. The last two tests go to
 * find_loose_dots and remove_dots directly, since which dots are taken away cannot be seen in the
 * report.
 */
#include "tactile/touch_check.h"

#include <gtest/gtest.h>

#include "draw/texture_fill.h"
#include "tactile/loose_dots.h"
#include "tests/dot_pictures.h"

namespace tg {
namespace {

using lines = std::vector<std::string>;

lines check_lines(const tavrel& image) {
    return touch_check_lines(check_touch(image));
}

// The expected lines are the whole report in one test and the report without its summary in
// another, depending on whether the loop drops the last line.
struct picture_case {
    const char* name;
    dot_picture picture;
    lines expected;
};

// The picture with ten blank rows below it, so that its few dots never crowd the image.
tavrel with_blank_rows(dot_picture picture) {
    // Needs at least one row, whose width the blank rows take. A square of four dots alone would
    // be wholly raised and reported as crowded; with the ten rows it is 4 dots of 24.
    picture.insert(picture.end(), 10, std::string(picture[0].size(), '.'));
    return image_of(picture);
}

TEST(TouchCheck, EveryKindOfFindingIsNamedByPlaceInItsOrder) {
    // A speck of 3 (columns 2 to 3, rows 1 to 2), a stray dot at column 12, row 2, another at
    // column 1, row 9, a speck of 2 at column 12, row 8, and a solid area of 6 x 6 plus a tail
    // of 2 at column 20, row 3.
    const tavrel image = image_of({
        "..........................",
        ".##.......................",
        "..#........#..............",
        "...................######.",
        "...................######.",
        "...................######.",
        "...................######.",
        "...........##......######.",
        "...................######.",
        "#...................##....",
        "..........................",
    });
    // The speck at row 2 comes before both stray dots in the picture, yet is reported after them:
    // kind goes before place. The 38 dots are the 36 of the square and the 2 of its tail.
    EXPECT_EQ(check_lines(image), (lines{
                                      "Stray dot at column 12, row 3.",
                                      "Stray dot at column 1, row 10.",
                                      "Speck of 3 dots at column 2, row 2.",
                                      "Speck of 2 dots at column 12, row 8.",
                                      "Solid area of 38 dots at column 20, row 4: a texture "
                                      "reads better.",
                                      "5 findings.",
                                  }));
}

// The distance is the larger of the two offsets, not their sum or the straight line: three across
// and three down together still count as near, while three down and four across do not. An empty
// list means that neither dot is reported.
TEST(TouchCheck, ANeighbourThreeDotsAwayCountsAndFourDoesNot) {
    const picture_case cases[] = {
        {"three across", {"#..#"}, {}},
        {"four across",
         {"#...#"},
         {"Stray dot at column 1, row 1.", "Stray dot at column 5, row 1."}},
        {"three down", {"#", ".", ".", "#"}, {}},
        {"four down",
         {"#", ".", ".", ".", "#"},
         {"Stray dot at column 1, row 1.", "Stray dot at column 1, row 5."}},
        {"three diagonally", {"#...", "....", "....", "...#"}, {}},
        {"four diagonally",
         {"#....", ".....", ".....", ".....", "....#"},
         {"Stray dot at column 1, row 1.", "Stray dot at column 5, row 5."}},
        {"three down, four across",
         {"#....", ".....", ".....", "....#"},
         {"Stray dot at column 1, row 1.", "Stray dot at column 5, row 4."}},
        {"alone in a corner", {"...#", "....", "...."}, {"Stray dot at column 4, row 1."}},
    };
    for (const picture_case& c : cases) {
        SCOPED_TRACE(c.name);
        lines found = check_lines(with_blank_rows(c.picture));
        // Takes off the summary line, which is there even when nothing is found, so that the cases
        // list findings only.
        found.pop_back();
        EXPECT_EQ(found, c.expected);
    }
}

// Size is judged by touching dots, corners included, and nearness apart from it. In "###..####"
// the groups are at columns 0 to 2 and 5 to 8, three apart, so the three dots have a neighbour and
// are no speck; in "###.....####" the gap is six and they are one.
TEST(TouchCheck, FourTouchingDotsAreNoSpeck) {
    const picture_case cases[] = {
        {"far apart", {"###.....####"}, {"Speck of 3 dots at column 1, row 1.", "1 finding."}},
        {"three apart", {"###..####"}, {"Nothing found that fingers cannot read."}},
        {"a square of four", {"##", "##"}, {"Nothing found that fingers cannot read."}},
        {"three diagonally",
         {"#..", ".#.", "..#"},
         {"Speck of 3 dots at column 1, row 1.", "1 finding."}},
    };
    for (const picture_case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(check_lines(with_blank_rows(c.picture)), c.expected);
    }
}

TEST(TouchCheck, TheDotsTextureInsideAnOutlineIsNoFinding) {
    tavrel image = sized_image(40, 30);
    // The outline is a closed rectangle, columns 2 to 37 and rows 2 to 27, so the area around the
    // blank dot at 10, 10 is bounded by it.
    for (int x = 2; x <= 37; ++x) {
        set_dot(image, static_cast<int16_t>(x), 2, 1);
        set_dot(image, static_cast<int16_t>(x), 27, 1);
    }
    for (int y = 2; y <= 27; ++y) {
        set_dot(image, 2, static_cast<int16_t>(y), 1);
        set_dot(image, 37, static_cast<int16_t>(y), 1);
    }
    const dot_path texture = texture_dots(area_around(image, {10, 10}).dots, texture::dots);
    // Without this guard an empty texture would leave just the outline, which has no finding
    // either, and the test would pass without trying anything.
    ASSERT_GT(texture.size(), 50u);
    for (const dot_point p : texture)
        set_dot(image, static_cast<int16_t>(p.x), static_cast<int16_t>(p.y), 1);
    EXPECT_EQ(check_lines(image), (lines{"Nothing found that fingers cannot read."}));
}

// One dot less in either direction must be enough to clear the area, so both 5 x 6 and 6 x 5 are
// tried. The block starts at column 2, row 1 counted from 0, which the report gives as column 3,
// row 2. Its 36 dots of 400 are far from crowding.
TEST(TouchCheck, ASolidAreaHoldsAFullSixBySixSquare) {
    struct test_case {
        const char* name;
        int width;
        int height;
        lines expected;
    };
    const test_case cases[] = {
        {"6 x 6",
         6,
         6,
         {"Solid area of 36 dots at column 3, row 2: a texture reads better.", "1 finding."}},
        {"5 x 6", 5, 6, {"Nothing found that fingers cannot read."}},
        {"6 x 5", 6, 5, {"Nothing found that fingers cannot read."}},
    };
    for (const test_case& c : cases) {
        SCOPED_TRACE(c.name);
        tavrel image = sized_image(20, 20);
        for (int y = 1; y < 1 + c.height; ++y) {
            for (int x = 2; x < 2 + c.width; ++x)
                set_dot(image, static_cast<int16_t>(x), static_cast<int16_t>(y), 1);
        }
        EXPECT_EQ(check_lines(image), c.expected);
    }
}

// Exactly half is not crowded: 50 doubled is 100, which is not more than 100. With 101 of 200 the
// image is crowded, though 10100 / 200 gives 50 once the fraction is dropped.
TEST(TouchCheck, MoreThanHalfRaisedIsCrowdedRoundedDown) {
    struct test_case {
        const char* name;
        int width;
        int raised;
        lines expected;
    };
    // Raised dots fill the rows from the top, five rows of ten at most, never a 6 x 6 square.
    const test_case cases[] = {
        {"50 of 100", 10, 50, {"Nothing found that fingers cannot read."}},
        {"51 of 100", 10, 51, {"51% of the dots are raised: too dense to read.", "1 finding."}},
        {"101 of 200", 20, 101, {"50% of the dots are raised: too dense to read.", "1 finding."}},
    };
    for (const test_case& c : cases) {
        SCOPED_TRACE(c.name);
        tavrel image = sized_image(c.width, 10);
        for (int i = 0; i < c.raised; ++i) {
            // The dot past the five full rows, number 50 of the narrow image or 100 of the wide
            // one, falls at column 0 of row 5. It touches the row above, so it is not a stray dot,
            // and alone in its row it completes no square.
            const int y = i < c.width * 5 ? i / c.width : 5;
            set_dot(image, static_cast<int16_t>(i % c.width), static_cast<int16_t>(y), 1);
        }
        EXPECT_EQ(check_lines(image), c.expected);
    }
}

TEST(TouchCheck, ABlankImageHasNothingToFind) {
    // With no dots at all the table of sums has its single zero entry, no square is tried, and 0
    // raised of 0 is not crowded.
    EXPECT_EQ(check_lines(sized_image(0, 0)), (lines{"Nothing found that fingers cannot read."}));
    EXPECT_EQ(check_lines(sized_image(180, 180)),
              (lines{"Nothing found that fingers cannot read."}));
}

TEST(LooseDots, RemovalTakesExactlyTheStrayDotsAndSpecks) {
    tavrel image = image_of({
        "#..........",
        "...........",
        "......####.",
        "...........",
        "...........",
        "##.........",
        "...........",
        "...........",
        "........#.#",
    });
    const std::vector<dot_path> loose = find_loose_dots(image);
    // The three are the dot in the corner and the pair at row 5. The row of four stays because of
    // its size, and the two dots at the bottom stay because they are only two columns apart.
    EXPECT_EQ(remove_dots(image, loose), 3);
    EXPECT_EQ(picture_of(image), (dot_picture{
                                     "...........",
                                     "...........",
                                     "......####.",
                                     "...........",
                                     "...........",
                                     "...........",
                                     "...........",
                                     "...........",
                                     "........#.#",
                                 }));
}

TEST(LooseDots, OnlyGroupsAllOfWhoseDotsMayGoAreFound) {
    // The dots of a texture are alone by design: judged in the whole picture, only the one
    // that is not texture is found, and texture dots stay neighbours of outline dots.
    const tavrel image = image_of({
        "#...#...#......",
        "...............",
        "...............",
        "...............",
        "#...#.......#..",
        "...........#...",
    });
    const tavrel removable = image_of({
        "...............",
        "...............",
        "...............",
        "...............",
        "............#..",
        "...........#...",
    });
    const std::vector<dot_path> loose = find_loose_dots(image, removable);
    // The five texture dots are each four from the nearest dot, so they are loose too, but the
    // second picture leaves them out and they may not go.
    ASSERT_EQ(loose.size(), 1u);
    // The dots come in reading order, so the one at row 4 is first although it lies further right.
    EXPECT_EQ(loose[0], (dot_path{{12, 4}, {11, 5}}));
    // Without the second picture every loose group is found: the five single dots and the pair.
    EXPECT_EQ(find_loose_dots(image).size(), 6u);
}

}  // namespace
}  // namespace tg
