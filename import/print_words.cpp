#include "import/print_words.h"

#include <algorithm>
#include <array>
#include <cstdlib>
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

// The paper about the letters: the commonest shade of the box's outermost pixels (in steps of
// paper_shade_step), so that white print on a coloured bar has the bar for its paper; the
// middle of those. A tight box touches its letters on every side, and narrow letters ("in",
// "15") fill much of its edge, so the middle of the whole edge could be their grey outline.
uint8_t paper_of(const gray_picture& picture, uint32_t left, uint32_t top, uint32_t right,
                 uint32_t bottom) {
    std::vector<uint8_t> edge;
    for (uint32_t y = top; y < bottom; ++y) {
        const uint8_t* row = picture.darkness.data() + std::size_t{y} * picture.width;
        if (y == top || y + 1 == bottom) {
            edge.insert(edge.end(), row + left, row + right);
        } else {
            edge.push_back(row[left]);
            edge.push_back(row[right - 1]);
        }
    }
    std::array<std::size_t, 256 / paper_shade_step> shades{};
    for (const uint8_t darkness : edge) ++shades[darkness / paper_shade_step];
    const auto commonest =
        static_cast<uint8_t>(std::max_element(shades.begin(), shades.end()) - shades.begin());
    std::erase_if(
        edge, [commonest](uint8_t darkness) { return darkness / paper_shade_step != commonest; });
    const auto middle = edge.begin() + static_cast<std::ptrdiff_t>(edge.size() / 2);
    std::nth_element(edge.begin(), middle, edge.end());
    return *middle;
}

// Of the box's pixels, how many hundredths are ink: as far from its paper as ink_darkness.
uint32_t ink_percent(const gray_picture& picture, const pixel_box& box) {
    const uint32_t right = std::min(box.right, picture.width);
    const uint32_t bottom = std::min(box.bottom, picture.height);
    if (box.left >= right || box.top >= bottom) return 0;
    const int paper = paper_of(picture, box.left, box.top, right, bottom);
    uint64_t ink = 0;
    for (uint32_t y = box.top; y < bottom; ++y) {
        const uint8_t* row = picture.darkness.data() + std::size_t{y} * picture.width;
        for (uint32_t x = box.left; x < right; ++x) {
            ink += std::abs(row[x] - paper) >= ink_darkness ? 1 : 0;
        }
    }
    const uint64_t pixels = uint64_t{right - box.left} * (bottom - box.top);
    return static_cast<uint32_t>(ink * 100 / pixels);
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

std::vector<recognized_word> print_only(std::vector<recognized_word> words,
                                        const gray_picture& picture, uint32_t usual_height) {
    std::erase_if(words, [&](const recognized_word& word) {
        const uint32_t high = height_of(word.box);
        if (high * tallest_print_share > picture.height) return true;
        if (ink_percent(picture, word.box) > most_ink_percent) return true;
        return usual_height > 0 && one_character(word.text) &&
               high > usual_height * lone_letter_height_factor;
    });
    return words;
}

}  // namespace tg
