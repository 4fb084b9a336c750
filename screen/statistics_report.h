// The Statistics menu's image items and its unlisted free-memory item.
#pragma once

#include "image/tavrel.h"
#include "screen/dialogue.h"

namespace tg {

// Writes the statistics lines of the image; brings its margins up to date.
void report_image_statistics(dialogue& ui, tavrel& image);
// "Core left is %lu." with the memory still available to the program.
void report_free_memory(dialogue& ui);

}  // namespace tg
