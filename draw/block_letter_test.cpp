// Drawing and reading single block letters, and the three scans over every box position.
#include "draw/block_letter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/block_letter_font.h"
#include "draw/block_text_scan.h"
#include "tests/dot_pictures.h"

namespace tg {
namespace {

// A box read back in its plain form, glyph by glyph, with nothing of the quick scans: the first
// code from 32 up whose glyph matches the box dot for dot (any non-zero value counting as
// raised), so 32 for a blank box; 0 when the box does not lie wholly inside the image or matches
// no glyph.
uint8_t read_letter(const tavrel& image, int column, int row) {
    // A box that ends exactly at the edge still counts: in an image 14 wide, column 7 gives 14 and
    // passes, column 8 gives 15 and fails.
    if (column < 0 || row < 0 || column + glyph_width > image.width ||
        row + glyph_height > image.height) {
        return 0;
    }
    // The codes must be tried in ascending order, since character_of_box also answers with the
    // lowest code when glyphs share a box.
    for (int code = first_glyph_code; code <= last_glyph_code; ++code) {
        // The first dot that differs clears this and ends both inner loops.
        bool same = true;
        for (int r = 0; r < glyph_height && same; ++r) {
            const uint8_t bits =
                block_letter_font[static_cast<std::size_t>((code - first_glyph_code) * 9 + r)];
            for (int k = 0; k < glyph_width && same; ++k) {
                // Bit 6 of the font byte is the leftmost dot, so k = 0 shifts by 6 and k = 6 by 0,
                // the same order in which draw_block_letter writes.
                const bool inked = (bits >> (6 - k) & 1) != 0;
                same = inked == (get_dot(image, static_cast<int16_t>(column + k),
                                         static_cast<int16_t>(row + r)) != 0);
            }
        }
        if (same) return static_cast<uint8_t>(code);
    }
    return 0;
}

// Passes the whole size of the text as its length. Column, row and size are narrowed to a byte, so
// each must stay below 256.
void write_text(tavrel& image, int column, int row, const std::string& text) {
    write_block_text(image, static_cast<uint8_t>(column), static_cast<uint8_t>(row),
                     static_cast<uint8_t>(text.size()), text);
}

// Moves every dot of the image by (dx, dy), as a shift of the whole image would.
void move_dots(tavrel& image, int dx, int dy) {
    // The dots go into a second image, because moving them in place would overwrite dots not yet
    // read.
    tavrel moved = sized_image(image.width, image.height);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Dots that land outside the image are dropped, as set_dot does for letters drawn over
            // the edge.
            set_dot(moved, static_cast<int16_t>(x + dx), static_cast<int16_t>(y + dy),
                    static_cast<int16_t>(
                        get_dot(image, static_cast<int16_t>(x), static_cast<int16_t>(y))));
        }
    }
    image = moved;
}

TEST(DrawBlockLetter, WritesTheGlyphWithColumnZeroOnTheLeft) {
    struct drawn {
        char character;
        std::vector<std::string> rows;
    };
    // The A looks the same mirrored, so the slash, g and tilde are what would show a reversed bit
    // order. The g also reaches the bottom row of the box.
    const std::vector<drawn> cases{
        {'A',
         {".......", "..###..", ".#...#.", ".#...#.", ".#####.", ".#...#.", ".#...#.", ".#...#.",
          "......."}},
        {'/',
         {".......", "......#", ".....#.", "....#..", "...#...", "..#....", ".#.....", "#......",
          "......."}},
        {'g',
         {".......", ".......", ".......", "..####.", ".#..#..", ".###...", "..###..", ".#...#.",
          "..###.."}},
        {'~',
         {".......", ".##....", "#..#..#", "....##.", ".......", ".......", ".......", ".......",
          "......."}},
    };
    for (const drawn& c : cases) {
        SCOPED_TRACE(std::string(1, c.character));
        // The box at (3, 4) lies away from the corner, so mixing up column and row would show.
        tavrel image = sized_image(20, 20);
        draw_block_letter(image, static_cast<uint8_t>(c.character), 3, 4);
        EXPECT_EQ(picture_of(image, 3, 4, 7, 9), c.rows);
        EXPECT_EQ(read_letter(image, 3, 4), static_cast<uint8_t>(c.character));
    }
}

