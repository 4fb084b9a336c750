// The picture formats of the picture items, one table entry each: the name the items list, the
// signature the first bytes show, the extensions, and the opener of its decoder (one file a
// library). A format whose library was missing at build time still opens, to say so. Adding a
// picture format is adding its entry.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "image/page_size.h"
#include "import/picture_decoder.h"
#include "platform/child_process.h"
#include "platform/file_system.h"

namespace tg {

// How a helper program is run for a page that another program draws.
using child_runner = std::function<child_result(const child_request&)>;

// What an opener is given: the file opened raw at its start, and for the formats drawn by a
// helper program the name it reads, the way to run it and the page it draws for.
struct picture_source {
    std::unique_ptr<input_file> file;
    const std::string& name;
    const child_runner& run_child;
    page_size page;
};

// Each opener reads what the page question and the size need; null, with the reason said in
// failure, when the file cannot be read as that format.
using picture_opener = std::unique_ptr<picture_decoder> (*)(picture_source& source,
                                                            std::string& failure);
std::unique_ptr<picture_decoder> open_png(picture_source& source, std::string& failure);
std::unique_ptr<picture_decoder> open_jpeg(picture_source& source, std::string& failure);
std::unique_ptr<picture_decoder> open_gif(picture_source& source, std::string& failure);
std::unique_ptr<picture_decoder> open_webp(picture_source& source, std::string& failure);
std::unique_ptr<picture_decoder> open_tiff(picture_source& source, std::string& failure);
std::unique_ptr<picture_decoder> open_pdf(picture_source& source, std::string& failure);
std::unique_ptr<picture_decoder> open_svg(picture_source& source, std::string& failure);

// A PNG held in memory (a page that a helper program drew).
std::unique_ptr<picture_decoder> open_png_bytes(std::string bytes, std::string& failure);

// Where the bytes of a signature stand among the first bytes of the file.
enum class signature_place {
    // At the start; a '?' stands for any byte.
    start,
    // Anywhere in the first bytes.
    anywhere,
    // In the first element, which is the first thing but for blanks and a UTF-8 mark.
    first_element,
};

struct picture_signature {
    std::string_view bytes;
    signature_place place = signature_place::start;
};

struct picture_format {
    // As the picture items list it.
    std::string_view name;
    // Any one of these names the format.
    std::array<picture_signature, 4> signatures;
    // Lower case, without the dot; the first is the usual one.
    std::array<std::string_view, 3> extensions;
    picture_opener open;
};

// In the order the items list them and the first bytes are tried.
inline constexpr std::array<picture_format, 7> picture_formats{{
    {"PNG", {{{"\x89PNG\r\n\x1a\n"}}}, {"png"}, open_png},
    {"JPEG", {{{"\xFF\xD8\xFF"}}}, {"jpg", "jpeg"}, open_jpeg},
    {"GIF", {{{"GIF87a"}, {"GIF89a"}}}, {"gif"}, open_gif},
    {"WebP", {{{"RIFF????WEBP"}}}, {"webp"}, open_webp},
    // Classic TIFF (42) and BigTIFF (43), in either byte order.
    {"TIFF",
     {{{{"II*\0", 4}}, {{"MM\0*", 4}}, {{"II+\0", 4}}, {{"MM\0+", 4}}}},
     {"tif", "tiff"},
     open_tiff},
    {"PDF", {{{"%PDF-", signature_place::anywhere}}}, {"pdf"}, open_pdf},
    {"SVG", {{{"<svg", signature_place::first_element}}}, {"svg", "svgz"}, open_svg},
}};

// Enough of the start of a file for every signature: an SVG's root element after its XML
// prologue among them.
constexpr std::size_t picture_signature_bytes = 4096;

// Whether the first bytes of a file show the signature.
bool shows_signature(std::string_view start, const picture_signature& signature);
// The format the first bytes name by its signature; null for none.
const picture_format* picture_format_of(std::string_view start);
// "PNG, JPEG, ... or SVG".
std::string picture_format_names();

// What stands before the i-th format's name where the names are listed: nothing, ", ", and
// " or " before the last.
constexpr std::string_view picture_format_joint(std::size_t i) {
    return i == 0 ? "" : i + 1 == picture_formats.size() ? " or " : ", ";
}

// Whether the text is before, the formats' names as picture_format_names lists them, then
// after: for lines written out in full where they must stay constants.
constexpr bool lists_picture_formats(std::string_view text, std::string_view before,
                                     std::string_view after) {
    if (!text.starts_with(before)) return false;
    text.remove_prefix(before.size());
    for (std::size_t i = 0; i < picture_formats.size(); ++i) {
        const std::string_view joint = picture_format_joint(i);
        if (!text.starts_with(joint)) return false;
        text.remove_prefix(joint.size());
        if (!text.starts_with(picture_formats[i].name)) return false;
        text.remove_prefix(picture_formats[i].name.size());
    }
    return text == after;
}

// Opens the named file as whichever format it holds, running a helper program through
// run_child for the formats that one draws.
std::unique_ptr<picture_decoder> open_picture(file_system& files, const child_runner& run_child,
                                              const std::string& name, page_size page,
                                              std::string& failure);

}  // namespace tg
