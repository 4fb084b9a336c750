// Words the recognizer found in chart pictures: a title, tick numbers, the crossing curves of a
// line chart that it read as a "W" of 190 pixels, and the round marks of a scatter plot that it
// read as letters.
#include "import/print_words.h"

#include <gtest/gtest.h>

namespace tg {
namespace {

recognized_word word(const char* text, uint32_t top, uint32_t bottom, float confidence = 90) {
    return {text, confidence, {100, top, 160, bottom}};
}

std::vector<std::string> texts_of(const std::vector<recognized_word>& words) {
    std::vector<std::string> texts;
    for (const recognized_word& kept : words) texts.push_back(kept.text);
    return texts;
}

// White paper of 200 x height pixels.
gray_picture paper(uint32_t height) {
    return {200, height, std::vector<uint8_t>(std::size_t{200} * height, 0), 1};
}

// Rows top to bottom - 1 of the columns 100 to 159 inked in every pixel or only in the first
// `ink` of each ten.
void paint(gray_picture& picture, uint32_t top, uint32_t bottom, uint32_t ink, uint8_t dark) {
    for (uint32_t y = top; y < bottom; ++y) {
        for (uint32_t x = 100; x < 160; ++x) {
            if (x % 10 < ink) picture.darkness[std::size_t{y} * picture.width + x] = dark;
        }
    }
}

TEST(PrintWords, ShapesFarTallerThanThePrintAreLeftOut) {
    const std::vector<recognized_word> read{
        word("Three", 24, 41), word("waves", 26, 41), word("3", 57, 67),
        word("W", 96, 286),    word("10", 367, 377),  word("time", 385, 397),
        word("K", 300, 331),   word("é", 200, 212),   word("smudge", 100, 140, 30)};
    // The confident words of several letters are 17, 15, 10 and 12 high: 15 is the middle.
    EXPECT_EQ(usual_word_height(read), 15u);
    EXPECT_EQ(texts_of(print_only(read, paper(400), 15)),
              (std::vector<std::string>{"Three", "waves", "3", "10", "time", "é", "smudge"}));
    // Exactly a sixth of the height is still print; a lone letter of twice the usual height too.
    EXPECT_EQ(texts_of(print_only({word("Tall", 0, 60), word("A", 0, 30)}, paper(360), 15)),
              (std::vector<std::string>{"Tall", "A"}));
    EXPECT_EQ(texts_of(print_only({word("Tall", 0, 61), word("A", 0, 31)}, paper(360), 15)),
              std::vector<std::string>{});
    // Without words of several letters to compare with, a lone letter is judged by the page.
    EXPECT_EQ(usual_word_height({word("A", 0, 40)}), 0u);
    EXPECT_EQ(texts_of(print_only({word("A", 0, 40)}, paper(400), 0)),
              std::vector<std::string>{"A"});
}

TEST(PrintWords, SolidMarksAreNoLetters) {
    gray_picture picture = paper(400);
    paint(picture, 10, 20, 5, 255);  // half ink: strokes of bold print
    paint(picture, 31, 39, 7, 255);  // more than half: a solid mark
    // A solid mark in a mid colour, as a blue or orange one, inside white paper.
    paint(picture, 51, 59, 10, 100);
    paint(picture, 70, 80, 10, 63);  // a pale tint is paper, not ink
    // White print on a dark bar: the bar is the paper, and the letters are its light pixels.
    paint(picture, 90, 110, 10, 200);
    paint(picture, 92, 108, 3, 0);
    const std::vector<recognized_word> read{word("Bold", 10, 20), word("o", 30, 40),
                                            word("@", 50, 60), word("tint", 70, 80),
                                            word("Blue", 90, 110)};
    EXPECT_EQ(texts_of(print_only(read, picture, 10)),
              (std::vector<std::string>{"Bold", "tint", "Blue"}));
}

TEST(PrintWords, NarrowLettersThatFillMuchOfTheirBoxEdgeArePrint) {
    // "in" or "15" of a plotting library's chart, its tight box touching the strokes all round:
    // on its edge white is the commonest shade, yet less than half of it, beside black stems, a
    // foot and the grey of smoothed outlines.
    gray_picture picture = paper(400);
    const auto set = [&picture](uint32_t x, uint32_t y, uint8_t dark) {
        picture.darkness[std::size_t{y} * picture.width + x] = dark;
    };
    for (uint32_t y = 120; y < 140; ++y) {
        set(100, y, 255);
        set(159, y, 100);
    }
    for (uint32_t x = 100; x < 160; ++x) set(x, 139, x < 130 ? 255 : 150);
    EXPECT_EQ(texts_of(print_only({word("in", 120, 140)}, picture, 20)),
              std::vector<std::string>{"in"});
}

}  // namespace
}  // namespace tg