TEST(DrawBlockLetter, ClearsTheWholeBoxAndNothingAroundIt) {
    tavrel image = sized_image(12, 12);
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x)
            set_dot(image, static_cast<int16_t>(x), static_cast<int16_t>(y), 1);
    }
    // The box covers columns 2 to 8 and rows 1 to 9, so two columns on the left, three on the
    // right, one row above and two below must stay raised.
    draw_block_letter(image, '-', 2, 1);
    EXPECT_EQ(
        picture_of(image, 0, 0, 12, 12),
        (std::vector<std::string>{"############", "##.......###", "##.......###", "##.......###",
                                  "##.......###", "##.#####.###", "##.......###", "##.......###",
                                  "##.......###", "##.......###", "############", "############"}));
    // The space has a glyph without dots, so drawing it wipes the dash.
    draw_block_letter(image, ' ', 2, 1);
    EXPECT_EQ(picture_of(image, 2, 1, 7, 9), std::vector<std::string>(9, "......."));
}

TEST(DrawBlockLetter, DropsWhatLiesOutsideTheImage) {
    tavrel image = sized_image(5, 4);
    // Image dot (x, y) shows glyph dot (x + 1, y + 2): the five columns of the H strokes, and its
    // crossbar from glyph row 4 in image row 2.
    draw_block_letter(image, 'H', -1, -2);
    EXPECT_EQ(picture_of(image, 0, 0, 5, 4),
              (std::vector<std::string>{"#...#", "#...#", "#####", "#...#"}));
}

TEST(DrawBlockLetter, ACodeWithoutAGlyphLeavesTheBoxAsItIs) {
    // 31 and 127 are the direct neighbours of the range with glyphs, 32 to 126. The O drawn first
    // would reveal both an erased and an overwritten box.
    for (const int code : {0, 27, 31, 127, 128, 255}) {
        SCOPED_TRACE(code);
        tavrel image = sized_image(10, 10);
        draw_block_letter(image, 'O', 0, 0);
        draw_block_letter(image, static_cast<uint8_t>(code), 0, 0);
        EXPECT_EQ(read_letter(image, 0, 0), 'O');
    }
}

// This holds only while no two glyphs have the same box. With a duplicate in the font, the higher
// code would read back as the lower one.
TEST(ReadBlockLetter, EveryCharacterIsReadBackAsItself) {
    for (int code = 32; code <= 126; ++code) {
        SCOPED_TRACE(code);
        // Leaves one column free on each side and two rows above, so the scans also try boxes
        // shifted against the letter.
        tavrel image = sized_image(9, 11);
        draw_block_letter(image, static_cast<uint8_t>(code), 1, 2);
        // The space is left out below because a blank box alone makes no text.
        EXPECT_EQ(read_letter(image, 1, 2), code);
        // The quick scans read the same box the same way.
        if (code != ' ') {
            const std::vector<block_letter_text> texts = find_block_letter_texts(image);
            // Stops the test here on a wrong count, as the lines after it index the first text.
            ASSERT_EQ(texts.size(), 1u);
            EXPECT_EQ(texts[0].characters, std::string(1, static_cast<char>(code)));
            EXPECT_EQ(texts[0].column, 1);
            EXPECT_EQ(texts[0].row, 2);
        }
    }
}

TEST(ReadBlockLetter, AnyNonZeroValueCountsAsRaised) {
    tavrel image = sized_image(7, 9);
    // 300 is even and does not fit in a byte, so a check of the lowest bit would take it for
    // blank. Together with the four dots of the next line it forms the dash in glyph row 4,
    // columns 1 to 5.
    set_dot(image, 1, 4, 300);
    for (int x = 2; x <= 5; ++x) set_dot(image, static_cast<int16_t>(x), 4, 1);
    EXPECT_EQ(read_letter(image, 0, 0), '-');
}

TEST(ReadBlockLetter, BoxesOutsideOrUnlikeAnyGlyphReadAsNothing) {
    tavrel image = sized_image(14, 10);
    draw_block_letter(image, 'T', 0, 0);
    EXPECT_EQ(read_letter(image, 0, 0), 'T');
    // This blank box covers columns 7 to 13 and rows 1 to 9, touching the right and bottom edges
    // of the 14 x 10 image, and still counts as inside.
    EXPECT_EQ(read_letter(image, 7, 1), ' ');
    EXPECT_EQ(read_letter(image, 8, 0), 0);   // one column too far right
    EXPECT_EQ(read_letter(image, 0, 2), 0);   // one row too low
    EXPECT_EQ(read_letter(image, -1, 0), 0);  // the box starts outside
    EXPECT_EQ(read_letter(image, 1, 0), 0);   // T moved by a dot in the box
    // The bottom right corner of the box, blank in the T: one extra dot is enough to match no
    // glyph.
    set_dot(image, 6, 8, 1);
    EXPECT_EQ(read_letter(image, 0, 0), 0);  // a picture dot in the box
}

