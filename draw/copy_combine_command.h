// The dialogues of the Copy or combine menu: they ask for the slot letters, confirm a
// combination and report the outcome.
#pragma once

#include "screen/dialogue.h"

namespace tg {

enum class combine_operation { logical_addition, addition, subtraction, mask };

void copy_image_command(dialogue& ui);
void exchange_images_command(dialogue& ui);
// Image #1 = image #2 combined with image #3, after the user confirms the three letters.
void combine_images_command(dialogue& ui, combine_operation operation);

}  // namespace tg
