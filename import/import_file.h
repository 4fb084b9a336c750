// Opening a picture file to import.
#pragma once

#include <memory>
#include <string>

#include "base/outcome.h"
#include "platform/file_system.h"

namespace tg {

// Opens the file as raw bytes. When it cannot be opened, the reading fails with "cannot open
// file" after a remark that says why when the file is there but unreadable, and gives null.
std::unique_ptr<input_file> open_import_file(file_system& files, const std::string& name,
                                             outcome& reading);

}  // namespace tg
