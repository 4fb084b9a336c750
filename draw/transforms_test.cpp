// The flips, quarter turns, shifts, change of size and negative on small pictures.
#include "draw/transforms.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "tests/dot_pictures.h"

namespace tg {
namespace {

using rows = std::vector<std::string>;

// The six different values show where each dot went. For the positive diagonal, the 6 at (2, 1) is
// mirrored in a 3 x 3 square to (1, 0), and the shift left by h - n = -1 then brings it to (0, 0),
// the first character of "63".
TEST(Flip, EachAxisMovesTheDotsAsSeen) {
    struct flip_case {
        const char* name;
        void (*flip)(tavrel&);
        rows expected;
    };
    const std::vector<flip_case> cases{
        {"horizontal axis", flip_horizontal_axis, {"456", "123"}},
        {"vertical axis", flip_vertical_axis, {"321", "654"}},
        {"negative diagonal", flip_negative_diagonal, {"14", "25", "36"}},
        {"positive diagonal", flip_positive_diagonal, {"63", "52", "41"}},
    };
    for (const flip_case& c : cases) {
        SCOPED_TRACE(c.name);
        tavrel image = image_of_values({"123", "456"});
        c.flip(image);
        EXPECT_EQ(value_rows(image), c.expected);
        // Also counts cells outside the image's width and height, so a value left behind in the
        // working square would show up here even though value_rows matches.
        EXPECT_EQ(grid_dots(image), 6);
    }
}

// The loop runs to h / 2, which is 1 for three rows: rows 0 and 2 change places and row 1 is never
// touched.
TEST(Flip, OddHeightKeepsTheMiddleRow) {
    tavrel image = image_of_values({"1..", "2..", "3.."});
    flip_horizontal_axis(image);
    EXPECT_EQ(value_rows(image), (rows{"3..", "2..", "1.."}));
}

// Both diagonal flips work on a 3 x 3 square here, so row 2, outside the 3 x 2 image, takes part
// in the exchanges. The transposition sends the 7 from (0, 2) to (2, 0) and leaves the 8 at (2,
// 2); both lie outside the new two-column image, giving 6 + 2 cells. The positive diagonal leaves
// the 7 at (0, 2) and brings the 8 to (0, 0); the shift left by one then pushes column 0 out,
// leaving 6.
TEST(Flip, OldCellsBeyondTheImageStayOutOfTheDiagonalFlips) {
    struct stale_case {
        const char* name;
        void (*flip)(tavrel&);
        rows expected;
        // The transposition moves the old cells outside; the other flip's shifts clear them.
        int cells_left;
    };
    const std::vector<stale_case> cases{
        {"negative diagonal", flip_negative_diagonal, {"14", "25", "36"}, 8},
        {"positive diagonal", flip_positive_diagonal, {"63", "52", "41"}, 6},
    };
    for (const stale_case& c : cases) {
        SCOPED_TRACE(c.name);
        // Below the 3 x 2 image, cells that hold values from an earlier, larger size.
        tavrel image = image_of_values({"123", "456"});
        image.row(2)[0] = 7;
        image.row(2)[2] = 8;
        c.flip(image);
        EXPECT_EQ(value_rows(image), c.expected);
        EXPECT_EQ(grid_dots(image), c.cells_left);
    }
}

// Each sequence must end with the original width and height as well as the original dots, since
// value_rows is compared with the starting picture. Four quarter turns exchange the sides four
// times, and a left turn followed by a right turn exchanges them twice.
TEST(Flip, TwiceOnOneAxisOrFourQuarterTurnsGiveTheImageBack) {
    // Wraps a flip so that it runs twice. The inner lambda copies the function pointer, so it
    // stays usable after twice has returned.
    const auto twice = [](void (*step)(tavrel&)) {
        return [step](tavrel& image) {
            step(image);
            step(image);
        };
    };
    struct round_trip {
        const char* name;
        std::function<void(tavrel&)> run;
    };
    const std::vector<round_trip> cases{
        {"horizontal axis", twice(flip_horizontal_axis)},
        {"vertical axis", twice(flip_vertical_axis)},
        {"negative diagonal", twice(flip_negative_diagonal)},
        {"positive diagonal", twice(flip_positive_diagonal)},
        {"four turns left",
         [](tavrel& image) {
             for (int i = 0; i < 4; ++i) turn_left(image);
         }},
        {"four turns right",
         [](tavrel& image) {
             for (int i = 0; i < 4; ++i) turn_right(image);
         }},
        {"left then right",
         [](tavrel& image) {
             turn_left(image);
             turn_right(image);
         }},
    };
    // The values differ from one another and sit without symmetry, so a sequence that ends
    // mirrored or turned cannot pass by chance. The unequal sides make the diagonal flips work on
    // a 10 x 10 square larger than the picture.
    const rows picture{"1.......29", "..3.......", ".....4....", "5.......67"};
    for (const round_trip& c : cases) {
        SCOPED_TRACE(c.name);
        tavrel image = image_of_values(picture);
        c.run(image);
        EXPECT_EQ(value_rows(image), picture);
    }
}

// Four different corners are enough to fix the direction of a turn. Turning right, the 1 at (0, 0)
// goes to (9, 9) in the 10 x 10 square, is shifted left by 6 to (3, 9), and the flip of the rows
// puts it at (3, 0), the top right.
TEST(QuarterTurn, TenByFourTurnsIntoFourByTen) {
    // Old top left 1, top right 2, bottom left 3, bottom right 4.
    tavrel right = image_of_values({"1........2", "..........", "..........", "3........4"});
    turn_right(right);
    EXPECT_EQ(right.width, 4);
    EXPECT_EQ(right.height, 10);
    EXPECT_EQ(value_rows(right), (rows{"3..1", "....", "....", "....", "....", "....", "....",
                                       "....", "....", "4..2"}));

    tavrel left = image_of_values({"1........2", "..........", "..........", "3........4"});
    turn_left(left);
    EXPECT_EQ(value_rows(left), (rows{"2..4", "....", "....", "....", "....", "....", "....",
                                      "....", "....", "1..3"}));
}

// The signs follow the direction seen, not the row numbers: a vertical distance of 3 moves the dot
// from row 5 to row 2. The cases with 6 and 5 land exactly on the last column and on row 0, the
// furthest the dot can go without being lost.
TEST(Shift, DistancesMoveOneDot) {
    struct shift_case {
        const char* name;
        bool horizontal;
        int16_t distance;
        int x;
        int y;
    };
    // The dot starts at column 5, row 5 of a 12 x 12 image.
    const std::vector<shift_case> cases{
        {"right by 3", true, 3, 8, 5},  {"left by 3", true, -3, 2, 5},
        {"up by 3", false, 3, 5, 2},    {"down by 3", false, -3, 5, 8},
        {"right by 6", true, 6, 11, 5}, {"up by 5", false, 5, 5, 0},
        {"not at all", true, 0, 5, 5},  {"not at all, rows", false, 0, 5, 5},
    };
    for (const shift_case& c : cases) {
        SCOPED_TRACE(c.name);
        tavrel image;
        image.width = 12;
        image.height = 12;
        image.row(5)[5] = 1;
        if (c.horizontal) {
            shift_horizontal(image, c.distance);
        } else {
            shift_vertical(image, c.distance);
        }
        EXPECT_EQ(image.row(c.y)[c.x], 1);
        // One dot in the whole grid means that the old place was cleared too, not just that the
        // new one was set.
        EXPECT_EQ(grid_dots(image), 1);
    }
}

// Both pictures measure 7 along the direction of the shift, so 7 and -7 are the smallest distances
// that leave nothing. The two extremes of int16_t check the arithmetic at the limits: the shifts
// widen the distance to int first, so with -32768 the source column is x + 32768 and does not
// overflow.
TEST(Shift, PastTheEdgeClearsTheImage) {
    for (const int16_t distance : std::initializer_list<int16_t>{7, -7, 12, -12, 32767, -32768}) {
        SCOPED_TRACE(distance);
        tavrel across = image_of_values({"1.....2", "3.....4"});
        shift_horizontal(across, distance);
        EXPECT_EQ(value_rows(across), (rows{".......", "......."}));
        tavrel down = image_of_values({"12", "..", "..", "..", "..", "..", "34"});
        shift_vertical(down, distance);
        EXPECT_EQ(grid_dots(down), 0);
    }
}

TEST(Shift, ToAnEdgeOrTheCentre) {
    struct to_case {
        const char* name;
        bool horizontal;
        uint8_t key;
        rows picture;
        rows expected;
    };
    // Margins 3 and 8 across, 1 and 2 down.
    const rows start{"............", "...1....1...", "............", "............"};
    // The centre cases pin down the truncation. Margins 3 and 8 give (8 - 3) / 2 = 2, moving
    // column 3 to 5; margins 8 and 3 give -5 / 2 = -2, moving column 8 to 6, where rounding down
    // would have given 5. Down the rows, margins 1 and 2 give -1 / 2 = 0 and nothing moves, while
    // 3 and 0 give 1, one row up.
    const std::vector<to_case> cases{
        {"left edge",
         true,
         'l',
         start,
         {"............", "1....1......", "............", "............"}},
        {"right edge",
         true,
         'r',
         start,
         {"............", "......1....1", "............", "............"}},
        {"centre from margins 3 and 8", true, 'c', {"...1........"}, {".....1......"}},
        {"centre from margins 8 and 3", true, 'c', {"........1..."}, {"......1....."}},
        {"another key", true, key_escape, start, start},
        {"top edge",
         false,
         't',
         start,
         {"...1....1...", "............", "............", "............"}},
        {"bottom edge",
         false,
         'b',
         start,
         {"............", "............", "............", "...1....1..."}},
        {"centre down from margins 1 and 2", false, 'c', start, start},
        {"centre up from margins 3 and 0",
         false,
         'c',
         {"....", "....", "....", "1..."},
         {"....", "....", "1...", "...."}},
    };
    for (const to_case& c : cases) {
        SCOPED_TRACE(c.name);
        tavrel image;
        // The sides come from the picture, whose rows must therefore have equal length: the loops
        // below index each row up to the length of the first.
        image.width = static_cast<uint8_t>(c.picture[0].size());
        image.height = static_cast<uint8_t>(c.picture.size());
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                image.row(y)[x] = c.picture[y][x] == '1' ? 1 : 0;
            }
        }
        if (c.horizontal) {
            shift_horizontal_to(image, c.key);
        } else {
            shift_vertical_to(image, c.key);
        }
        EXPECT_EQ(value_rows(image), c.expected);
    }
}

