// The text reader on pictures of DejaVu Sans print over flat colours, drawn at run time.
#include "import/text_reader.h"

#include <gtest/gtest.h>

#include <sstream>

#include "tests/text_pictures.h"

namespace tg {
namespace {

// The shapes and texts become an SVG page, the page a PNG and the PNG the gray picture, so a test
// states its picture in numbers and needs no picture file.
gray_picture drawn(int width, int height, const std::vector<flat_shape>& shapes,
                   const std::vector<printed_text>& texts) {
    return gray_of_png(png_of_svg(svg_page(width, height, shapes, texts)));
}

// Splits at white space, so a run of spaces gives no empty word.
std::vector<std::string> words_of(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// The printed words found word for word in the line read at the same place.
int words_read_exactly(const text_reading& reading, const printed_text& printed) {
    for (const text_line& line : reading.lines) {
        const auto left = static_cast<uint32_t>(printed.x);
        const auto baseline = static_cast<uint32_t>(printed.y);
        // The box may start from 8 pixels left of the printed x to 12 right of it: for x 400, from
        // 392 to 412. The 8 is added to the box's side because the numbers are unsigned and left -
        // 8 would wrap for print near the edge.
        if (line.box.left + 8 < left || line.box.left > left + 12) continue;
        // The baseline must fall within the box's height; a box whose bottom equals the baseline
        // still counts.
        if (line.box.bottom < baseline || line.box.top > baseline) continue;
        const std::vector<std::string> read = words_of(line.text);
        const std::vector<std::string> wanted = words_of(printed.words);
        int same = 0;
        // Words are compared place by place, so one lost at the start of a line makes those after
        // it count as wrong too.
        for (std::size_t i = 0; i < wanted.size() && i < read.size(); ++i) {
            same += wanted[i] == read[i] ? 1 : 0;
        }
        return same;
    }
    return 0;
}

// Print of several sizes, black on white, on a grey panel, white on a coloured bar.
const std::vector<flat_shape> chart_shapes{{150, 150, 1500, 900, "#d8d8d8"},
                                           {400, 500, 220, 550, "#3060c0"},
                                           {900, 300, 220, 750, "#c04030"}};
// Each text gives its x, its baseline, its letter size in pixels and its words, then a colour and
// a turn where they are not the usual ones.
const std::vector<printed_text> chart_texts{{400, 110, 80, "Harbour Traffic 1990"},
                                            {410, 1110, 40, "Ships"},
                                            {880, 1110, 40, "Ferries and barges"},
                                            {420, 700, 36, "Blue", "white"},
                                            {60, 1050, 30, "0"},
                                            {40, 560, 30, "250"},
                                            {1200, 700, 18, "Most of them in May"},
                                            {1250, 1180, 24, "Source: port office"}};

TEST(TextReader, EveryLineOfAChartIsReadWithItsBox) {
    ASSERT_TRUE(text_pictures_available());
    const text_reading reading =
        read_text_lines(drawn(1800, 1200, chart_shapes, chart_texts), "eng");
    ASSERT_EQ(reading.outcome, text_reading_outcome::read);
    int printed = 0;
    int exact = 0;
    for (const printed_text& text : chart_texts) {
        SCOPED_TRACE(text.words);
        printed += static_cast<int>(words_of(text.words).size());
        exact += words_read_exactly(reading, text);
    }
    // The texts hold 18 words, so at least 17 must be exact: 17 * 10 is 170, above 18 * 9 = 162,
    // while 16 gives only 160.
    EXPECT_GE(exact * 10, printed * 9);
    // Eight texts are drawn, so one line may be lost, such as the lone 0.
    EXPECT_GE(reading.lines.size(), 7u);
    for (const text_line& line : reading.lines) {
        SCOPED_TRACE(line.text);
        // Only the heading's box is measured. Its capitals reach up to about 110 - 58 = 52, and it
        // has no letters below the baseline.
        if (line.text != "Harbour Traffic 1990") continue;
        // 80-pixel letters from x 400 on the baseline 110: capitals 58 pixels high.
        EXPECT_GE(line.box.left, 400u);
        EXPECT_LE(line.box.left, 412u);
        EXPECT_GE(line.box.top, 48u);
        EXPECT_LE(line.box.top, 54u);
        EXPECT_GE(line.box.bottom, 110u);
        EXPECT_LE(line.box.bottom, 113u);
    }
}

TEST(TextReader, SmallPrintIsReadEnlarged) {
    ASSERT_TRUE(text_pictures_available());
    struct test_case {
        int width;
        int height;
        printed_text text;
    };
    // The longer sides of 400, 1000 and 1800 make the first reading enlarge 4, 2 and 1 times. In
    // the last picture the print gets larger only if its line is found lower than 20 pixels and is
    // read again.
    const test_case cases[] = {
        {400, 200, {20, 60, 10, "Apples and pears"}},
        {1000, 600, {100, 300, 9, "Lisbon Porto Braga"}},
        {1800, 1000, {200, 500, 17, "Weekly totals"}},
    };
    for (const test_case& c : cases) {
        SCOPED_TRACE(c.text.words);
        const text_reading reading =
            read_text_lines(drawn(c.width, c.height, {{0, 0, 50, 50, "#80c080"}}, {c.text}), "eng");
        // The coloured square in the corner must not give a line of its own.
        ASSERT_EQ(reading.lines.size(), 1u);
        EXPECT_EQ(reading.lines[0].text, c.text.words);
    }
}

TEST(TextReader, NoPrintNoLines) {
    ASSERT_TRUE(text_pictures_available());
    const text_reading reading = read_text_lines(
        drawn(600, 400, {{50, 50, 300, 200, "#d8d8d8"}, {100, 100, 20, 250, "#203080"}}, {}),
        "eng");
    // A picture without print is a successful reading with no lines, not a failure.
    EXPECT_EQ(reading.outcome, text_reading_outcome::read);
    EXPECT_TRUE(reading.lines.empty());
}

TEST(TextReader, PrintTurnedOnItsSideIsLeftOut) {
    ASSERT_TRUE(text_pictures_available());
    const text_reading reading = read_text_lines(
        drawn(1000, 800, {}, {{100, 100, 40, "Across"}, {800, 700, 40, "Downwards", "black", -90}}),
        "eng");
    // The turned word may well be recognized, but kept_line drops words that are not horizontal.
    ASSERT_EQ(reading.lines.size(), 1u);
    EXPECT_EQ(reading.lines[0].text, "Across");
}

TEST(TextReader, ALanguageWithoutDataIsNamed) {
    const gray_picture picture{2, 2, {0, 0, 0, 0}};
    struct test_case {
        const char* languages;
        const char* missing;
    };
    // The first two names pass the name check and are found missing after loading; eng+qqq needs
    // the English data, or eng would be named first. The last two are refused before any loading:
    // one for its dots and slashes, the other because eng+ splits into eng and an empty name.
    const test_case cases[] = {
        {"xyz", "xyz"},
        {"eng+qqq", "qqq"},
        // No name leads out of the data folder.
        {"../tessdata/eng", "../tessdata/eng"},
        {"eng+", ""},
    };
    for (const test_case& c : cases) {
        SCOPED_TRACE(c.languages);
        const text_reading reading = read_text_lines(picture, c.languages);
        EXPECT_EQ(reading.outcome, text_reading_outcome::no_language_data);
        EXPECT_EQ(reading.language, c.missing);
        EXPECT_TRUE(reading.lines.empty());
    }
}

}  // namespace
}  // namespace tg
