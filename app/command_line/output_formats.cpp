// The table of the formats convert writes.
#include "app/command_line/output_formats.h"

#include <array>

#include "app/command_line/read_picture.h"
#include "files/braille_view_text.h"
#include "files/brf_file.h"
#include "files/dot_file.h"
#include "files/pef_file.h"
#include "files/svg_proof.h"
#include "files/tav_file.h"
#include "files/vbg_file.h"

namespace tg {
namespace {

// A writer that does not depend on the setup.
template <save_result (*write)(file_system&, tavrel&, const std::string&)>
save_result any_setup(file_system& files, tavrel& image, const std::string& name, const printer&) {
    // Drops the setup, so that writers with three parameters fit the table's four-parameter
    // function pointer.
    return write(files, image, name);
}

save_result write_view_text(file_system& files, tavrel& image, const std::string& name) {
    return save_whole_file(files, name, file_mode::raw, braille_view_text(image));
}

// Has the table's full signature because it needs the setup's dot pitch, so its entry names it
// directly, without any_setup.
save_result write_svg_proof(file_system& files, tavrel& image, const std::string& name,
                            const printer& setup) {
    return save_whole_file(files, name, file_mode::raw, svg_proof(image, setup.dot_pitch));
}

// The order here is the order in --help and in the error for an unknown extension. Just the first
// entry keeps gray dots.
constexpr std::array<output_format, 7> formats{{
    {"tav", "", true, any_setup<write_tav>},
    {"vbg", "", false, any_setup<write_vbg>},
    {"dot", "", false, any_setup<write_dot>},
    {"brf", "", false, any_setup<write_brf>},
    {"pef", "", false, any_setup<write_pef>},
    {"txt", "as show", false, any_setup<write_view_text>},
    {"svg", "a page proof", false, write_svg_proof},
}};

}  // namespace

std::span<const output_format> output_formats() {
    return formats;
}

const output_format* output_format_of(const std::string& name) {
    // The comparison below is exact, so the table's extensions must be in the form lower_extension
    // gives: lower case and without the dot.
    const std::string extension = lower_extension(name);
    for (const output_format& format : formats) {
        if (extension == format.extension) return &format;
    }
    // Callers must test for null before using the format.
    return nullptr;
}

std::string output_formats_usage() {
    std::string text;
    for (const output_format& format : formats) {
        // Spaces go between entries, not before the first. A note follows its extension, as in
        // ".txt (as show) .svg (a page proof)".
        if (!text.empty()) text += ' ';
        text += '.';
        text += format.extension;
        if (!format.note.empty()) {
            text += " (";
            text += format.note;
            text += ')';
        }
    }
    return text;
}

std::string output_extensions_listed() {
    std::string text;
    for (std::size_t i = 0; i < formats.size(); ++i) {
        // With seven formats, index 6 is the last and gets " or ", indexes 1 to 5 get a comma, and
        // index 0 gets nothing.
        if (i > 0) text += i + 1 == formats.size() ? " or " : ", ";
        text += '.';
        text += formats[i].extension;
    }
    return text;
}

}  // namespace tg
