// The control-code command of the Printer codes menu.
#include "embosser/printer_commands.h"

#include <optional>
#include <string>

#include "base/format_text.h"
#include "embosser/control_codes.h"

namespace tg {
namespace {

std::optional<std::string> code_of(const printer& setup, printer_code which) {
    switch (which) {
        case printer_code::form_feed:
            return setup.form_feed_code;
        case printer_code::graphics:
            return setup.graphics_code;
        case printer_code::text:
            return setup.text_code;
        case printer_code::double_side:
            return setup.double_side_code;
        case printer_code::single_side:
            break;
    }
    return setup.single_side_code;
}

}  // namespace

void send_control_code(dialogue& ui, const printer& setup, printer_code which) {
    const std::optional<std::string> code = code_of(setup, which);
    if (!code || code->empty()) {
        ui.say("Control code is not defined.");
        return;
    }
    const std::string bytes = control_code_bytes(*code);
    // A code such as "^1" sends nothing: the device is not troubled for it (a print queue
    // would get an empty job).
    if (bytes.empty()) return;
    outcome job;
    if (auto out = open_print_job(ui.io, panel_notice(ui), job)) {
        const bool written = out->write(bytes);
        finish_print_job(ui.io, *out, written, job);
    }
    ui.tell(job);
}

printer_notice panel_notice(dialogue& ui) {
    return [&ui] { ui.say("The printer is not taking the job; ESCAPE cancels it."); };
}

// The printer's name comes from the environment and may be of any length.
std::unique_ptr<printer_job> open_print_job(platform& io, const printer_notice& not_taking,
                                            outcome& job) {
    auto out = io.open_printer_job(not_taking);
    if (!out) {
        job.fail(format_text("Cannot open the printer %s.", io.printer_name().c_str()),
                 panel_fit::at_blanks);
    }
    return out;
}

bool finish_print_job(platform& io, printer_job& out, bool written, outcome& job) {
    const bool closed = out.close();
    if (out.cancelled()) {
        job.fail("Printer output was cancelled.");
        return false;
    }
    if (!closed || !written) {
        job.fail(format_text("Cannot write to the printer %s.", io.printer_name().c_str()),
                 panel_fit::at_blanks);
        return false;
    }
    return true;
}

}  // namespace tg
