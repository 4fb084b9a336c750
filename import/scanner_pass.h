// The summing pass of the scanner import: the file's rows read in file order, a block of rows
// at a time into one buffer, and their pixels added into the dots.
#pragma once

#include "image/tavrel.h"
#include "import/scanner.h"
#include "import/tiff_rows.h"
#include "platform/file_system.h"

namespace tg {

// Adds every pixel of every row to the dot that the image's viewport puts it on, exactly as
// add_source_dot would add it one pixel at a time; each pixel value p counts as (p + 1) / 2
// when halve is set. Rows follow one another in the file; the reading moves to a strip's offset
// at the first row of each strip, and to the one offset before row 0 when there are not several
// strips (or their rows per strip is 0, which counts as one strip of all rows). A strip whose
// offset is not listed, or lies past the end of the file, gives nothing; bytes missing at the
// end of the file read as 0, and a row of which no byte is there adds nothing. Packed samples
// are unpacked with the most significant bits first. Everything the pass needs is
// allocated before the first row.
void sum_scanner_pixels(const scanner& file, input_file& opened, tavrel& image, bool halve);

// The same sums over the rows of a compressed file as libtiff decompressed them, at the rows'
// own bits a pixel: the dots an uncompressed twin of the file would give.
void sum_decompressed_pixels(const scanner& file, decompressed_rows& rows, tavrel& image,
                             bool halve);

}  // namespace tg
