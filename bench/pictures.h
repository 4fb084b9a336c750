// The pictures the timings work on: full 180 x 180 images of each kind the operations meet.
#pragma once

#include <cstdint>
#include <random>

#include "draw/block_letter.h"
#include "image/tavrel.h"

namespace tg {

inline tavrel full_image() {
    tavrel image;
    image.width = max_side;
    image.height = max_side;
    return image;
}

// Random gray values 0 to 255, the same every run.
inline tavrel gray_picture() {
    tavrel image = full_image();
    std::mt19937 random(7);
    for (int y = 0; y < max_side; ++y) {
        for (int x = 0; x < max_side; ++x) {
            set_dot(image, static_cast<int16_t>(x), static_cast<int16_t>(y),
                    static_cast<int16_t>(random() % 256));
        }
    }
    return image;
}

// Gray values crowded towards 0 (the product of column and row over 127): the equalization
// merges level after level.
inline tavrel crowded_gray_picture() {
    tavrel image = full_image();
    for (int y = 0; y < max_side; ++y) {
        for (int x = 0; x < max_side; ++x) {
            set_dot(image, static_cast<int16_t>(x), static_cast<int16_t>(y),
                    static_cast<int16_t>(x * y / 127));
        }
    }
    return image;
}

// Half the dots raised at random: a dense picture without letters.
inline tavrel dense_picture() {
    tavrel image = full_image();
    std::mt19937 random(11);
    for (int y = 0; y < max_side; ++y) {
        for (int x = 0; x < max_side; ++x) {
            set_dot(image, static_cast<int16_t>(x), static_cast<int16_t>(y),
                    static_cast<int16_t>(random() % 2));
        }
    }
    return image;
}

// Block letters in every box of the page, with the blank column and row between them.
inline tavrel letters_picture() {
    tavrel image = full_image();
    uint8_t character = 'A';
    for (int row = 0; row + 9 <= max_side; row += 10) {
        for (int column = 0; column + 7 <= max_side; column += 8) {
            draw_block_letter(image, character, static_cast<int16_t>(column),
                              static_cast<int16_t>(row));
            character = character == 'Z' ? 'A' : static_cast<uint8_t>(character + 1);
        }
    }
    return image;
}

}  // namespace tg