// Key 27 matches none of the three letters, yet the margins are filled in because the scan comes
// before the keys are tested. The dot at column 1, row 1 of a 4 x 4 image has 1 blank line before
// it and 2 after it in both directions.
TEST(Shift, ToRunsTheMarginScanEvenForAnotherKey) {
    tavrel image = image_of_values({"....", ".1..", "....", "...."});
    shift_vertical_to(image, 27);
    EXPECT_EQ(image.margin_left, 1);
    EXPECT_EQ(image.margin_top, 1);
    EXPECT_EQ(image.margin_right, 2);
    EXPECT_EQ(image.margin_bottom, 2);
}

TEST(Resize, DoublingAboutTheTopLeft) {
    tavrel image = image_of_values({"......", ".1....", "......", "......", "......"});
    // Target offset 1 reads source trunc(0.5 + 0.5) = 1 and offset 2 reads trunc(1.0 + 0.5) = 1,
    // while 3 already reads 2. The dot at (1, 1) therefore covers columns and rows 1 and 2.
    resize_anchored(image, 2, 1, 't');
    EXPECT_EQ(value_rows(image), (rows{"......", ".11...", ".11...", "......", "......"}));

    tavrel corner = image_of_values({"1.....", "......", "......", "......"});
    // The anchor dot itself does not grow when doubled: offset 1 already reads source offset 1, so
    // offset 0 alone copies the corner.
    resize_anchored(corner, 2, 1, 't');
    EXPECT_EQ(value_rows(corner), (rows{"1.....", "......", "......", "......"}));

    // Source offsets 0, 1, 1, 2, 2, 3: the picture is drawn out to the right.
    tavrel strip = image_of_values({"1.1.1.", "......"});
    resize_about(strip, 2, 1, 0, 0);
    EXPECT_EQ(value_rows(strip), (rows{"1..11.", "......"}));
}

