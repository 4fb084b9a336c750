// A drawing of the embossed page for a sighted helper: every raised dot a filled circle, at
// the true size and spacing of the embosser's graphics mode, written as SVG text.
#pragma once

#include <cstdint>
#include <string>

#include "image/tavrel.h"

namespace tg {

// The cells that printing sends (the same bands and the same cut at the right), each at its
// place on a page of width / 2 cells by height / 3 lines, both rounded up. Sizes are in
// millimetres. The pitch is the setup's, in hundredths of a millimetre: every dot on an even
// grid that far apart each way, the page 2 pitches a cell and 3 a line, dots 1.5 across (at
// most 0.6 of the pitch). A pitch of 0 is braille text spacing: dots 1.5 across and 2.34 apart
// within a cell, cells 6.2 apart, lines 10.16 apart. Runs scan_margins.
std::string svg_proof(tavrel& image, uint16_t pitch);

}  // namespace tg
