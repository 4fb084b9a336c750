// A braille file of either kind, told apart by its content: a PEF document starts, after an
// optional byte-order mark and white space, with "<?xml" or "<pef"; anything else is BRF.
#pragma once

#include <string>

#include "base/outcome.h"
#include "image/tavrel.h"
#include "platform/file_system.h"

namespace tg {

enum class braille_file_kind { brf, pef };

// The kind of a stream opened as raw bytes, read from its start; the stream is left at its
// start again.
braille_file_kind braille_kind_of(input_file& in);
// Reads a stream opened as raw bytes, of either kind, into the image; a refused file leaves the
// image as it was (a failure).
outcome read_braille_file(tavrel& image, input_file& in);

}  // namespace tg
