// Reading the picture of a command-line command: its kind from its content where the format
// has a signature, else from its extension, then the kind's own reader.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "embosser/printer.h"
#include "image/tavrel.h"
#include "import/input_formats.h"
#include "screen/dialogue.h"

namespace tg {

// Reads the file into the image, as the menus' Get and import items would with the
// whole-picture viewport, page being the 1-based page of a picture of several. The readers'
// lines go to the dialogue, whose lines so far are said. When the file cannot be read gives
// the sentence that says why, naming the file, and takes it out of said when a reader wrote it.
std::optional<std::string> read_picture(dialogue& ui, std::vector<std::string>& said, tavrel& image,
                                        const std::string& name, int page, const printer& setup);

}  // namespace tg
