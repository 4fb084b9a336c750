// The summing pass of the scanner import: the file's rows read in file order, a block of rows
// at a time into one buffer, and their pixels added into the dots.
#pragma once

#include "image/tavrel.h"
#include "import/scanner.h"
#include "platform/file_system.h"

namespace tg {

// Adds every pixel of every row, read as read_row reads it, to the dot that the image's
// viewport puts it on, exactly as add_source_dot would add it one pixel at a time; each
// pixel value p counts as (p + 1) / 2 when halve is set. Everything the pass needs is
// allocated before the first row.
void sum_scanner_pixels(const scanner& file, input_file& opened, tavrel& image, bool halve);

}  // namespace tg
