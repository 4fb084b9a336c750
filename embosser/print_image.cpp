// The print command: refusal, ready question, the cell lines and the closing form feed.
#include "embosser/print_image.h"

#include <optional>
#include <string>

#include "embosser/control_codes.h"
#include "embosser/printer_commands.h"
#include "image/braille_cell.h"
#include "platform/platform.h"
#include "screen/prompt_line.h"

namespace tg {

void print_image(dialogue& ui, tavrel& image, const printer& setup) {
    if (gray_refused(ui, image, "Cannot print this gray scale image directly.")) return;
    for (bool refused = false;; refused = true) {
        // Any other key is refused with the bell, once its echo is gone.
        const uint8_t key = ask_key(ui, "Press ENTER when ready, ESCAPE to cancel.", refused);
        if (key == key_escape) return;
        if (key == key_enter) break;
    }
    ui.tell(send_image_to_printer(ui.io, panel_notice(ui), image, setup, mode_codes::left_out));
}

outcome send_image_to_printer(platform& io, const printer_notice& not_taking, tavrel& image,
                              const printer& setup, mode_codes codes) {
    const auto code_bytes = [codes](const std::optional<std::string>& code) {
        return codes == mode_codes::around_the_picture && code ? control_code_bytes(*code) : "";
    };
    // One opening for the whole job, form feed included: a print queue gets it as one job.
    outcome job;
    auto out = open_print_job(io, not_taking, job);
    if (!out) return job;
    bool written = out->write(code_bytes(setup.graphics_code));
    each_braille_ascii_line(image, [&](const std::string& line) {
        // After a failure the remaining lines are dropped.
        if (!written) return;
        // Each line reaches the device before the next one is built.
        written = out->write(line + "\n") && out->flush();
    });
    if (written) written = out->write(control_code_bytes(setup.form_feed_code));
    if (written) written = out->write(code_bytes(setup.text_code));
    if (finish_print_job(io, *out, written, job)) job.progress("Printer output is complete.");
    return job;
}

}  // namespace tg
