// The image question of the commands that draw raised dots, which work on black and white only.
#pragma once

#include <string_view>

#include "image/tavrel.h"
#include "screen/dialogue.h"

namespace tg {

// The image the user names; a gray-scale one is refused with the line given and counts as none.
tavrel* ask_black_and_white_image(dialogue& ui, std::string_view refusal);

}  // namespace tg
