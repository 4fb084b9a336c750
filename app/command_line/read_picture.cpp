// The reader of each kind of picture file, for the command line.
#include "app/command_line/read_picture.h"

#include <cctype>
#include <memory>

#include "base/file_messages.h"
#include "base/format_text.h"
#include "files/braille_file.h"
#include "files/dot_file.h"
#include "files/tav_file.h"
#include "files/vbg_file.h"
#include "import/clipart.h"
#include "import/draw_clipart.h"
#include "import/picture_dots.h"
#include "import/picture_formats.h"
#include "screen/report_lines.h"

namespace tg {
namespace {

std::string ended(std::string line) {
    if (!line.empty() && line.back() != '.') line += '.';
    return line;
}

// The reader's last line, which says why it gave up, as a remark on the file.
std::string reader_refusal(std::vector<std::string>& said, std::size_t before,
                           const std::string& name, const std::string& otherwise) {
    // A description that read well but holds nothing usable ends on its success line.
    if (said.size() <= before || said.back().starts_with("Found the description")) {
        return name + ": " + otherwise;
    }
    // The line becomes the error itself, so it is not passed on a second time.
    std::string line = ended(said.back());
    said.pop_back();
    return name + ": " + line;
}

// The reader's remarks join what was said; its failure, as a remark on the file, is the
// sentence that says why the picture cannot be read.
std::optional<std::string> reader_outcome(std::vector<std::string>& said, const std::string& name,
                                          const outcome& read) {
    const std::vector<std::string> remarks = read.texts(line_role::remark);
    said.insert(said.end(), remarks.begin(), remarks.end());
    if (const auto failure = read.failure()) return name + ": " + ended(*failure);
    return std::nullopt;
}

// The picture item's refusal in one line: "Cannot read the picture in NAME: the reason."
std::string picture_refusal(const std::string& name, std::string reason) {
    if (reason.empty()) reason = "The picture is damaged.";
    // "It is not ..." reads on after the colon; a reason that starts with a name keeps it.
    if (reason.size() > 1 && std::islower(static_cast<unsigned char>(reason[1]))) {
        reason[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(reason[0])));
    }
    return format_text("Cannot read the picture in %s: %s", name.c_str(), ended(reason).c_str());
}

std::string no_such_page(const std::string& name, int pages, int page) {
    return format_text("%s holds %d page%s: there is no page %d.", name.c_str(), pages,
                       pages == 1 ? "" : "s", page);
}

// A picture of the picture item, its page onto the image as the whole picture.
std::optional<std::string> read_any_picture(dialogue& ui, tavrel& image, const std::string& name,
                                            int page, const printer& setup) {
    std::string failure;
    const page_dots dots{setup.page_width, setup.page_height};
    const child_runner run_child = [&ui](const child_request& request) {
        return ui.io.run_child(request);
    };
    std::unique_ptr<picture_decoder> decoder =
        open_picture(ui.io.files(), run_child, name, dots, failure);
    if (!decoder) return picture_refusal(name, failure);
    if (page > decoder->page_count()) return no_such_page(name, decoder->page_count(), page);
    if (!decoder->open_page(page - 1)) return picture_refusal(name, decoder->failure);
    const picture_size size = decoder->size();
    if (!picture_size_allowed(size)) return picture_refusal(name, picture_size_refusal(size));
    const whole_picture_result result = import_whole_picture(*decoder, setup, image);
    if (!result.read) return picture_refusal(name, decoder->failure);
    if (result.enlarge > 1) {
        ui.say(format_text("The picture is enlarged %d times to fill the image.", result.enlarge));
    }
    if (result.levels == equalize_result::blank) ui.say(image_is_blank);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> read_picture(dialogue& ui, std::vector<std::string>& said, tavrel& image,
                                        const std::string& name, int page, const printer& setup) {
    file_system& files = ui.io.files();
    std::unique_ptr<input_file> in = files.open_read(name, file_mode::raw);
    const std::size_t before = said.size();
    if (!in) {
        // A file that is there but cannot be read says why; the rest are not found.
        return unreadable_line(files, name).value_or(name + ": File not found.");
    }
    const picture_kind kind = picture_kind_of(*in, name);
    if (kind != picture_kind::picture && page > 1) return no_such_page(name, 1, page);
    // Every picture starts as a fresh image does: the page size, no dots.
    size_to_page(image, setup);
    clear_dots(image);
    switch (kind) {
        case picture_kind::tav:
            return reader_outcome(said, name, read_tav(image, *in));
        case picture_kind::vbg:
        case picture_kind::dot:
            // Braille text files are DOS text.
            in = files.open_read(name, file_mode::text);
            if (!in) return name + ": File not found.";
            if (kind == picture_kind::vbg) {
                read_vbg(image, *in, setup);
            } else {
                read_dot(image, *in, setup);
            }
            return std::nullopt;
        case picture_kind::brf:
        case picture_kind::pef:
            return reader_outcome(said, name, read_braille_file(image, *in));
        case picture_kind::wpg: {
            in.reset();
            clipart file(files, name, ui.sink());
            if (file.records.empty()) {
                return reader_refusal(said, before, name, "It holds nothing to draw.");
            }
            draw_clipart_whole(ui, file, image, setup);
            return std::nullopt;
        }
        case picture_kind::picture:
            in.reset();
            return read_any_picture(ui, image, name, page, setup);
        case picture_kind::unknown:
            break;
    }
    return name + ": This is not a kind of file that Tavrel Graphics reads.";
}

}  // namespace tg
