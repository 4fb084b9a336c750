// Sorvan DOT files: text in which each character is one dot ("." written, any character but a
// space read as a dot) and each line one dot row.
#pragma once

#include <string>

#include "image/page_size.h"
#include "image/tavrel.h"
#include "platform/file_system.h"

namespace tg {

// The image's dot lines, each ended by a line feed (which text mode writes as CR LF). Runs
// scan_margins. A blank image gives no line at all.
std::string dot_text(tavrel& image);
// Writes the file whole or not at all; false when it could not be created or written.
save_result write_dot(file_system& files, tavrel& image, const std::string& name);
// Reads a stream opened as text into an image of the page size; any text is taken,
// and what lies beyond the page is dropped.
void read_dot(tavrel& image, input_file& in, page_size page);

}  // namespace tg
