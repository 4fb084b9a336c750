// The kinds of picture file and their readers, for the command line.
#include "app/command_line_input.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>

#include "base/file_messages.h"
#include "files/dot_file.h"
#include "files/tav_file.h"
#include "files/vbg_file.h"
#include "import/clipart.h"
#include "import/draw_clipart.h"
#include "import/draw_scanner.h"
#include "import/scanner.h"

namespace tg {
namespace {

struct signature {
    std::string_view bytes;
    picture_kind kind;
};

constexpr std::array<signature, 4> signatures{{
    {"TAV", picture_kind::tav},
    {"\xff"
     "WPC",
     picture_kind::wpg},
    {{"II*\0", 4}, picture_kind::tiff},
    {{"MM\0*", 4}, picture_kind::tiff},
}};

struct extension {
    std::string_view name;
    picture_kind kind;
};

constexpr std::array<extension, 6> extensions{{
    {"tav", picture_kind::tav},
    {"vbg", picture_kind::vbg},
    {"dot", picture_kind::dot},
    {"wpg", picture_kind::wpg},
    {"tif", picture_kind::tiff},
    {"tiff", picture_kind::tiff},
}};

std::string ended(std::string line) {
    if (!line.empty() && line.back() != '.') line += '.';
    return line;
}

// The reader's last line, which says why it gave up.
std::string last_line(std::vector<std::string>& said, std::size_t before,
                      const std::string& otherwise) {
    // A description that read well but holds nothing usable ends on its success line.
    if (said.size() <= before || said.back().starts_with("Found the description")) {
        return otherwise;
    }
    // The line becomes the error itself, so it is not passed on a second time.
    std::string line = ended(said.back());
    said.pop_back();
    return line;
}

}  // namespace

std::string lower_extension(const std::string& name) {
    const std::size_t slash = name.find_last_of('/');
    const std::size_t dot = name.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
    std::string found = name.substr(dot + 1);
    std::transform(found.begin(), found.end(), found.begin(), [](char c) {
        return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    });
    return found;
}

picture_kind picture_kind_of(input_file& in, const std::string& name) {
    std::array<uint8_t, 4> start{};
    const std::size_t got = in.read(start.data(), start.size());
    const std::string_view head(reinterpret_cast<const char*>(start.data()), got);
    for (const signature& known : signatures) {
        if (head.substr(0, known.bytes.size()) == known.bytes) return known.kind;
    }
    const std::string found = lower_extension(name);
    for (const extension& known : extensions) {
        if (found == known.name) return known.kind;
    }
    return picture_kind::unknown;
}

std::optional<std::string> read_picture(dialogue& ui, std::vector<std::string>& said, tavrel& image,
                                        const std::string& name, const printer& setup) {
    std::unique_ptr<input_file> in = ui.io.files().open_read(name, file_mode::raw);
    if (!in) {
        // A file that is there but cannot be read says why; the rest are not found.
        const std::size_t before = said.size();
        say_if_unreadable(ui.io.files(), name, ui.sink());
        return last_line(said, before, "File not found.");
    }
    const picture_kind kind = picture_kind_of(*in, name);
    in.reset();
    // Every picture starts as a fresh image does: the page size, no dots.
    size_to_page(image, setup);
    clear_dots(image);
    const std::size_t before = said.size();
    switch (kind) {
        case picture_kind::tav: {
            // A refused file leaves the image as it was: 0 wide marks the refusal.
            image.width = 0;
            in = ui.io.files().open_read(name, file_mode::raw);
            if (!in) return "File not found.";
            read_tav(image, *in, [&ui](const std::string& line) { ui.say(line); });
            if (image.width == 0)
                return last_line(said, before, "This is not a Tavrel image file.");
            return std::nullopt;
        }
        case picture_kind::vbg:
        case picture_kind::dot:
            // Braille text files are DOS text.
            in = ui.io.files().open_read(name, file_mode::text);
            if (!in) return "File not found.";
            if (kind == picture_kind::vbg) {
                read_vbg(image, *in, setup);
            } else {
                read_dot(image, *in, setup);
            }
            return std::nullopt;
        case picture_kind::wpg: {
            clipart file(ui.io.files(), name, ui.sink());
            if (file.records.empty()) return last_line(said, before, "It holds nothing to draw.");
            draw_clipart_whole(ui, file, image, setup);
            return std::nullopt;
        }
        case picture_kind::tiff: {
            const scanner file(ui.io.files(), name, ui.sink());
            if (file.image_width == 0 || !draw_scanner_whole(ui, file, image, setup)) {
                return last_line(said, before, "It holds no picture to draw.");
            }
            return std::nullopt;
        }
        case picture_kind::unknown:
            break;
    }
    return "This is not a kind of file that Tavrel Graphics reads.";
}

}  // namespace tg
