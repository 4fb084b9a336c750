// The viewport questions of an import: the whole picture, or a magnification and a corner.
#pragma once

#include <cstdint>

#include "image/tavrel.h"
#include "screen/dialogue.h"

namespace tg {

// Asks on an image whose viewport shows the whole picture; returns the scale in effect at the
// end, which is also the image's scale.
uint16_t choose_viewport(dialogue& ui, tavrel& image);
// Says so when the whole picture needs a scale above 255 and so cannot be shown whole.
void report_scale_limit(dialogue& ui, uint16_t whole_scale);

}  // namespace tg
