// The cell-grid scans of the braille labels: which runs fit, which are free, which are labels.
#include "draw/braille_label.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/dot_pictures.h"

namespace tg {

// Found by the test framework to show a run that differs.
void PrintTo(const cell_run& run, std::ostream* out) {
    *out << "{" << run.line << ", " << run.first << ", " << run.count << "}";
}

namespace {

using runs = std::vector<cell_run>;

TEST(CellsFit, EveryDotOfEveryCellInsideTheImage) {
    struct fit_case {
        int side;
        cell_run run;
        bool fits;
    };
    const fit_case cases[] = {
        {126, {0, 0, 63}, true},   {126, {0, 1, 63}, false}, {126, {41, 62, 1}, true},
        {126, {42, 0, 1}, false},  {126, {-1, 0, 1}, false}, {126, {0, -1, 2}, false},
        {125, {0, 0, 62}, true},   {125, {0, 0, 63}, false}, {125, {40, 0, 1}, true},
        {125, {41, 0, 1}, false},  {1, {0, 0, 1}, false},    {180, {59, 89, 1}, true},
        {180, {59, 90, 1}, false},
    };
    for (const fit_case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.side << " " << c.run.line << "," << c.run.first << "," << c.run.count);
        const tavrel image = sized_image(c.side, c.side);
        EXPECT_EQ(cells_fit(image, c.run), c.fits);
    }
}

TEST(FreePlaces, EveryRunOfABlankImageInReadingOrder) {
    const tavrel image = sized_image(126, 126);
    const runs places = find_free_places(image, 3);
    // 42 cell lines of 63 cells: 61 starting cells each.
    ASSERT_EQ(places.size(), 2562u);
    EXPECT_EQ(places[0], (cell_run{0, 0, 3}));
    EXPECT_EQ(places[1], (cell_run{0, 1, 3}));
    EXPECT_EQ(places[60], (cell_run{0, 60, 3}));
    EXPECT_EQ(places[61], (cell_run{1, 0, 3}));
    EXPECT_EQ(places.back(), (cell_run{41, 60, 3}));
    EXPECT_EQ(find_free_places(image, 63).size(), 42u);
    EXPECT_TRUE(find_free_places(image, 64).empty());
    EXPECT_TRUE(find_free_places(image, 0).empty());
}

TEST(FreePlaces, KeepAwayFromRaisedDotsEvenAcrossCorners) {
    // Four cells across, two cell lines; one dot in the top row of cell 2 of line 2.
    const tavrel image = image_of({
        "........",
        "........",
        "........",
        "...#....",
        "........",
        "........",
    });
    EXPECT_EQ(find_free_places(image, 1), (runs{{0, 3, 1}, {1, 3, 1}}));
    EXPECT_TRUE(find_free_places(image, 2).empty());
}

TEST(FreePlaces, AHalfCellAtTheEdgeCountsWithItsDots) {
    // Width 7: three whole cells and the left column of a fourth.
    const tavrel image = image_of({
        "......#",
        ".......",
        ".......",
    });
    EXPECT_EQ(find_free_places(image, 1), (runs{{0, 0, 1}, {0, 1, 1}}));
}

TEST(BrailleLabels, SingleBlanksJoinTwoBlanksPart) {
    const tavrel image = image_of({
        "#.#.....#...#.......",
        "...................#",
        "........#...........",
    });
    EXPECT_EQ(find_braille_labels(image), (runs{{0, 0, 2}, {0, 4, 3}, {0, 9, 1}}));
}

TEST(BrailleLabels, DotsJustAboveOrBelowMakeItPartOfAPicture) {
    const tavrel image = image_of({
        "#.......#.",
        "..........",
        "..........",
        "#.........",
        "..........",
        "........#.",
        "........#.",
    });
    // Line 1, cell 1 touches the row below it; line 2, cell 5 the row below it, and the half
    // line 3 the row above it.
    EXPECT_EQ(find_braille_labels(image), (runs{{0, 4, 1}, {1, 0, 1}}));
}

TEST(BrailleLabels, AWordOfAPictureOneBlankAwayIsLeftOut) {
    const tavrel image = image_of({
        "#...#...#.",
        "..........",
        "..........",
        "....#.....",
    });
    // Cell 3 of line 1 touches the row below it, so cells 1 and 5 are labels of their own.
    EXPECT_EQ(find_braille_labels(image), (runs{{0, 0, 1}, {0, 4, 1}, {1, 2, 1}}));
}

TEST(BrailleLabels, ABlankImageHasNone) {
    EXPECT_TRUE(find_braille_labels(sized_image(126, 126)).empty());
    EXPECT_TRUE(find_braille_labels(sized_image(1, 1)).empty());
}

TEST(LabelCells, WrittenWholeReadBackAndErasedLeavingTheRestAlone) {
    tavrel image = image_of({
        "##########",
        "#........#",
        "#........#",
        "#........#",
        "#........#",
        "#........#",
        "#........#",
        "##########",
    });
    // c (dots 1 4), a blank cell, the full cell; from line 2, cell 2 on.
    const std::vector<uint8_t> cells{0x09, 0x00, 0x3f};
    write_cells(image, 1, 1, cells);
    EXPECT_EQ(picture_of(image, 0, 0, 10, 8), (dot_picture{
                                                  "##########",
                                                  "#........#",
                                                  "#........#",
                                                  "#.##..##.#",
                                                  "#.....##.#",
                                                  "#.....##.#",
                                                  "#........#",
                                                  "##########",
                                              }));
    EXPECT_EQ(cells_of(image, {1, 1, 3}), cells);
    erase_cells(image, {1, 1, 3});
    EXPECT_EQ(picture_of(image, 0, 0, 10, 8), (dot_picture{
                                                  "##########",
                                                  "#........#",
                                                  "#........#",
                                                  "#........#",
                                                  "#........#",
                                                  "#........#",
                                                  "#........#",
                                                  "##########",
                                              }));
}

}  // namespace
}  // namespace tg