TEST(WriteBlockText, StopsAtTheLengthOrTheEndOfTheText) {
    tavrel image = sized_image(40, 9);
    write_text(image, 0, 0, "WXYZ");
    // The length 2 is shorter than the text, so c is not written and the Y at column 14 stays.
    write_block_text(image, 0, 0, 2, "abc");
    EXPECT_EQ(read_letter(image, 0, 0), 'a');
    EXPECT_EQ(read_letter(image, 7, 0), 'b');
    EXPECT_EQ(read_letter(image, 14, 0), 'Y');
    // Now the text is shorter than the length: only the first box changes, and the rest is not
    // filled with blanks.
    write_block_text(image, 0, 0, 4, "1");
    EXPECT_EQ(find_block_letter_texts(image)[0].characters, "1bYZ");
    // A character without a glyph keeps its box and its place.
    write_block_text(image, 0, 0, 4,
                     "\x1b"
                     "2\t3");
    // The escape and the tab have no glyph, so boxes 0 and 2 keep the 1 and the Y of "1bYZ". The
    // literal is split because a hex escape would otherwise swallow the 2 after it.
    EXPECT_EQ(find_block_letter_texts(image)[0].characters, "12Y3");
}

TEST(BlankTextAreas, ACleared126ImageHasOneAreaPerRowPosition) {
    tavrel image = sized_image(126, 126);
    const std::vector<blank_text_area> areas = find_blank_text_areas(image);
    // A box 9 high fits at 126 - 9 + 1 = 118 rows, and 126 / 7 = 18 boxes fit across each.
    ASSERT_EQ(areas.size(), 118u);
    for (std::size_t i = 0; i < areas.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(areas[i].column, 0);
        EXPECT_EQ(areas[i].row, i);
        EXPECT_EQ(areas[i].length, 18);
    }
}

TEST(BlankTextAreas, ARowWithALetterIsFollowedByTheRowOneBoxLower) {
    tavrel image = sized_image(126, 126);
    write_text(image, 0, 0, "HELLO");
    const std::vector<blank_text_area> areas = find_blank_text_areas(image);
    // Row 0 gives the area after the text, rows 1 to 8 are passed over, and rows 9 to 117 give 109
    // more. The first area starts at 5 * 7 = 35 and holds (126 - 35) / 7 = 13 boxes.
    ASSERT_EQ(areas.size(), 110u);
    EXPECT_EQ(areas[0].column, 35);
    EXPECT_EQ(areas[0].row, 0);
    EXPECT_EQ(areas[0].length, 13);
    EXPECT_EQ(areas[1].column, 0);
    EXPECT_EQ(areas[1].row, 9);
    EXPECT_EQ(areas[1].length, 18);
}

TEST(BlankTextAreas, PicturePartsSplitAreasAndLettersCloseThem) {
    // Only 9 rows high, so row 0 is the single row position.
    tavrel image = sized_image(40, 9);
    set_dot(image, 8, 0, 1);  // no glyph in boxes 2 to 8
    write_text(image, 23, 0, "Q");
    const std::vector<blank_text_area> areas = find_blank_text_areas(image);
    ASSERT_EQ(areas.size(), 3u);
    struct expected {
        int column;
        int length;
    };
    // Box 0 is blank, and the next one free of the dot at column 8 starts at 9. Boxes 9 and 16 are
    // blank up to the Q at 23 to 29. After it only box 30 fits, as 37 + 7 is beyond 40.
    const std::vector<expected> wanted{{0, 1}, {9, 2}, {30, 1}};
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(areas[i].column, wanted[i].column);
        EXPECT_EQ(areas[i].row, 0);
        EXPECT_EQ(areas[i].length, wanted[i].length);
    }
}

