// The dialogues of the Change menu's whole-image items: each asks for the image and its
// choices, runs the transform and reports.
#pragma once

#include "screen/dialogue.h"

namespace tg {

void flip_command(dialogue& ui);
void shift_command(dialogue& ui);
void rotate_command(dialogue& ui);
// Black-and-white images only.
void resize_command(dialogue& ui);
void negative_command(dialogue& ui);

}  // namespace tg
