// Words the recognizer found in a chart picture of 600 x 400 pixels: the title, tick numbers,
// and the crossing curves that it read as a "W" of 190 pixels.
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

TEST(PrintWords, ShapesFarTallerThanThePrintAreLeftOut) {
    const std::vector<recognized_word> read{
        word("Three", 24, 41), word("waves", 26, 41), word("3", 57, 67),
        word("W", 96, 286),    word("10", 367, 377),  word("time", 385, 397),
        word("K", 300, 331),   word("é", 200, 212),   word("smudge", 100, 140, 30)};
    // The confident words of several letters are 17, 15, 10 and 12 high: 15 is the middle.
    EXPECT_EQ(usual_word_height(read), 15u);
    EXPECT_EQ(texts_of(print_only(read, 400, 15)),
              (std::vector<std::string>{"Three", "waves", "3", "10", "time", "é", "smudge"}));
    // Exactly a sixth of the height is still print; a lone letter of twice the usual height too.
    EXPECT_EQ(texts_of(print_only({word("Tall", 0, 60), word("A", 0, 30)}, 360, 15)),
              (std::vector<std::string>{"Tall", "A"}));
    EXPECT_EQ(texts_of(print_only({word("Tall", 0, 61), word("A", 0, 31)}, 360, 15)),
              std::vector<std::string>{});
    // Without words of several letters to compare with, a lone letter is judged by the page.
    EXPECT_EQ(usual_word_height({word("A", 0, 40)}), 0u);
    EXPECT_EQ(texts_of(print_only({word("A", 0, 40)}, 400, 0)), std::vector<std::string>{"A"});
}

}  // namespace
}  // namespace tg
