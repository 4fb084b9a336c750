// Reading the picture of a command-line command: its kind as import/input_formats.h's table
// knows it, then the kind's own reader, whose lines come back as a value.
#pragma once

#include <optional>
#include <string>

#include "base/outcome.h"
#include "embosser/printer.h"
#include "image/tavrel.h"
#include "import/input_formats.h"
#include "platform/platform.h"
#include "tactile/chart.h"
#include "tactile/print_reading.h"

namespace tg {

// Reads the file into the image, as the menus' Get and import items would with the
// whole-picture viewport, page being the 1-based page of a picture of several; as a tactile
// drawing when tactile, which only a picture file can be, its printed words read and used as
// text says (none: not read); a table of numbers is drawn as the chart asked for. Gives the
// readers' lines; when the file cannot be read, the failure is the sentence that says why,
// naming the file.
outcome read_picture(platform& io, tavrel& image, const std::string& name, int page, bool tactile,
                     std::optional<print_use> text, const printer& setup,
                     const chart_request& chart);

}  // namespace tg
