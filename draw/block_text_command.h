// The block-letter commands: Insert text into blank areas, Destroy every letter, Replace texts.
#pragma once

#include "image/tavrel.h"
#include "screen/dialogue.h"

namespace tg {

// The menu item: asks for a black-and-white image, then for Insert, Destroy or Replace.
void block_letter_command(dialogue& ui);

void insert_block_text(dialogue& ui, tavrel& image);
void destroy_block_text(dialogue& ui, tavrel& image);
void replace_block_text(dialogue& ui, tavrel& image);

}  // namespace tg