TEST(BlockTextScans, AnImageSmallerThanABoxHoldsNothing) {
    // The first size is one column too narrow, the second one row too low.
    for (const auto& [width, height] : {std::pair{6, 126}, std::pair{126, 8}, std::pair{0, 0}}) {
        SCOPED_TRACE(width * 1000 + height);
        tavrel image = sized_image(width, height);
        EXPECT_TRUE(find_blank_text_areas(image).empty());
        EXPECT_TRUE(find_block_letter_texts(image).empty());
        EXPECT_EQ(destroy_block_letters(image), 0);
    }
}

TEST(BlockLetterTexts, HelloIsOneTextAndTheBoxesBelowMatchNothing) {
    tavrel image = sized_image(126, 126);
    write_text(image, 0, 0, "HELLO");
    const std::vector<block_letter_text> texts = find_block_letter_texts(image);
    // The rows just below cut through the letters and the others are blank, so neither may add a
    // text.
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].column, 0);
    EXPECT_EQ(texts[0].row, 0);
    EXPECT_EQ(texts[0].length, 5);
    EXPECT_EQ(texts[0].characters, "HELLO");
}

TEST(BlockLetterTexts, AMovedTextIsStillFound) {
    tavrel image = sized_image(126, 126);
    write_text(image, 0, 0, "Hello, 42!");
    // Column 11 is no multiple of 7, so the text is found only if boxes are also tried between the
    // multiples. Its 70 columns end at 80, so nothing is lost over the edge.
    move_dots(image, 11, 5);
    const std::vector<block_letter_text> texts = find_block_letter_texts(image);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].column, 11);
    EXPECT_EQ(texts[0].row, 5);
    EXPECT_EQ(texts[0].characters, "Hello, 42!");
    EXPECT_EQ(texts[0].length, 10);
}

TEST(BlockLetterTexts, OneTextPerRowFromTheFirstLetterToTheLastBeforeAPicturePart) {
    struct row_case {
        const char* name;
        std::string text;
        int picture_column;  // -1 for none
        std::string found;
    };
    // Texts start at column 3, so in "AB CD" the blank box covers columns 17 to 23. A dot at 17
    // makes it unreadable and ends the text after B; the CD behind it is not reported as a second
    // text.
    const std::vector<row_case> cases{
        {"one blank box between words", "AB CD", -1, "AB CD"},
        {"trailing blanks are dropped", "AB  ", -1, "AB"},
        {"a picture part ends the text", "AB CD", 17, "AB"},
        {"leading blank boxes are skipped", "  xy", -1, "xy"},
    };
    for (const row_case& c : cases) {
        SCOPED_TRACE(c.name);
        tavrel image = sized_image(60, 9);
        write_text(image, 3, 0, c.text);
        if (c.picture_column >= 0) set_dot(image, static_cast<int16_t>(c.picture_column), 4, 1);
        const std::vector<block_letter_text> texts = find_block_letter_texts(image);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].characters, c.found);
        EXPECT_EQ(texts[0].length, c.found.size());
        // Leading blanks shift the start by one box each: "  xy" begins at 3 + 2 * 7 = 17.
        EXPECT_EQ(texts[0].column, 3 + c.text.find_first_not_of(' ') * 7);
    }
}

TEST(BlockLetterTexts, EveryRowPositionMayHoldAText) {
    tavrel image = sized_image(30, 30);
    write_text(image, 0, 0, "ab");
    write_text(image, 3, 12, "c");
    // The texts are expected from the top row down, so the one at row 12 comes second.
    const std::vector<block_letter_text> texts = find_block_letter_texts(image);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].characters, "ab");
    EXPECT_EQ(texts[1].characters, "c");
    EXPECT_EQ(texts[1].column, 3);
    EXPECT_EQ(texts[1].row, 12);
}

TEST(DestroyBlockLetters, ErasesEveryLetterAndCountsThem) {
    tavrel image = sized_image(126, 126);
    write_text(image, 0, 0, "HELLO");
    write_text(image, 50, 60, "x y");
    // Five letters of HELLO plus x and y. The blank box between x and y is not counted.
    EXPECT_EQ(destroy_block_letters(image), 7);
    EXPECT_EQ(max_dot(image), 0);
    EXPECT_EQ(destroy_block_letters(image), 0);
}

