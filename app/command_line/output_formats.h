// The formats convert writes, one entry each: the extension that names it, its writer, and
// what --help and the error for an unknown extension say of it. Adding an output format is
// adding its entry.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "embosser/printer.h"
#include "image/tavrel.h"
#include "platform/file_system.h"

namespace tg {

struct output_format {
    // Lower case, without its dot.
    std::string_view extension;
    // Said after it in --help, in brackets; empty for nothing.
    std::string_view note;
    // True when it keeps gray dots; the others need a black and white picture.
    bool keeps_gray = false;
    // The setup gives the proof its dot pitch.
    save_result (*write)(file_system& files, tavrel& image, const std::string& name,
                         const printer& setup);
};

// In the order --help lists them.
std::span<const output_format> output_formats();
// The format the name's extension names; null for none.
const output_format* output_format_of(const std::string& name);

// ".tav .vbg ... .svg (a page proof)", for --help.
std::string output_formats_usage();
// ".tav, .vbg, ... or .svg", for the error of a name that names none.
std::string output_extensions_listed();

}  // namespace tg
