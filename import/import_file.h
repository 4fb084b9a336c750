// Opening a picture file to import, and the little-endian numbers both readers assemble.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/file_system.h"
#include "screen/dialogue.h"

namespace tg {

// Opens the file as raw bytes; when it cannot be opened, says "cannot open file" and gives null.
std::unique_ptr<input_file> open_import_file(dialogue& ui, const std::string& name);

// Two bytes, low byte first.
inline uint16_t little16(const uint8_t* bytes) {
    return static_cast<uint16_t>(bytes[0] | bytes[1] << 8);
}

}  // namespace tg