TEST(DestroyBlockLetters, TheScanMovesOnOneBoxAfterAnErasedLetter) {
    // Letters at a pitch of 6 share a blank column: after the first is erased the scan goes on
    // at the next box position, past the start of the second.
    tavrel image = sized_image(30, 9);
    draw_block_letter(image, 'A', 0, 0);
    draw_block_letter(image, 'B', 6, 0);
    // A covers columns 0 to 6 and B 6 to 12. The scan jumps from 0 to 7, so B at 6 is first met by
    // the second call.
    EXPECT_EQ(destroy_block_letters(image), 1);
    EXPECT_EQ(read_letter(image, 6, 0), 'B');
    EXPECT_EQ(destroy_block_letters(image), 1);
    EXPECT_EQ(max_dot(image), 0);
}

TEST(DestroyBlockLetters, APicturePartIsLeftAlone) {
    tavrel image = sized_image(30, 12);
    write_text(image, 0, 0, "OK");
    // This dot lies below the box of K, which ends at row 8, so K still reads as a letter.
    set_dot(image, 13, 10, 1);
    set_dot(image, 0, 4, 1);  // inside the box of O, which no longer reads as a letter
    EXPECT_EQ(destroy_block_letters(image), 1);
    EXPECT_EQ(picture_of(image, 7, 0, 7, 9), std::vector<std::string>(9, "......."));
    EXPECT_EQ(get_dot(image, 0, 4), 1);
    // A dot of the O's own left stroke: an unreadable letter keeps its dots too.
    EXPECT_EQ(get_dot(image, 1, 4), 1);
    EXPECT_EQ(get_dot(image, 13, 10), 1);
}

// Destroy in its plain form, one box read at a time, to hold the quick scan against.
int destroy_box_by_box(tavrel& image) {
    // Erases in the image while scanning, so each later box, also in the rows below, is read as
    // earlier erasures left it. The quick scan must give the same result.
    int count = 0;
    for (int y = 0; y < image.height - 8; ++y) {
        // The step depends on what was read, so it is made in the body. The limits are the last
        // fitting positions: x up to width - 7, y up to height - 9.
        for (int x = 0; x < image.width - 6;) {
            // Leaves out both 0, no glyph, and 32, a blank box.
            if (read_letter(image, static_cast<int16_t>(x), static_cast<int16_t>(y)) > 32) {
                draw_block_letter(image, ' ', static_cast<int16_t>(x), static_cast<int16_t>(y));
                ++count;
                // One box width on, so letters that start inside the erased box are passed over in
                // this row.
                x += 7;
            } else {
                x += 1;
            }
        }
    }
    return count;
}

TEST(DestroyBlockLetters, CrowdedLettersGoAsWhenEachBoxIsReadOnItsOwn) {
    // Letters at pitches of 5 to 8 and scattered ones overlap, so erasing one changes what the
    // boxes after it read.
    unsigned seed = 12345;
    // A small generator with a fixed seed, so a failure can be repeated. Unsigned arithmetic wraps
    // by definition, and the upper bits are taken because the low bits of such a generator repeat
    // after short periods.
    const auto next = [&seed](unsigned range) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % range;
    };
    for (int pitch = 5; pitch <= 9; ++pitch) {
        SCOPED_TRACE(pitch);
        tavrel image = sized_image(180, 180);
        // The row step runs from 7 to 11, so letters overlap vertically below 9 and horizontally
        // at pitches below 7.
        for (int y = 0; y + 9 <= 180; y += pitch + 2) {
            for (int x = 0; x + 7 <= 180; x += pitch) {
                // Codes 33 to 126: every one has a glyph, and none is the space.
                draw_block_letter(image, static_cast<uint8_t>(33 + next(94)),
                                  static_cast<int16_t>(x), static_cast<int16_t>(y));
            }
        }
        // At pitch 9 the grid alone has no overlaps, so 400 more letters are thrown over it.
        // Columns up to 173 and rows up to 171 are the last at which a whole box fits in 180.
        if (pitch == 9) {
            for (int i = 0; i < 400; ++i) {
                draw_block_letter(image, static_cast<uint8_t>(33 + next(94)),
                                  static_cast<int16_t>(next(174)), static_cast<int16_t>(next(172)));
            }
        }
        // Copied before either method runs, since both change the image they are given.
        tavrel expected = image;
        const int count = destroy_box_by_box(expected);
        // Equal results would prove nothing on a picture where no letter can be read.
        EXPECT_GT(count, 0);
        EXPECT_EQ(destroy_block_letters(image), count);
        // The counts could agree while different boxes were erased, so the dots are compared as
        // well.
        EXPECT_EQ(image.dots, expected.dots);
    }
}

}  // namespace
}  // namespace tg
