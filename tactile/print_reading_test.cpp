// Print read from drawn pictures, its boxes left blank by the tactile drawing and its labels
// read back as the print.
#include "tactile/print_reading.h"

#include <gtest/gtest.h>

#include "draw/braille_label.h"
#include "draw/braille_label_text.h"
#include "import/picture_formats.h"
#include "tactile/print_labels.h"
#include "tests/text_pictures.h"

namespace tg {
namespace {

std::unique_ptr<picture_decoder> opened(const std::string& png) {
    std::string failure;
    std::unique_ptr<picture_decoder> page = open_png_bytes(png, failure);
    if (page && !page->open_page(0)) page.reset();
    return page;
}

std::string utf8_of(const std::u32string& text) {
    std::string bytes;
    for (const char32_t c : text) {
        if (c < 0x80) {
            bytes.push_back(static_cast<char>(c));
        } else {
            bytes += '?';
        }
    }
    return bytes;
}

struct drawn_print {
    print_found found;
    std::unique_ptr<tavrel> drawing = std::make_unique<tavrel>();
};

// The picture read for its print, then opened again and drawn with the lines' boxes blank.
drawn_print drawn_with_print(const std::string& png, const printer& setup) {
    drawn_print result;
    auto page = opened(png);
    EXPECT_NE(page, nullptr);
    if (!page) return result;
    const page_opener reopen = [&png](std::string&) { return opened(png); };
    print_drawing made = draw_with_print(*page, reopen, setup, print_use::remove, *result.drawing);
    EXPECT_TRUE(made.drawn.read);
    result.found = std::move(made.found);
    return result;
}

std::vector<std::string> words_of(const std::string& line) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t end = std::min(line.find(' ', at), line.size());
        if (end > at) words.push_back(line.substr(at, end - at));
        at = end + 1;
    }
    return words;
}

std::vector<std::string> labels_read(const tavrel& image, const std::string& table) {
    std::vector<std::string> labels;
    for (const cell_run& run : find_braille_labels(image)) {
        labels.push_back(utf8_of(read_label_text(image, table, run).value_or(U"?")));
    }
    return labels;
}

TEST(PrintReading, TheLinesBoxesAreBlankAndTheirLabelsReadAsThePrint) {
    ASSERT_TRUE(text_pictures_available());
    const std::vector<printed_text> print{{400, 110, 80, "Harbour Traffic 1990"},
                                          {410, 1110, 40, "Ships"},
                                          {880, 1110, 40, "Ferries and barges"},
                                          {1250, 1180, 24, "Source: port office"}};
    const std::string png = png_of_svg(svg_page(1800, 1200,
                                                {{150, 150, 1500, 900, "#d8d8d8"},
                                                 {400, 500, 220, 550, "#3060c0"},
                                                 {900, 300, 220, 750, "#c04030"}},
                                                print));
    const printer setup;
    drawn_print drawn = drawn_with_print(png, setup);
    ASSERT_EQ(drawn.found.boxes.size(), 4u);
    // The title's 80-pixel letters at 15 pixels a dot: dots 26 to 81 across, 3 to 7 down, and
    // one dot around.
    EXPECT_EQ(drawn.found.boxes[0].left, 26);
    EXPECT_EQ(drawn.found.boxes[0].top, 2);
    for (const dot_box& box : drawn.found.boxes) {
        for (int y = box.top; y <= box.bottom; ++y) {
            for (int x = box.left; x <= box.right; ++x) {
                EXPECT_EQ(drawn.drawing->row(y)[x], 0) << x << ", " << y;
            }
        }
    }
    const print_placing placing = place_print_labels(*drawn.drawing, setup.braille_table,
                                                     drawn.found.reading.lines, drawn.found.boxes);
    EXPECT_EQ(placing.in_picture, 4);
    EXPECT_TRUE(drawn.drawing->key.empty());
    const std::vector<std::string> labels = labels_read(*drawn.drawing, setup.braille_table);
    int printed = 0;
    int exact = 0;
    for (std::size_t i = 0; i < print.size(); ++i) {
        const std::vector<std::string> wanted = words_of(print[i].words);
        printed += static_cast<int>(wanted.size());
        if (i >= labels.size()) continue;
        const std::vector<std::string> read = words_of(labels[i]);
        for (std::size_t w = 0; w < wanted.size() && w < read.size(); ++w) {
            exact += wanted[w] == read[w] ? 1 : 0;
        }
    }
    EXPECT_GE(exact * 10, printed * 9) << testing::PrintToString(labels);
}

TEST(PrintReading, CrowdedLinesGoIntoTheKeyWithNumbersThatReadBack) {
    ASSERT_TRUE(text_pictures_available());
    // Lines close under each other beside a dark area: no line has room for its braille, which
    // is longer than its print, and a number finds room only here and there.
    std::vector<printed_text> print;
    const char* names[] = {"Northern", "Southern", "Eastern", "Western"};
    for (int i = 0; i < 12; ++i) {
        print.push_back({20, 100 + 50 * i, 30, std::string(names[i % 4]) + " harbour traffic"});
    }
    const std::string png =
        png_of_svg(svg_page(1260, 1260, {{480, 0, 780, 1260, "#203060"}}, print));
    const printer setup;
    drawn_print drawn = drawn_with_print(png, setup);
    ASSERT_EQ(drawn.found.reading.lines.size(), 12u);
    const print_placing placing = place_print_labels(*drawn.drawing, setup.braille_table,
                                                     drawn.found.reading.lines, drawn.found.boxes);
    EXPECT_GE(placing.in_key, 1);
    EXPECT_EQ(placing.in_picture + placing.in_key, 12);
    std::vector<std::string> numbers;
    for (const key_entry& entry : drawn.drawing->key) {
        const std::string number = entry.text.substr(0, entry.text.find(' '));
        if (number != "0") numbers.push_back(number);
        EXPECT_NE(entry.text.find("harbour traffic"), std::string::npos) << entry.text;
    }
    // Each number is a label of the picture of its own, read back as it is in the key: none is
    // placed where it would join another or take the blank row another needs.
    ASSERT_GE(numbers.size(), 6u);
    const std::vector<std::string> labels = labels_read(*drawn.drawing, setup.braille_table);
    for (const std::string& number : numbers) {
        EXPECT_NE(std::find(labels.begin(), labels.end(), number), labels.end()) << number;
    }
}

}  // namespace
}  // namespace tg
