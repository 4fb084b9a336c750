// Which of the recognizer's words are print: drawn shapes that it takes for letters stand far
// taller than the print about them (two crossing curves of a chart read as a "W"), or are
// solid where letters are strokes (the round marks of a scatter plot read as "o" or "@").
#pragma once

#include <cstdint>
#include <vector>

#include "import/tesseract_words.h"

namespace tg {

// A word taller than this share of the picture's height is no print.
constexpr uint32_t tallest_print_share = 6;
// Nor is a word of one letter more than this many times as tall as the usual word.
constexpr uint32_t lone_letter_height_factor = 2;

// Nor is a word whose box is more than this share ink (in hundredths): letters are strokes
// on paper, at most about two fifths of their box even in bold.
constexpr uint32_t most_ink_percent = 50;
// A pixel at least this much darker or lighter than the paper about the word is ink.
constexpr uint8_t ink_darkness = 64;
// The paper is the commonest shade about the word, its shades counted in steps of this.
constexpr uint8_t paper_shade_step = 16;

// The middle height of the confident words of more than one character; 0 when there is none.
uint32_t usual_word_height(const std::vector<recognized_word>& words);

// The words without those that are too tall to be print, in their order.
std::vector<recognized_word> print_only(std::vector<recognized_word> words,
                                        const gray_picture& picture, uint32_t usual_height);

}  // namespace tg
