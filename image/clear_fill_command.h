// The Clear or Fill menu's operations: initialize an image, or ask for a band of columns, of
// rows or both and clear or fill it.
#pragma once

#include <cstdint>

#include "image/tavrel.h"
#include "screen/dialogue.h"

namespace tg {

// Key "1" initializes; keys "2" to "7" clear or fill. Asks which image first.
void clear_fill_command(dialogue& ui, uint8_t key);
// Keys "2" to "7": asks the columns and rows that the key needs (1-based, inclusive), then
// sets the dots and reports.
void clear_area(dialogue& ui, uint8_t key, tavrel& image);

}  // namespace tg
