// The lines that give a file's trouble in plain words, for the panel and the command line.
#pragma once

#include <optional>
#include <string>

#include "base/outcome.h"
#include "platform/file_system.h"

namespace tg {

// A file name (UTF-8, as the system has it) as the screen shows it: "?" for a character that
// the screen has no code for.
std::string shown_name(const std::string& name);

// How a line writes a name: as the screen shows it (the Report Panel), or as it was given (the
// standard error, which takes UTF-8).
enum class name_form { shown, given };
std::string name_in(name_form form, const std::string& name);

// After a file would not open for reading: "NAME cannot be read: CAUSE." when it exists but
// cannot be read, and none when there is no such file.
std::optional<std::string> unreadable_line(file_system& files, const std::string& name);

// What saving a file did: the line said when it was saved (progress), or the failure "Could not
// save the WHAT in NAME: CAUSE.", the name as it is to be shown.
outcome save_outcome(const save_result& result, const char* saved_line, const char* what,
                     const std::string& name);

// What saving an image did: "File output complete.", or "Could not save the image in NAME:
// CAUSE.".
outcome image_save_outcome(const std::string& name, const save_result& result);

}  // namespace tg
