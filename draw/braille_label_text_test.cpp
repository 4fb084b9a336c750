// Labels translated with the installed braille tables, placed at a cell and read back.
#include "draw/braille_label_text.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "draw/braille_translator.h"
#include "tests/dot_pictures.h"

namespace tg {
namespace {

using cells = std::vector<uint8_t>;

TEST(TranslateLabel, CellsOfTheTable) {
    struct translation_case {
        const char* table;
        std::u32string text;
        cells expected;
        bool dropped;
    };
    const translation_case cases[] = {
        {"en-ueb-g1.ctb", U"cat", {0x09, 0x01, 0x1e}, false},
        // The capital sign, dot 6.
        {"en-ueb-g1.ctb", U"Cat", {0x20, 0x09, 0x01, 0x1e}, false},
        // The number sign, dots 3 4 5 6, then a and b.
        {"en-ueb-g1.ctb", U"12", {0x3c, 0x01, 0x03}, false},
        // Grade 2: "the" is dots 2 3 4 6, "ou" dots 1 2 5 6.
        {"en-ueb-g2.ctb", U"the house", {0x2e, 0x00, 0x13, 0x33, 0x0e, 0x11}, false},
        // Eight-dot computer braille: capital A is dots 1 7.
        {"en_US-comp8-ext.tbl", U"A{", {0x01, 0x2a}, true},
        {"en-ueb-g1.ctb", U"", {}, false},
    };
    for (const translation_case& c : cases) {
        SCOPED_TRACE(c.table);
        const std::optional<label_cells> label = translate_label(c.table, c.text);
        ASSERT_TRUE(label.has_value());
        EXPECT_EQ(label->cells, c.expected);
        EXPECT_EQ(label->dots_7_8_dropped, c.dropped);
    }
}

TEST(TranslateLabel, TablesThatCannotBeLoaded) {
    // The translator's complaints would land on the terminal, which belongs to the screen.
    testing::internal::CaptureStderr();
    for (const char* table : {"nosuch.ctb", "", "en-ueb-g1.ctb,nosuch.ctb", "/etc/passwd"}) {
        SCOPED_TRACE(table);
        EXPECT_FALSE(braille_table_loads(table));
        EXPECT_FALSE(translate_label(table, U"cat").has_value());
        EXPECT_FALSE(text_from_braille(table, cells{0x09}).has_value());
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(braille_table_loads("en-ueb-g1.ctb"));
    EXPECT_TRUE(braille_table_loads("en-GB-g2.ctb"));
}

TEST(PlaceLabelText, OutcomesAndTheImageLeftAloneUnlessPlaced) {
    struct place_case {
        const char* table;
        std::u32string text;
        int line;
        int cell;
        label_outcome outcome;
    };
    const place_case cases[] = {
        {"en-ueb-g1.ctb", U"cat", 2, 1, label_outcome::placed},
        // Three cells from cell 3 need dot columns 5 to 10 of the ten.
        {"en-ueb-g1.ctb", U"cat", 1, 3, label_outcome::placed},
        // Over the dot at the top left, beside it, and across a corner from the one below.
        {"en-ueb-g1.ctb", U"cat", 1, 1, label_outcome::touches_picture},
        {"en-ueb-g1.ctb", U"cat", 1, 2, label_outcome::touches_picture},
        {"en-ueb-g1.ctb", U"cat", 2, 2, label_outcome::touches_picture},
        {"en-ueb-g1.ctb", U"cat", 2, 3, label_outcome::touches_picture},
        {"en-ueb-g1.ctb", U"cat", 2, 4, label_outcome::does_not_fit},
        {"en-ueb-g1.ctb", U"cat", 3, 1, label_outcome::does_not_fit},
        {"en-ueb-g1.ctb", U"cat", 0, 1, label_outcome::does_not_fit},
        {"en-ueb-g1.ctb", U"cat", 1, 0, label_outcome::does_not_fit},
        {"en-ueb-g1.ctb", U"cat", -1, -1, label_outcome::does_not_fit},
        {"en-ueb-g1.ctb", U"", 1, 1, label_outcome::no_text},
        {"en-ueb-g1.ctb", U"   ", 1, 1, label_outcome::no_text},
        {"nosuch.ctb", U"cat", 1, 1, label_outcome::no_table},
    };
    // Ten dots wide and seven high: five cells on two whole lines and a row left over.
    const tavrel before = image_of({
        "#.........",
        "..........",
        "..........",
        "..........",
        "..........",
        "..........",
        ".........#",
    });
    for (const place_case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.table << " " << c.line << "," << c.cell);
        tavrel image = before;
        const label_result result = place_label_text(image, c.table, c.text, c.line, c.cell);
        EXPECT_EQ(result.outcome, c.outcome);
        if (c.outcome != label_outcome::placed) {
            EXPECT_EQ(image.dots, before.dots);
            continue;
        }
        EXPECT_EQ(result.place.line, c.line - 1);
        EXPECT_EQ(result.place.first, c.cell - 1);
        EXPECT_EQ(result.place.count, 3);
        EXPECT_EQ(cells_of(image, result.place), (cells{0x09, 0x01, 0x1e}));
        EXPECT_EQ(read_label_text(image, c.table, result.place), U"cat");
    }
    tavrel gray = before;
    set_dot(gray, 5, 5, 2);
    EXPECT_EQ(place_label_text(gray, "en-ueb-g1.ctb", U"cat", 1, 1).outcome,
              label_outcome::gray_image);
    EXPECT_EQ(get_dot(gray, 0, 0), 1);
}

TEST(PlaceLabelText, DotsSevenAndEightAreLeftOutAndSaid) {
    tavrel image = sized_image(20, 6);
    const label_result result = place_label_text(image, "en_US-comp8-ext.tbl", U"A{", 1, 1);
    EXPECT_EQ(result.outcome, label_outcome::placed);
    EXPECT_TRUE(result.dots_7_8_dropped);
    EXPECT_EQ(picture_of(image, 0, 0, 6, 6), (dot_picture{
                                                 "#..#..",
                                                 "..#...",
                                                 "...#..",
                                                 "......",
                                                 "......",
                                                 "......",
                                             }));
}

// Random black-and-white pictures of random sizes, with random labels placed at random cells
// and in random free places: only the label's cells ever change, a label in a free place touches
// no raised dot, and it is found again and reads back as the text.
TEST(PlaceLabelText, RandomLabelsOnRandomPicturesChangeOnlyTheirCells) {
    std::mt19937 random(15);
    const std::u32string letters = U"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const auto pick = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    int placed_free = 0;
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        tavrel image = sized_image(pick(1, 180), pick(1, 180));
        // From nearly blank to nearly full, in clusters so that free places remain.
        const int blobs = pick(0, 12);
        for (int blob = 0; blob < blobs; ++blob) {
            const int left = pick(0, image.width - 1);
            const int top = pick(0, image.height - 1);
            const int side = pick(1, 30);
            for (int y = top; y < top + side; ++y) {
                for (int x = left; x < left + side; ++x) {
                    if (pick(0, 2) != 0) {
                        set_dot(image, static_cast<int16_t>(x), static_cast<int16_t>(y), 1);
                    }
                }
            }
        }
        std::u32string text;
        const int length = pick(1, 8);
        for (int i = 0; i < length; ++i) text.push_back(letters[pick(0, 51)]);

        // At any cell, fitting or not.
        const tavrel before = image;
        const label_result anywhere =
            place_label_text(image, "en-ueb-g1.ctb", text, pick(-2, 62), pick(-2, 92));
        ASSERT_NE(anywhere.outcome, label_outcome::no_table);
        for (int y = 0; y < max_side; ++y) {
            for (int x = 0; x < max_side; ++x) {
                const bool in_label = anywhere.outcome == label_outcome::placed &&
                                      y / 3 == anywhere.place.line &&
                                      x / 2 >= anywhere.place.first &&
                                      x / 2 < anywhere.place.first + anywhere.place.count;
                if (!in_label) {
                    ASSERT_EQ(image.row(y)[x], before.row(y)[x]) << x << "," << y;
                }
            }
        }

        // In a free place it touches nothing and is found again as the same label.
        image = before;
        const std::optional<label_cells> label = translate_label("en-ueb-g1.ctb", text);
        ASSERT_TRUE(label.has_value());
        const std::vector<cell_run> places =
            find_free_places(image, static_cast<int>(label->cells.size()));
        if (places.empty()) continue;
        ++placed_free;
        const cell_run place =
            places[static_cast<std::size_t>(pick(0, static_cast<int>(places.size()) - 1))];
        ASSERT_EQ(
            place_label_text(image, "en-ueb-g1.ctb", text, place.line + 1, place.first + 1).outcome,
            label_outcome::placed);
        for (int y = place.line * 3 - 1; y <= place.line * 3 + 3; ++y) {
            for (int x = place.first * 2 - 2; x < (place.first + place.count) * 2 + 2; ++x) {
                const bool in_label = y / 3 == place.line && y >= 0 && x >= place.first * 2 &&
                                      x < (place.first + place.count) * 2;
                if (!in_label) {
                    ASSERT_EQ(get_dot(image, static_cast<int16_t>(x), static_cast<int16_t>(y)), 0)
                        << x << "," << y;
                }
            }
        }
        // A word of the picture one blank cell away reads as part of the same label.
        bool found = false;
        for (const cell_run& run : find_braille_labels(image)) {
            if (run.line != place.line || run.first > place.first ||
                run.first + run.count < place.first + place.count) {
                continue;
            }
            found = true;
            EXPECT_EQ(cells_of(image, place), label->cells);
            if (run == place) {
                EXPECT_EQ(read_label_text(image, "en-ueb-g1.ctb", run), text);
            }
        }
        EXPECT_TRUE(found);
    }
    // Most pictures leave room for a label.
    EXPECT_GT(placed_free, 150);
}

}  // namespace
}  // namespace tg
