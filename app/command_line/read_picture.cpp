// The reader of each kind of picture file, for the command line.
#include "app/command_line/read_picture.h"

#include <memory>

#include "base/file_messages.h"
#include "base/format_text.h"
#include "draw/braille_label_text.h"
#include "files/braille_file.h"
#include "files/dot_file.h"
#include "files/tav_file.h"
#include "files/vbg_file.h"
#include "import/clipart.h"
#include "import/draw_clipart.h"
#include "import/number_table.h"
#include "import/picture_dots.h"
#include "import/picture_formats.h"
#include "import/picture_reading.h"
#include "screen/report_lines.h"
#include "tactile/tactile_reading.h"

namespace tg {
namespace {

std::string ended(std::string line) {
    if (!line.empty() && line.back() != '.') line += '.';
    return line;
}

// The reader's lines, its failure made the sentence that says why the file cannot be read: a
// failure whose cause is said apart names the file itself.
outcome about_file(const std::string& name, const outcome& read) {
    outcome said;
    for (const outcome_line& line : read.lines) {
        if (line.role != line_role::failure) {
            said.lines.push_back(line);
        } else if (line.cause.empty()) {
            said.fail(name + ": " + ended(line.text));
        } else {
            said.fail(line.sentence());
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

std::string no_such_page(const std::string& name, int pages, int page) {
    return format_text("%s holds %d page%s: there is no page %d.", name.c_str(), pages,
                       pages == 1 ? "" : "s", page);
}

// The picture's page read onto the image: the whole picture, or its tactile drawing with or
// without its print. A picture that cannot be read gives only why.
outcome read_picture_page(const picture_file& file, picture_decoder& picture, int page,
                          bool tactile, std::optional<print_use> text, const printer& setup,
                          tavrel& image) {
    tactile_reading drawn;
    if (tactile) {
        drawn = draw_picture_page(file, picture, page, setup, text, image);
    } else {
        drawn.said = import_picture_page(file, picture, image);
    }
    if (drawn.said.failed()) {
        outcome why;
        for (const outcome_line& line : drawn.said.lines) {
            if (line.role == line_role::failure) why.lines.push_back(line);
        }
        return why;
    }
    if (drawn.drawing.placing && !drawn.drawing.placing->table_loads) {
        // Named after its file, as a chart's or a label's table failure is.
        outcome_line failure = no_table_failure(setup.braille_table, setup.braille_table);
        failure.text = file.name + ": " + failure.text;
        drawn.said.lines.push_back(std::move(failure));
    }
    return drawn.said;
}

// A picture of the picture item: the file, its page, and the page read onto the image.
outcome read_any_picture(platform& io, tavrel& image, const std::string& name, int page,
                         bool tactile, std::optional<print_use> text, const printer& setup) {
    const picture_file file = picture_file_of(io, name, setup.page, name_form::given);
    picture_opening opened = open_picture_file(file);
    if (!opened.picture) return about_file(name, opened.said);
    if (page > opened.picture->page_count()) {
        return refused(no_such_page(name, opened.picture->page_count(), page));
    }
    outcome read = open_picture_page(file, *opened.picture, page - 1);
    if (!read.failed()) {
        read = read_picture_page(file, *opened.picture, page - 1, tactile, text, setup, image);
    }
    return about_file(name, read);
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
            if (!drawn.drawn) read.fail_because(name + ": " + drawn.refusal, drawn.cause);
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
