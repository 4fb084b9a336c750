// A braille file of either kind, told apart by its content: a PEF document starts, after an
// optional byte-order mark and white space, with "<?xml" or "<pef"; anything else is BRF.
#pragma once

#include <string>

#include "base/message_sink.h"
#include "image/tavrel.h"
#include "platform/file_system.h"

namespace tg {

enum class braille_file_kind { brf, pef };

// The kind of a stream opened as raw bytes, read from its start; the stream is left at its
// start again.
braille_file_kind braille_kind_of(input_file& in);
// Reads a stream opened as raw bytes, of either kind, into the image; a refused file leaves the
// image as it was (false).
bool read_braille_file(tavrel& image, input_file& in, const message_sink& say);

enum class braille_reading { not_found, refused, read };

// Opens the named file and reads it into the image. A file that does not open says why, when it
// is there but cannot be read, and then "File not found.".
braille_reading read_braille_file(tavrel& image, file_system& files, const std::string& name,
                                  const message_sink& say);

}  // namespace tg
