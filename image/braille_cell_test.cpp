// The cell code over all 64 characters, the cell counts and the walk over cell lines.
#include "image/braille_cell.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tg {
namespace {

// Both sizes must lie within 0 to 255; the casts to uint8_t would turn 256 into 0.
tavrel blank_image(int width, int height) {
    tavrel image;
    image.width = static_cast<uint8_t>(width);
    image.height = static_cast<uint8_t>(height);
    return image;
}

// Takes a non-const image because the walk runs scan_margins, which writes the margins.
std::vector<std::string> lines_of(tavrel& image) {
    std::vector<std::string> lines;
    each_braille_ascii_line(image, [&lines](const std::string& line) { lines.push_back(line); });
    return lines;
}

TEST(BrailleCell, NamedPatternsGiveTheirCharacters) {
    struct named {
        std::vector<std::pair<int, int>> raised;
        char expected;
    };
    // The raised dots form an index into the table: g has dots 1, 2, 4 and 5, so 1 + 2 + 8 + 16 =
    // 27 is its place.
    const std::vector<named> cases{
        {{{0, 0}}, 'a'},
        {{{0, 0}, {0, 1}, {0, 2}}, 'l'},
        {{{0, 0}, {0, 1}, {1, 0}, {1, 1}}, 'g'},
        {{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}}, '='},
        {{}, ' '},
        {{{1, 1}}, '"'},
        {{{1, 2}}, ','},
    };
    for (const named& c : cases) {
        SCOPED_TRACE(std::string(1, c.expected));
        tavrel image = blank_image(10, 10);
        // The cell starts at (2, 3) rather than the origin, so ignoring x or y in the cell code
        // would fail here.
        for (auto [x, y] : c.raised)
            set_dot(image, static_cast<int16_t>(x + 2), static_cast<int16_t>(y + 3), 1);
        EXPECT_EQ(braille_cell_char(image, 2, 3), c.expected);
    }
}

TEST(BrailleCell, BitsAndUnicodePatterns) {
    tavrel image = blank_image(5, 4);
    set_dot(image, 0, 0, 1);  // dot 1
    set_dot(image, 1, 2, 1);  // dot 6
    set_dot(image, 4, 2, 1);  // dot 3 of the cell cut by the right edge
    // Dot 1 is bit 0 and dot 6 is bit 5: 1 + 32 = 33.
    EXPECT_EQ(braille_cell_bits(image, 0, 0), 33);
    // Column 5 is past the width of 5 and reads as blank, which leaves dot 3, bit 2.
    EXPECT_EQ(braille_cell_bits(image, 4, 0), 4);
    // The cell below reaches past the bottom edge: only row 3 is inside, and it is blank.
    EXPECT_EQ(braille_cell_bits(image, 0, 3), 0);
    EXPECT_EQ(braille_cell_unicode(0), "\xE2\xA0\x80");
    EXPECT_EQ(braille_cell_unicode(33), "\xE2\xA0\xA1");
    EXPECT_EQ(braille_cell_unicode(63), "\xE2\xA0\xBF");
    // Bits 6 and 7 never come from a six-dot cell; they check the middle byte. 0x28FF gives 0x80 +
    // 0x23 = 0xA3, then 0x80 + 0x3F = 0xBF.
    EXPECT_EQ(braille_cell_unicode(255), "\xE2\xA3\xBF");
}

TEST(BrailleCell, OnlyOddValuesAreRaised) {
    tavrel image = blank_image(4, 3);
    set_dot(image, 0, 0, 2);
    set_dot(image, 1, 0, 3);
    // The 2 at dot 1 reads as blank and the 3 at dot 4 sets bit 3, entry 8. If every non-zero
    // value were raised, the index would be 9, a 'c'.
    EXPECT_EQ(braille_cell_char(image, 0, 0), '@');
}

TEST(BrailleCell, EveryTableCharacterComesBack) {
    // Spelled out again so that a character lost from the header's table fails here. Writing and
    // reading share that table, so two swapped entries would still pass this round trip.
    const std::string table = " a1b'k2l@cif/msp\"e3h9o6r^djg>ntq,*5<-u8v.%[$+x!&;:4|0z7(_?w]#y)=";
    ASSERT_EQ(table.size(), 64u);
    for (char c : table) {
        SCOPED_TRACE(std::string(1, c));
        tavrel image = blank_image(6, 6);
        braille_cell_put(image, c, 2, 3);
        EXPECT_EQ(braille_cell_char(image, 2, 3), c);
    }
}

