// Opening a picture file to import.
#pragma once

#include <memory>
#include <string>

#include "base/message_sink.h"
#include "platform/file_system.h"

namespace tg {

// Opens the file as raw bytes. When it cannot be opened, says why when the file is there but
// unreadable, then "cannot open file", and gives null.
std::unique_ptr<input_file> open_import_file(file_system& files, const std::string& name,
                                             const message_sink& say);

}  // namespace tg
