// The picture item's questions and lines.
#include "import/picture_command.h"

#include <memory>
#include <string>

#include "base/file_messages.h"
#include "base/format_text.h"
#include "base/text_number.h"
#include "gray/equalize.h"
#include "gray/otsu_threshold.h"
#include "import/picture_dots.h"
#include "import/picture_formats.h"
#include "import/viewport.h"
#include "import/viewport_dialogue.h"
#include "screen/file_picker.h"
#include "screen/prompt_line.h"
#include "screen/report_lines.h"

namespace tg {
namespace {

// The reason stays one line of the Report Panel: a long one (a library's words) loses its last
// words.
void refuse(dialogue& ui, const std::string& name, const std::string& reason) {
    ui.say(format_text("Cannot read the picture in %s.", shown_name(name).c_str()));
    ui.say(reason.empty() ? "The picture is damaged." : panel_line_cut(reason));
}

}  // namespace

void picture_command(dialogue& ui, const printer& setup) {
    const std::string name =
        ask_name_to_read(ui, "Enter a picture file name: ", "Skipping file input.");
    if (name.empty()) return;
    std::string failure;
    const page_dots dots{setup.page_width, setup.page_height};
    const child_runner run_child = [&ui](const child_request& request) {
        return ui.io.run_child(request);
    };
    std::unique_ptr<picture_decoder> page =
        open_picture(ui.io.files(), run_child, name, dots, failure);
    if (!page) {
        refuse(ui, name, failure);
        return;
    }
    int chosen = 0;
    const int pages = page->page_count();
    if (pages > 1) {
        const uint16_t answer = text_number_unsigned(ask_line(
            ui, format_text("The file holds %d pages. Page number? (1 to %d): ", pages, pages)));
        if (answer < 1 || answer > pages) {
            ui.say(skipping_image_operation);
            return;
        }
        chosen = answer - 1;
    }
    if (!page->open_page(chosen)) {
        refuse(ui, name, page->failure);
        return;
    }
    const picture_size size = page->size();
    if (!picture_size_allowed(size)) {
        refuse(ui, name, picture_size_refusal(size));
        return;
    }
    ui.say(format_text("The picture is %lu pixels wide and %lu pixels high.",
                       static_cast<unsigned long>(size.width),
                       static_cast<unsigned long>(size.height)));
    tavrel* slot = ask_image(ui);
    if (slot == nullptr) {
        ui.say(skipping_image_operation);
        return;
    }
    // The picture goes into a copy; the slot takes it only when it was read whole.
    auto image = std::make_unique<tavrel>(*slot);
    clear_dots(*image);
    report_scale_limit(ui, size_for_import(*image, setup, static_cast<uint16_t>(size.width),
                                           static_cast<uint16_t>(size.height)));
    choose_viewport(ui, *image);
    const int enlarge = enlargement_for(*image);
    if (enlarge > 1) {
        ui.say(format_text("The picture is enlarged %d times to fill the image.", enlarge));
    }
    ui.say(may_take_some_time);
    ui.io.show();
    if (!average_picture(*page, *image, enlarge)) {
        refuse(ui, name, page->failure);
        return;
    }
    page.reset();
    if (equalize_histogram(*image, standard_levels) == equalize_result::blank) {
        ui.say(image_is_blank);
    }
    const uint8_t answer = ask_yes_no(ui, "Make it black and white now? (Y/N): ");
    if (answer == 'y' || answer == 'Y') {
        const otsu_result result = threshold_by_otsu(*image);
        ui.say(format_text("Threshold %d: %lu dots raised.", result.threshold,
                           static_cast<unsigned long>(result.raised)));
    }
    *slot = *image;
    ui.say(image_operation_complete);
}

}  // namespace tg
