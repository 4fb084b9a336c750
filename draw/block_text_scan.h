// Finding block-letter text in a dot image by reading boxes back: the blank areas where text
// fits, the texts already there, and erasing every letter.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "image/tavrel.h"

namespace tg {

// A run of blank boxes on one row: its first column and its row (0-based, the top-left dot of
// the first box) and the number of boxes.
struct blank_text_area {
    uint8_t column;
    uint8_t row;
    uint8_t length;
};

// A run of recognised boxes on one row, from its first letter to its last one, with the blank
// boxes between them as spaces.
struct block_letter_text {
    uint8_t column;
    uint8_t row;
    uint8_t length;
    std::string characters;
};

// Row by row, the runs of blank boxes; a row that holds a letter is followed by the row one box
// lower, any other row by the next one.
std::vector<blank_text_area> find_blank_text_areas(const tavrel& image);

// The run of blank boxes from the one whose top-left dot is (column, row) on, as far as they go
// on that row; a length of 0 when that box is not blank or does not fit.
blank_text_area blank_boxes_from(const tavrel& image, uint8_t column, uint8_t row);

// At most one text per row: it ends at the first box that is neither a letter nor blank.
std::vector<block_letter_text> find_block_letter_texts(const tavrel& image);

// Erases every box that reads as a letter, moving on one box after each; returns how many.
int destroy_block_letters(tavrel& image);

// Draws the characters one box apart from (column, row) on, at most length of them.
void write_block_text(tavrel& image, uint8_t column, uint8_t row, uint8_t length,
                      std::string_view text);

}  // namespace tg
