// Braille-ready files: North American Braille ASCII, one character per cell (the 64 characters
// from 0x20 to 0x5F, letters as capitals), lines ended by CR LF, pages by a form feed.
#pragma once

#include <string>

#include "base/outcome.h"
#include "files/braille_page.h"
#include "image/tavrel.h"
#include "platform/file_system.h"

namespace tg {

// The lines that printing sends (the same bands, the same empty lines above, the same cut at
// the right) in braille ASCII, each ended by CR LF, then one form feed; then the pages of the
// image's key, each ended by a form feed. Runs scan_margins.
std::string brf_bytes(tavrel& image);
// Writes the file whole or not at all (raw bytes), saying how it went.
save_result write_brf(file_system& files, tavrel& image, const std::string& name);
// The first page of a BRF stream opened as raw bytes. Lower-case characters are the cells of
// their capitals, CR is dropped, LF ends a line, the first form feed the page; every other
// byte is a blank cell.
braille_page read_brf_page(input_file& in);
// Reads a BRF stream into the image; a page without any cell is refused and the image left as
// it was (a failure).
outcome read_brf(tavrel& image, input_file& in);

}  // namespace tg