// The last offset, 125, goes to trunc(62.5 + 0.5) = 63, so 64 columns and 64 rows remain. Offset
// 64 is the first one that shrink's clearing pass must blank, which the two checks for 0 look at.
TEST(Resize, HalvingAFull126Keeps0To63) {
    tavrel image;
    image.width = 126;
    image.height = 126;
    for (int y = 0; y < 126; ++y) {
        for (int x = 0; x < 126; ++x) image.row(y)[x] = 1;
    }
    resize_anchored(image, 1, 2, 't');
    EXPECT_EQ(grid_dots(image), 64 * 64);
    EXPECT_EQ(image.row(63)[63], 1);
    EXPECT_EQ(image.row(0)[64], 0);
    EXPECT_EQ(image.row(64)[0], 0);
}

TEST(Resize, HalvingTakesTheLaterOfTwoSources) {
    // Targets 2 and 3 come from offsets 3 or 4 and 5 or 6; the later, larger offset wins.
    tavrel image;
    image.width = 10;
    image.height = 10;
    image.row(5)[3] = 1;
    image.row(6)[4] = 1;
    image.row(9)[9] = 1;
    // Row 5, column 3 and row 6, column 4 both go to row 3, column 2, so the three dots end up as
    // two.
    resize_about(image, 1, 2, 0, 0);
    EXPECT_EQ(image.row(3)[2], 1);
    // 9 goes to trunc(4.5 + 0.5) = 5.
    EXPECT_EQ(image.row(5)[5], 1);
    EXPECT_EQ(grid_dots(image), 2);
}

