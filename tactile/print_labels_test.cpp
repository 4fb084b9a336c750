// The read lines' boxes on the dot grid, their labels beside them, numbers and the key.
#include "tactile/print_labels.h"

#include <gtest/gtest.h>

#include "draw/braille_label.h"
#include "draw/braille_label_text.h"
#include "tests/image_builders.h"

namespace tg {
namespace {

const std::string table = "en-ueb-g1.ctb";

// Every label of the image read back, in reading order, with the cell line and cell (0-based)
// where it starts.
std::vector<std::string> labels_read(const tavrel& image) {
    std::vector<std::string> read;
    for (const cell_run& run : find_braille_labels(image)) {
        const std::optional<std::u32string> text = read_label_text(image, table, run);
        std::string shown = std::to_string(run.line) + " " + std::to_string(run.first) + " ";
        for (const char32_t c : text.value_or(U"?")) shown.push_back(static_cast<char>(c));
        read.push_back(shown);
    }
    return read;
}

// An image raised everywhere but the dots x0 to x1, y0 to y1.
tavrel raised_but(int width, int height, int x0, int y0, int x1, int y1) {
    tavrel image = sized_image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) image.row(y)[x] = (x < x0 || x > x1 || y < y0 || y > y1);
    }
    return image;
}

TEST(PrintLabels, BoxesInDotsHoldTheirPixelsAndOneDotAround) {
    struct test_case {
        const char* name;
        uint8_t scale;
        int enlarge;
        pixel_box box;
        int left, top, right, bottom;
    };
    const test_case cases[] = {
        // 17 pixels a dot: pixels 170 to 339 are dots 10 to 19.
        {"reduced", 17, 1, {170, 34, 340, 68}, 9, 1, 20, 4},
        {"one pixel", 17, 1, {171, 40, 172, 41}, 9, 1, 11, 3},
        // 3 dots a pixel: pixels 2 to 4 are dots 6 to 14.
        {"enlarged", 1, 3, {2, 1, 5, 3}, 5, 2, 15, 9},
        {"at the edges", 17, 1, {0, 0, 2100, 2100}, 0, 0, 59, 39},
    };
    for (const test_case& c : cases) {
        SCOPED_TRACE(c.name);
        tavrel image = sized_image(60, 40);
        image.scale = c.scale;
        const dot_box area = dots_of_print(image, c.enlarge, c.box);
        EXPECT_EQ(area.left, c.left);
        EXPECT_EQ(area.top, c.top);
        EXPECT_EQ(area.right, c.right);
        EXPECT_EQ(area.bottom, c.bottom);
    }
}

TEST(PrintLabels, ALineGoesAtItsBoxWhenThatIsFree) {
    tavrel image = sized_image(60, 30);
    // A blot in the second box: its label moves off it.
    for (int y = 9; y <= 14; ++y) image.row(y)[30] = 1;
    const print_placing placing = place_print_labels(image, table, {{"Map", {}}, {"river", {}}},
                                                     {{10, 3, 20, 5}, {28, 12, 40, 14}});
    EXPECT_TRUE(placing.table_loads);
    EXPECT_EQ(placing.in_picture, 2);
    EXPECT_EQ(placing.in_key, 0);
    EXPECT_TRUE(image.key.empty());
    // Cell 5 of line 1 is the first box's top left cell. The second's is cell 14 of line 4,
    // where the blot (cell 15, rows 9 to 14) is too near: on line 4 the nearest free cell is 17,
    // three cells away, on line 5 the blot touches the row above; line 6 is two lines away.
    EXPECT_EQ(labels_read(image), (std::vector<std::string>{"1 5 Map", "6 14 river"}));
}

TEST(PrintLabels, CrowdedLinesGetNumbersAndGoIntoTheKey) {
    // Room for two cells with their blank cells and rows around: dots 4 to 11, rows 5 to 9.
    tavrel image = raised_but(60, 30, 4, 5, 11, 9);
    const print_placing placing =
        place_print_labels(image, table, {{"Harbour", {}}, {"Ferries", {}}, {"Ships", {}}},
                           {{4, 6, 12, 8}, {4, 6, 12, 8}, {40, 20, 50, 24}});
    EXPECT_EQ(placing.in_picture, 0);
    EXPECT_EQ(placing.in_key, 3);
    // The number 1, dots 3 4 5 6 and 1, is the label in the room; the others find none.
    EXPECT_EQ(labels_read(image), (std::vector<std::string>{"2 3 1"}));
    ASSERT_EQ(image.key.size(), 3u);
    EXPECT_EQ(image.key[0].text, "1 Harbour");
    EXPECT_EQ(image.key[1].text, "0 Ferries");
    EXPECT_EQ(image.key[2].text, "0 Ships");
    // The number sign, a, a blank cell, the capital sign and h.
    EXPECT_EQ(std::vector<uint8_t>(image.key[0].cells.begin(), image.key[0].cells.begin() + 5),
              (std::vector<uint8_t>{0x3c, 0x01, 0x00, 0x20, 0x13}));
}

TEST(PrintLabels, NumbersCountOnlyThoseUsed) {
    tavrel image = raised_but(60, 30, 4, 5, 11, 9);
    // A second room, far from the first.
    for (int y = 17; y <= 21; ++y) {
        for (int x = 40; x <= 47; ++x) image.row(y)[x] = 0;
    }
    place_print_labels(image, table, {{"Harbour", {}}, {"Ships", {}}, {"Ferries", {}}},
                       {{4, 6, 12, 8}, {4, 6, 12, 8}, {40, 18, 48, 20}});
    ASSERT_EQ(image.key.size(), 3u);
    EXPECT_EQ(image.key[0].text, "1 Harbour");
    EXPECT_EQ(image.key[1].text, "0 Ships");
    EXPECT_EQ(image.key[2].text, "2 Ferries");
    EXPECT_EQ(labels_read(image), (std::vector<std::string>{"2 3 1", "6 21 2"}));
}

TEST(PrintLabels, ALabelNeverSpoilsAnotherOne) {
    tavrel image = sized_image(40, 30);
    // "ab" at cell line 2 from cell 2. The nearest free place for the next line's "c" is right
    // under it (cell line 3, cell 2: "ab" has no dot in its bottom row), where the dot 1 of "c"
    // would take the blank row that "ab" needs; one cell to the left, under the blank cell
    // before "ab", both still read.
    place_print_labels(image, table, {{"ab", {}}, {"c", {}}}, {{4, 6, 7, 8}, {4, 9, 5, 11}});
    EXPECT_EQ(labels_read(image), (std::vector<std::string>{"2 2 ab", "3 1 c"}));
}

TEST(PrintLabels, ATableThatCannotBeLoadedPlacesNothing) {
    tavrel image = sized_image(60, 30);
    const tavrel before = image;
    const print_placing placing =
        place_print_labels(image, "no-such-table.ctb", {{"Map", {}}}, {{10, 3, 20, 5}});
    EXPECT_FALSE(placing.table_loads);
    EXPECT_EQ(image, before);
}

}  // namespace
}  // namespace tg