TEST(BrailleCell, CharactersOutsideTheTableChangeNothing) {
    // The explicit length keeps the NUL character in the string, so the loop tests it too.
    for (char c : std::string("A~\0", 3)) {
        tavrel image = blank_image(2, 3);
        set_dot(image, 0, 0, 1);
        set_dot(image, 1, 2, 1);
        braille_cell_put(image, c, 0, 0);
        EXPECT_EQ(get_dot(image, 0, 0), 1);
        EXPECT_EQ(get_dot(image, 1, 2), 1);
        EXPECT_EQ(get_dot(image, 1, 1), 0);
    }
    tavrel image = blank_image(2, 3);
    braille_cell_put(image, '=', 0, 0);
    // A space is in the table as pattern 0, so it clears all six dots instead of being ignored.
    braille_cell_put(image, ' ', 0, 0);
    EXPECT_EQ(max_dot(image), 0);
}

TEST(BrailleCell, CountsRoundUpAndAreNeverZero) {
    struct test_case {
        int width;
        int height;
        int across;
        int lines;
    };
    // Integer division rounds up: (125 + 1) / 2 = 63 and (124 + 2) / 3 = 42. For 0 x 0 both
    // divisions give 0, which the lower limit raises to 1.
    const std::vector<test_case> cases{
        {126, 126, 63, 42}, {125, 124, 63, 42}, {1, 1, 1, 1}, {0, 0, 1, 1}, {255, 4, 128, 2}};
    for (const test_case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        const tavrel image = blank_image(c.width, c.height);
        EXPECT_EQ(braille_cells_across(image), c.across);
        EXPECT_EQ(braille_line_count(image), c.lines);
    }
    tavrel image = blank_image(6, 6);
    set_dot(image, 5, 3, 1);  // dot 4 of the cell of line 1, cell 2
    EXPECT_EQ(braille_cell_at(image, 1, 2), 8);
    EXPECT_EQ(braille_cell_at(image, 0, 2), 0);
}

TEST(BrailleCellLines, BottomRightDotOfTheDefaultPage) {
    tavrel image = blank_image(126, 126);
    set_dot(image, 125, 125, 1);
    const std::vector<std::string> lines = lines_of(image);
    // The box ends at row 125, so the walk takes y = 0, 3, up to 123: 42 bands.
    ASSERT_EQ(lines.size(), 42u);
    for (int i = 0; i < 41; ++i) EXPECT_EQ(lines[i], "");
    // Column 125 puts the dot in cell 62 as its dot 6, bit 5, and entry 32 is the comma. The 62
    // blank cells before it are written as spaces.
    EXPECT_EQ(lines[41], std::string(62, ' ') + ",");
}

TEST(BrailleCellLines, BandsAboveThePictureAreEmpty) {
    tavrel image = blank_image(10, 12);
    set_dot(image, 0, 7, 1);
    const std::vector<std::string> lines = lines_of(image);
    // Row 7 is in the band of rows 6 to 8, where it is dot 2. The walk stops at the box's bottom,
    // so rows 9 to 11 give no fourth line.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "1");
}

TEST(BrailleCellLines, LastCellReachesPastTheImage) {
    tavrel image = blank_image(5, 3);
    set_dot(image, 4, 0, 1);
    set_dot(image, 0, 0, 1);
    // The cells start at columns 0, 2 and 4; the last one also reads column 5, outside the image,
    // as blank.
    EXPECT_EQ(lines_of(image), std::vector<std::string>{"a a"});
}

TEST(BrailleCellLines, BlankImageGivesNoLine) {
    tavrel image = blank_image(126, 126);
    // A blank image has a bottom margin of 126, so the box's bottom is -1 and the loop never
    // starts, although braille_line_count would give 42.
    EXPECT_TRUE(lines_of(image).empty());
}

}  // namespace
}  // namespace tg
