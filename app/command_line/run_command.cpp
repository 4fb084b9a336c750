// The command line's commands: read the picture, change it as the options say, then show,
// convert, emboss or describe it. Every failure is one line on the standard error.
#include <memory>
#include <optional>

#include "app/command_line/command_line.h"
#include "app/command_line/job.h"
#include "app/command_line/options.h"
#include "app/command_line/output_formats.h"
#include "app/command_line/read_picture.h"
#include "app/program.h"
#include "base/file_messages.h"
#include "base/format_text.h"
#include "base/utf8.h"
#include "draw/braille_label_command.h"
#include "draw/braille_label_text.h"
#include "draw/transforms.h"
#include "embosser/print_image.h"
#include "files/braille_view_text.h"
#include "gray/equalize.h"
#include "gray/filters.h"
#include "gray/otsu_threshold.h"
#include "gray/threshold.h"
#include "image/statistics.h"
#include "screen/report_lines.h"
#include "tactile/loose_dots.h"
#include "tactile/touch_check.h"

namespace tg {
namespace {

constexpr int status_done = 0;
constexpr int status_failed = 1;
constexpr int status_usage = 2;
// The check found something that fingers cannot read.
constexpr int status_found = 3;

// One command on the picture of slot A, with the program's own image records and setup. Every
// reader, change and job gives what it did as a value: nothing is written to a panel.
class command_run {
public:
    command_run(command_line_platform& io, const command_request& request)
        : io(io), request(request), state(std::make_unique<program>(io)) {
        state->setup = load_program_setup(io);
        if (state->setup->setup_file_too_large) {
            io.complain("tavrel: The setup file is too large: the defaults are used.");
        }
        if (request.options.dots) {
            state->setup->page.width = request.options.dots->width;
            state->setup->page.height = request.options.dots->height;
        }
        if (request.options.pitch) state->setup->dot_pitch = *request.options.pitch;
    }

    int run() {
        const output_format* output = nullptr;
        if (request.kind == command_kind::convert) {
            output = output_format_of(request.output);
            if (output == nullptr) {
                return fail(request.output + " has no extension that names an output format: " +
                            output_extensions_listed() + ".");
            }
        }
        const picture_options& options = request.options;
        if ((options.chart || options.title) && !a_table(request.input)) {
            io.complain("tavrel: --chart and --title take a table of numbers (.csv); " +
                        request.input + " is not one.");
            return status_usage;
        }
        tavrel& image = *state->image_slots[0];
        const chart_request chart{options.chart.value_or(chart_kind::bars),
                                  options.title.value_or(""), labels_table()};
        // The read print becomes labels, so it takes the labels' table.
        printer reading_setup = *state->setup;
        reading_setup.braille_table = labels_table();
        done = read_picture(io, image, request.input, options.page.value_or(1), options.tactile,
                            options.text, reading_setup, chart);
        if (const auto problem = done.failure()) return fail(*problem);
        if (const auto problem = apply_options(image)) {
            return fail(request.input + ": " + *problem);
        }
        switch (request.kind) {
            case command_kind::show:
                if (!is_black_and_white(image)) return fail(needs_black_and_white(request.input));
                return print(braille_view_text(image));
            case command_kind::info: {
                std::string text;
                for (const std::string& line : image_statistics_lines(image)) text += line + "\n";
                return print(text);
            }
            case command_kind::check:
                return check(image);
            case command_kind::convert:
                // Stray dots are raised dots: --clean leaves a gray picture to the threshold.
                if ((!output->keeps_gray || request.options.clean) && !is_black_and_white(image)) {
                    return fail(needs_black_and_white(request.output));
                }
                return save(image, *output);
            case command_kind::emboss: {
                if (!is_black_and_white(image)) return fail(needs_black_and_white(request.input));
                // A printer that takes nothing is said once, and the job goes on waiting until
                // --wait, when given, runs out.
                const outcome job = send_image_to_printer(
                    io,
                    [this] { io.complain("tavrel: the printer is not taking the job; waiting."); },
                    image, *state->setup, request.codes);
                if (io.printer_gave_up) {
                    return fail(
                        format_text("the printer did not take the job in %s.",
                                    counted(*request.printer_wait, "second", "seconds").c_str()));
                }
                // The printer's own line names it and says what failed, whole.
                if (const auto failure = job.failure()) return fail(*failure);
                return finish();
            }
            default:
                return status_usage;
        }
    }

private:
    // The braille table of the labels and the charts.
    std::string labels_table() const {
        return request.options.table.value_or(state->setup->braille_table);
    }

    // Whether the file is a table of numbers; a file that does not open counts as one, so that
    // its reading says why.
    bool a_table(const std::string& name) {
        std::unique_ptr<input_file> in = io.files().open_read(name, file_mode::raw);
        return !in || picture_kind_of(*in, name) == picture_kind::table;
    }

    // A tactile drawing is gray only after a filter, and takes no threshold.
    std::string needs_black_and_white(const std::string& name) const {
        if (request.options.tactile) {
            return name +
                   " needs a black and white picture; with --tactile, leave out --smooth and "
                   "--edge";
        }
        return name + " needs a black and white picture; add --threshold";
    }

