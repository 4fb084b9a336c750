// The message lines that give a file's trouble in plain words, for any message sink.
#pragma once

#include <string>

#include "base/message_sink.h"
#include "platform/file_system.h"

namespace tg {

// A file name (UTF-8, as the system has it) as the screen shows it: "?" for a character that
// the screen has no code for.
std::string shown_name(const std::string& name);

// After a file would not open for reading: when it exists but cannot be read, says
// "NAME cannot be read: CAUSE." (and nothing when there is no such file).
void say_if_unreadable(file_system& files, const std::string& name, const message_sink& say);

}  // namespace tg
