// The kinds of file that the command line reads, each of them by its reader: the program's own
// formats, the clip art, and the picture item's formats from their table. A TIFF is one of the
// pictures, whose reading raises the ink; the scanner item's raw sums would raise white paper.
// A file's kind is known by its content where the format has a signature, else by its
// extension, so that a damaged file gets its own reader's refusal.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/file_system.h"

namespace tg {

// picture is every format of the picture item, TIFF among them.
enum class picture_kind { tav, vbg, dot, brf, pef, wpg, table, picture, unknown };

struct input_format {
    picture_kind kind;
    std::string_view name;
    // Bytes at the start that name the kind; none for the formats without one (PEF is known by
    // its content after the pictures, since an SVG may start like it).
    std::array<std::string_view, 2> signatures;
    // Lower case, without the dot.
    std::array<std::string_view, 2> extensions;
};

// Looked for before the picture formats, and their extensions before the pictures' own.
inline constexpr std::array<input_format, 7> input_formats{{
    {picture_kind::tav, "TAV", {"TAV"}, {"tav"}},
    {picture_kind::vbg, "VBG", {}, {"vbg"}},
    {picture_kind::dot, "DOT", {}, {"dot"}},
    {picture_kind::brf, "BRF", {}, {"brf"}},
    {picture_kind::pef, "PEF", {}, {"pef"}},
    {picture_kind::wpg,
     "WPG",
     {"\xff"
      "WPC"},
     {"wpg"}},
    // A table of numbers, drawn as a chart.
    {picture_kind::table, "CSV", {}, {"csv"}},
}};

// The kind of a file opened as raw bytes, left at its start again.
picture_kind picture_kind_of(input_file& in, const std::string& name);
// The name's extension in lower case, without its dot; empty when it has none.
std::string lower_extension(const std::string& name);
// "TAV VBG ... SVG": every kind's name once, for --help.
std::string input_format_names();

}  // namespace tg
