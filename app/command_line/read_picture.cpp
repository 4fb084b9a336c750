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
#include "import/number_table.h"
#include "import/picture_dots.h"
#include "import/picture_formats.h"
#include "screen/report_lines.h"
#include "tactile/tactile_picture.h"

namespace tg {
namespace {

std::string ended(std::string line) {
    if (!line.empty() && line.back() != '.') line += '.';
    return line;
}

// The reader's lines, its failure made the sentence that says why the file cannot be read.
outcome about_file(const std::string& name, const outcome& read) {
    outcome said;
    for (const outcome_line& line : read.lines) {
        if (line.role == line_role::failure) {
            said.fail(name + ": " + ended(line.text));
        } else {
            said.lines.push_back(line);
        }
    }
    return said;
}

// The file cannot be read, for the sentence's reason.
outcome refused(std::string sentence) {
    outcome read;
    read.fail(std::move(sentence));
    return read;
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
outcome read_any_picture(platform& io, tavrel& image, const std::string& name, int page,
                         bool tactile, std::optional<print_use> text, const printer& setup) {
    std::string failure;
    const child_runner run_child = [&io](const child_request& request) {
        return io.run_child(request);
    };
    std::unique_ptr<picture_decoder> decoder =
        open_picture(io.files(), run_child, name, setup.page, failure);
    if (!decoder) return refused(picture_refusal(name, failure));
    if (page > decoder->page_count()) {
        return refused(no_such_page(name, decoder->page_count(), page));
    }
    if (!decoder->open_page(page - 1)) return refused(picture_refusal(name, decoder->failure));
    const picture_size size = decoder->size();
    if (!picture_size_allowed(size)) {
        return refused(picture_refusal(name, picture_size_refusal(size)));
    }
    outcome read;
    if (tactile && text) {
        const page_opener reopen = [&](std::string& reason) {
            std::unique_ptr<picture_decoder> again =
                open_picture(io.files(), run_child, name, setup.page, reason);
            if (again && !again->open_page(page - 1)) {
                reason = again->failure;
                again.reset();
            }
            return again;
        };
        const print_drawing drawing = draw_with_print(*decoder, reopen, setup, *text, image);
        if (drawing.found.reading.outcome == text_reading_outcome::no_language_data) {
            read.remark(format_text(no_language_data_line, drawing.found.reading.language.c_str()));
        }
        if (!drawing.drawn.read) return refused(picture_refusal(name, drawing.failure));
        if (!drawing.drawn.summary) return refused(name + ": " + no_memory_for_drawing);
        read.remark(drawn_line(*drawing.drawn.summary));
        if (drawing.placing && !drawing.placing->table_loads) {
            read.fail(format_text("%s: No braille table can be made of %s.", name.c_str(),
                                  setup.braille_table.c_str()));
        }
        return read;
    }
    if (tactile) {
        const tactile_picture_result drawn = draw_tactile_picture(*decoder, setup.page, {}, image);
        if (!drawn.read) return refused(picture_refusal(name, decoder->failure));
        if (!drawn.summary) return refused(name + ": " + no_memory_for_drawing);
        read.remark(drawn_line(*drawn.summary));
        return read;
    }
    const whole_picture_result result = import_whole_picture(*decoder, setup.page, image);
    if (!result.read) return refused(picture_refusal(name, decoder->failure));
    if (result.enlarge > 1) {
        read.remark(
            format_text("The picture is enlarged %d times to fill the image.", result.enlarge));
    }
    if (result.levels == equalize_result::blank) read.remark(image_is_blank);
    return read;
}

}  // namespace

outcome read_picture(platform& io, tavrel& image, const std::string& name, int page, bool tactile,
                     std::optional<print_use> text, const printer& setup,
                     const chart_request& chart) {
    file_system& files = io.files();
    std::unique_ptr<input_file> in = files.open_read(name, file_mode::raw);
    if (!in) {
        // A file that is there but cannot be read says why; the rest are not found.
        return refused(unreadable_line(files, name).value_or(name + ": File not found."));
    }
    const picture_kind kind = picture_kind_of(*in, name);
    if (kind != picture_kind::picture && tactile) {
        return refused(name + ": --tactile needs a picture file.");
    }
    if (kind != picture_kind::picture && page > 1) return refused(no_such_page(name, 1, page));
    // Every picture starts as a fresh image does: the page size, no dots.
    size_to_page(image, setup.page);
    clear_dots(image);
    switch (kind) {
        case picture_kind::tav:
            return about_file(name, read_tav(image, *in));
        case picture_kind::vbg:
        case picture_kind::dot:
            // Braille text files are DOS text.
            in = files.open_read(name, file_mode::text);
            if (!in) return refused(name + ": File not found.");
            if (kind == picture_kind::vbg) {
                read_vbg(image, *in, setup.page);
            } else {
                read_dot(image, *in, setup.page);
            }
            return {};
        case picture_kind::brf:
        case picture_kind::pef:
            return about_file(name, read_braille_file(image, *in));
        case picture_kind::wpg: {
            in.reset();
            clipart file(files, name);
            outcome read = about_file(name, file.reading);
            // A description that read well may still hold nothing to keep.
            if (!read.failed() && file.records.empty()) {
                read.fail(name + ": It holds nothing to draw.");
            }
            if (!read.failed()) read.add(draw_clipart_whole(file, image, setup.page));
            return read;
        }
        case picture_kind::table: {
            in.reset();
            const table_reading reading = read_number_table(files, name);
            if (!reading.table) return about_file(name, reading.said);
            const chart_outcome drawn = draw_chart(image, *reading.table, chart);
            outcome read;
            if (drawn.dots_7_8_dropped) read.remark(dots_7_8_left_out);
            if (!drawn.drawn) read.fail(name + ": " + drawn.refusal);
            return read;
        }
        case picture_kind::picture:
            in.reset();
            return read_any_picture(io, image, name, page, tactile, text, setup);
        case picture_kind::unknown:
            break;
    }
    return refused(name + ": This is not a kind of file that Tavrel Graphics reads.");
}

}  // namespace tg
