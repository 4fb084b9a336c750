// The program's own image file: "TAV", the version, the image size, then one byte per dot of
// the smallest block that holds every non-zero dot, with the block's size and position.
#pragma once

#include <cstdint>
#include <string>

#include "base/outcome.h"
#include "image/tavrel.h"
#include "platform/file_system.h"

namespace tg {

// Format version 1.0, stored times ten.
constexpr uint8_t tav_version = 10;
constexpr std::size_t tav_header_size = 10;

// Runs scan_margins and gives the file's bytes: the header, then the low 8 bits of each dot of
// the content box, row by row.
std::string tav_bytes(tavrel& image);
// Writes the file whole or not at all; false when it could not be created or written.
save_result write_tav(file_system& files, tavrel& image, const std::string& name);
// Reads a TAV file from a stream opened as raw bytes. A file that is not a TAV file, or whose
// width or height lies outside 1 to 180, is refused (a failure) and the image is left as it was;
// a different version and a short file are remarks.
outcome read_tav(tavrel& image, input_file& in);

}  // namespace tg
