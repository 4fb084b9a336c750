// A file's kind for the command line, from the table of the other readers and the pictures'.
#include "import/input_formats.h"

#include <algorithm>
#include <cctype>

#include "base/ascii_case.h"
#include "files/braille_file.h"
#include "import/picture_formats.h"

namespace tg {

// Settles a file's kind by the first test that matches: the signatures of both tables, the PEF
// check between them and the extensions, then the extensions in the same table order. The list of
// names is built from the same two tables.
std::string lower_extension(const std::string& name) {
    const std::size_t slash = name.find_last_of('/');
    const std::size_t dot = name.find_last_of('.');
    // A dot before the last slash belongs to a directory: "scans.d/page" has no extension.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
    return ascii_lower(name.substr(dot + 1));
}

picture_kind picture_kind_of(input_file& in, const std::string& name) {
    std::string start(picture_signature_bytes, '\0');
    // Cut to the bytes really read, so that a short file is not compared with its zero padding.
    start.resize(in.read(reinterpret_cast<uint8_t*>(start.data()), start.size()));
    in.seek(0);
    for (const input_format& format : input_formats) {
        for (std::string_view signature : format.signatures) {
            // Formats leave unused signature slots empty, and every text starts with an empty one.
            if (!signature.empty() && start.starts_with(signature)) return format.kind;
        }
    }
    // Before PEF: an SVG drawing may open with "<?xml" too.
    if (picture_format_of(start) != nullptr) return picture_kind::picture;
    if (braille_kind_of(in) == braille_file_kind::pef) return picture_kind::pef;
    const std::string found = lower_extension(name);
    // Must come before the loops: the unused extension slots are empty too, so a name without an
    // extension would match the first format, TAV.
    if (found.empty()) return picture_kind::unknown;
    for (const input_format& format : input_formats) {
        if (std::ranges::find(format.extensions, found) != format.extensions.end()) {
            return format.kind;
        }
    }
    for (const picture_format& format : picture_formats) {
        if (std::ranges::find(format.extensions, found) != format.extensions.end()) {
            return picture_kind::picture;
        }
    }
    return picture_kind::unknown;
}

std::string input_format_names() {
    std::string names;
    auto add = [&names](std::string_view name) {
        if (!names.empty()) names += ' ';
        names += name;
    };
    for (const input_format& format : input_formats) {
        // A name that stands in both tables is left to the pictures' loop, so it is listed once.
        const bool a_picture = std::ranges::any_of(
            picture_formats,
            [&](const picture_format& picture) { return picture.name == format.name; });
        if (!a_picture) add(format.name);
    }
    for (const picture_format& format : picture_formats) add(format.name);
    return names;
}

}  // namespace tg
