// The Report Panel lines that give a file's trouble in plain words.
#pragma once

#include <memory>
#include <string>

#include "base/file_messages.h"
#include "screen/dialogue.h"

namespace tg {

// Refuses a typed file name that holds a control character: "A file name cannot hold control
// characters." and then the skip line given; true when it was refused.
bool refused_file_name(dialogue& ui, const std::string& name, const char* skip_line);

// After a file would not open for reading: when it exists but cannot be read, says
// "NAME cannot be read: CAUSE." (and nothing when there is no such file).
void say_if_unreadable(dialogue& ui, const std::string& name);
// Opens the file for reading; when it does not open, says why (as above) and then "File not
// found.", and gives null.
std::unique_ptr<input_file> open_or_say_why(dialogue& ui, const std::string& name, file_mode mode);

}  // namespace tg