    // The options in their fixed order; a sentence when one cannot be applied.
    std::optional<std::string> apply_options(tavrel& image) {
        const picture_options& options = request.options;
        tavrel& work = *state->image_slots[work_slot];
        if (options.smooth) remark_if_blank(smooth_image(image, work));
        if (options.edge) remark_if_blank(detect_edges(image, work, *options.edge));
        // A black-and-white picture needs no threshold; a gray one takes it as the menu does.
        if (options.threshold && !is_black_and_white(image)) {
            const uint16_t maximum = max_dot(image);
            if (*options.threshold > maximum) {
                return format_text("The threshold %d lies above the largest dot value, %d.",
                                   *options.threshold, maximum);
            }
            threshold_image(image, *options.threshold);
        }
        if (options.threshold_auto && !is_black_and_white(image)) threshold_by_otsu(image);
        if (options.negate) make_negative(image);
        if (options.rotate == rotation::left) turn_left(image);
        if (options.rotate == rotation::right) turn_right(image);
        if (options.flip == flip_direction::across) flip_vertical_axis(image);
        if (options.flip == flip_direction::down) flip_horizontal_axis(image);
        const std::string table = labels_table();
        for (const label_option& label : options.labels) {
            if (const auto problem = place_label(image, table, label)) return problem;
        }
        if (options.clean && is_black_and_white(image)) remove_dots(image, find_loose_dots(image));
        return std::nullopt;
    }

    // One label, as the label item places it at a typed cell line and cell.
    std::optional<std::string> place_label(tavrel& image, const std::string& table,
                                           const label_option& label) {
        const std::optional<std::u32string> text = utf32_of(label.text);
        if (!text) return "The label text is not UTF-8.";
        const label_result placed = place_label_text(image, table, *text, label.line, label.cell);
        if (placed.outcome == label_outcome::no_text) {
            return format_text("The label \"%s\" gives no raised dot.", label.text.c_str());
        }
        if (placed.outcome == label_outcome::touches_picture) {
            return format_text("The label \"%s\" at cell line %d, cell %d would touch the picture.",
                               label.text.c_str(), label.line, label.cell);
        }
        const std::vector<std::string> lines = label_result_lines(placed, table);
        if (placed.outcome == label_outcome::no_table) {
            // One line: the table's refusal, then what made it ("...: loading it failed.").
            return format_text("The label \"%s\" at cell line %d, cell %d: %s", label.text.c_str(),
                               label.line, label.cell,
                               no_table_failure(table, table).sentence().c_str());
        }
        if (placed.outcome != label_outcome::placed) {
            return format_text("The label \"%s\" at cell line %d, cell %d: %s", label.text.c_str(),
                               label.line, label.cell, lines.back().c_str());
        }
        // The placing line itself only says that all went well.
        for (std::size_t i = 0; i + 1 < lines.size(); ++i) done.remark(lines[i]);
        return std::nullopt;
    }

    // A smoothing or an edge detector that leaves no dot says so, as the menus do.
    void remark_if_blank(equalize_result result) {
        if (result == equalize_result::blank) done.remark(image_is_blank);
    }

    // What the reader and the options had to say, each as a remark on the file.
    void pass_remarks() {
        for (const std::string& line : done.texts(line_role::remark)) {
            io.complain("tavrel: " + request.input + ": " + line);
        }
        done = {};
    }

    int check(const tavrel& image) {
        if (!is_black_and_white(image)) {
            return fail(request.input + ": cannot check a gray scale image.");
        }
        const touch_findings findings = check_touch(image);
        std::string text;
        for (const std::string& line : touch_check_lines(findings)) text += line + "\n";
        const int printed = print(text);
        if (printed != status_done) return printed;
        return finding_count(findings) == 0 ? status_done : status_found;
    }

    int save(tavrel& image, const output_format& format) {
        const outcome saved = image_save_outcome(
            request.output, format.write(io.files(), image, request.output, *state->setup));
        if (const auto failure = saved.failure()) return fail(*failure);
        return finish();
    }

    int fail(const std::string& sentence) {
        pass_remarks();
        io.complain("tavrel: " + sentence);
        return status_failed;
    }

    // The key of the picture's read print, one entry a line, after what the command prints.
    std::string key_lines() const {
        std::string text;
        for (const key_entry& entry : state->image_slots[0]->key) text += entry.text + "\n";
        return text;
    }

    // A key of read print is printed; otherwise nothing goes to the standard output.
    int finish() {
        if (state->image_slots[0]->key.empty()) {
            pass_remarks();
            return status_done;
        }
        return print("");
    }

    // The key of a drawing's read print follows what the command prints, except in the check,
    // whose last line is its summary.
    int print(const std::string& text) {
        pass_remarks();
        const std::string key = request.kind == command_kind::check ? "" : key_lines();
        if (!io.print(text + key)) {
            io.complain("tavrel: The standard output could not be written.");
            return status_failed;
        }
        return status_done;
    }

    command_line_platform& io;
    const command_request& request;
    std::unique_ptr<program> state;
    // What the reading and the changes did so far.
    outcome done;
};

}  // namespace

int run_command_line(command_line_platform& io, const std::vector<std::string>& arguments) {
    const command_request request = read_command_line(arguments);
    switch (request.kind) {
        case command_kind::help:
            return io.print(usage_text()) ? status_done : status_failed;
        case command_kind::version:
            return io.print(format_text("Tavrel Graphics %s\n", program_version)) ? status_done
                                                                                  : status_failed;
        case command_kind::usage_error:
            io.complain("tavrel: " + request.problem);
            return status_usage;
        default:
            io.printer_target = request.printer_target;
            io.printer_wait = request.printer_wait;
            return command_run(io, request).run();
    }
}

}  // namespace tg
