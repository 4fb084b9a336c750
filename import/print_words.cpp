#include "import/print_words.h"

#include <algorithm>
#include <string>

namespace tg {
namespace {

uint32_t height_of(const pixel_box& box) {
    return box.bottom - box.top;
}

bool one_character(const std::string& text) {
    return std::count_if(text.begin(), text.end(), [](char c) {
               return (static_cast<unsigned char>(c) & 0xc0) != 0x80;
           }) == 1;
}

}  // namespace

uint32_t usual_word_height(const std::vector<recognized_word>& words) {
    std::vector<uint32_t> heights;
    for (const recognized_word& word : words) {
        if (word.confidence >= least_word_confidence && !one_character(word.text)) {
            heights.push_back(height_of(word.box));
        }
    }
    if (heights.empty()) return 0;
    const auto middle = heights.begin() + static_cast<std::ptrdiff_t>(heights.size() / 2);
    std::nth_element(heights.begin(), middle, heights.end());
    return *middle;
}

std::vector<recognized_word> print_only(std::vector<recognized_word> words, uint32_t picture_height,
                                        uint32_t usual_height) {
    std::erase_if(words, [&](const recognized_word& word) {
        const uint32_t high = height_of(word.box);
        if (high * tallest_print_share > picture_height) return true;
        return usual_height > 0 && one_character(word.text) &&
               high > usual_height * lone_letter_height_factor;
    });
    return words;
}

}  // namespace tg
