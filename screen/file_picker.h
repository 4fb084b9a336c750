// The file-name picker: a name to read may be a wildcard pattern, which is expanded into the
// matching files for the user to step through and choose from on the prompt line.
#pragma once

#include <string>
#include <string_view>

#include "screen/dialogue.h"

namespace tg {

// Leaves the name as it is when it gives no file, holds no "?" or "*", or matches nothing;
// otherwise replaces it with the chosen path, or with an empty name when the user leaves the
// list. Chosen paths keep the pattern's directory part as typed.
void pick_file_name(dialogue& ui, std::string& name);

// The name of a file to read, asked for with the prompt and put through the picker. Empty,
// after the skip line, when none was given, when the user left the list, and when the name held
// a control character (refused first).
std::string ask_name_to_read(dialogue& ui, std::string_view prompt, const char* skip_line);

}  // namespace tg