// The anchors here have dots on more than one side, so the quadrants that subtract offsets are put
// to use as well as the one that adds them.
TEST(Resize, AnchorsAtTheBottomLeftAndTheCentre) {
    tavrel bottom = image_of_values({"....", "....", "....", ".1..", "...."});
    resize_anchored(bottom, 2, 1, 'b');
    // Row offsets up from row 4: the dot at offset 1 up covers offsets 1 and 2.
    EXPECT_EQ(value_rows(bottom), (rows{"....", "....", ".11.", ".11.", "...."}));

    tavrel centre =
        image_of_values({".........", ".........", ".........", ".........", "....1....",
                         ".........", ".........", ".........", "........."});
    // 9 / 2 puts the anchor at (4, 4). With a factor of 3, target offset 1 reads trunc(0.33 + 0.5)
    // = 0 and offset 2 reads trunc(0.67 + 0.5) = 1, so the anchor dot spreads one place each way
    // into a 3 x 3 block.
    resize_anchored(centre, 3, 1, 'c');
    EXPECT_EQ(value_rows(centre),
              (rows{".........", ".........", ".........", "...111...", "...111...", "...111...",
                    ".........", ".........", "........."}));

    // Halving about the centre draws every quadrant in toward the anchor dot (4, 4).
    tavrel four = image_of_values({"1.......1", ".........", ".........", ".........", ".........",
                                   ".........", ".........", ".........", "1.......1"});
    // The corners lie at offset 4 from the anchor and go to offset 2, that is, to rows and columns
    // 2 and 6.
    resize_anchored(four, 1, 2, 'c');
    EXPECT_EQ(value_rows(four),
              (rows{".........", ".........", "..1...1..", ".........", ".........", ".........",
                    "..1...1..", ".........", "........."}));
}

// The keys 'o' and 27 match no anchor, so no scaling is started. The factors 2 / 2 and 3 / 3 come
// out as exactly 1, which is neither below nor above 1, so resize_about runs neither shrink nor
// enlarge.
TEST(Resize, OtherAnchorKeysAndEqualFactorsChangeNothing) {
    const rows picture{"1...", ".1..", "..1."};
    tavrel image = image_of_values(picture);
    resize_anchored(image, 2, 1, 'o');
    resize_anchored(image, 2, 1, 27);
    resize_anchored(image, 2, 2, 't');
    resize_about(image, 3, 3, 1, 1);
    EXPECT_EQ(value_rows(image), picture);
}

// With a largest value of 200, the dots 200, 0 and 50 become 0, 200 and 150. In an image of zeros
// and ones the largest value is 1, so the same subtraction exchanges raised and blank.
TEST(Negative, AgainstTheImagesOwnLargestValue) {
    tavrel gray;
    gray.width = 3;
    gray.height = 1;
    gray.dots[0] = 200;
    gray.dots[1] = 0;
    gray.dots[2] = 50;
    make_negative(gray);
    EXPECT_EQ(gray.dots[0], 0);
    EXPECT_EQ(gray.dots[1], 200);
    EXPECT_EQ(gray.dots[2], 150);

    tavrel black_and_white = image_of_values({"1.", ".1"});
    make_negative(black_and_white);
    EXPECT_EQ(value_rows(black_and_white), (rows{".1", "1."}));

    // A largest value of 0 makes make_negative return at once, so the blank image does not turn
    // into a raised one.
    tavrel blank = image_of_values({"...", "..."});
    make_negative(blank);
    EXPECT_EQ(grid_dots(blank), 0);
}

}  // namespace
}  // namespace tg
