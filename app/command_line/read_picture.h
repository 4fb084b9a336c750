// Reading the picture of a command-line command: its kind from its content where the format
// has a signature, else from its extension, then the kind's own reader.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "embosser/printer.h"
#include "image/tavrel.h"
#include "screen/dialogue.h"

namespace tg {

// TIFF is the scanner item's; picture is every format of the picture item (and a TIFF page
// after the first).
enum class picture_kind { tav, vbg, dot, brf, pef, wpg, tiff, picture, unknown };

// The kind of a file opened as raw bytes, left at its start again.
picture_kind picture_kind_of(input_file& in, const std::string& name);
// The name's extension in lower case, without its dot; empty when it has none.
std::string lower_extension(const std::string& name);

// Reads the file into the image, as the menus' Get and import items would with the
// whole-picture viewport, page being the 1-based page of a picture of several. The readers'
// lines go to the dialogue, whose lines so far are said. When the file cannot be read gives
// the sentence that says why, naming the file, and takes it out of said when a reader wrote it.
std::optional<std::string> read_picture(dialogue& ui, std::vector<std::string>& said, tavrel& image,
                                        const std::string& name, int page, const printer& setup);

}  // namespace tg
