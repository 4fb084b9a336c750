// Item 4 of the pictures menu: the check for what fingers cannot read, and the removal of the
// stray dots and specks it found.
#pragma once

#include "screen/dialogue.h"

namespace tg {

void touch_check_command(dialogue& ui);

}  // namespace tg
