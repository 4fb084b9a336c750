// The file-name picker: a name to read may be a wildcard pattern, which is expanded into the
// matching files for the user to step through and choose from on the prompt line.
#pragma once

#include <string>

#include "screen/dialogue.h"

namespace tg {

// Leaves the name as it is when it gives no file, holds no "?" or "*", or matches nothing;
// otherwise replaces it with the chosen path, or with an empty name when the user leaves the
// list. Chosen paths keep the pattern's directory part as typed.
void pick_file_name(dialogue& ui, std::string& name);

}  // namespace tg
