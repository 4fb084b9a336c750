// The Get item of braille files: a BRF or PEF file named by the user, read into an image.
#pragma once

#include "screen/dialogue.h"

namespace tg {

// Asks for the file's name (wildcards go through the picker) and the image, then reads the file
// into it; the file's content tells its kind.
void get_braille_file(dialogue& ui);

}  // namespace tg
