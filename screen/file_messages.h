// The Report Panel lines that give a file's trouble in plain words.
#pragma once

#include <string>

#include "screen/dialogue.h"

namespace tg {

// After a file would not open for reading: when it exists but cannot be read, says
// "NAME cannot be read: CAUSE." (and nothing when there is no such file).
void say_if_unreadable(dialogue& ui, const std::string& name);

}  // namespace tg
