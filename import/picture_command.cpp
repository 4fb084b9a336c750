// The picture item's questions and lines.
#include "import/picture_command.h"

#include <memory>
#include <string>

#include "base/format_text.h"
#include "gray/otsu_threshold.h"
#include "import/picture_dots.h"
#include "import/picture_questions.h"
#include "import/picture_reading.h"
#include "import/viewport.h"
#include "import/viewport_dialogue.h"
#include "screen/prompt_line.h"
#include "screen/report_lines.h"

namespace tg {

// Carries one picture from the questions to an image slot. The answers supply an opened page and
// the slot; a cleared copy is sized, given its viewport and filled from the page's rows. Both
// early returns come before the slot is written.
void picture_command(dialogue& ui, page_size dots) {
    picture_answers asked = ask_picture_and_image(ui, dots);
    if (!asked.page) return;
    picture_decoder& page = *asked.page;
    tavrel* slot = asked.slot;
    // The picture goes into a copy; the slot takes it only when it was read whole.
    auto image = std::make_unique<tavrel>(*slot);
    clear_dots(*image);
    report_scale_limit(ui, size_for_picture(*image, dots, page.size()));
    choose_viewport(ui, *image);
    // Needs the chosen viewport, whose scale and source area it reads: 40 x 30 pixels at scale 1
    // from the top left corner, on 160 x 100 dots, give min(4, 3) = 3.
    const int enlarge = enlargement_for(*image);
    ui.tell(picture_enlarged(enlarge));
    ui.say(may_take_some_time);
    ui.io.show();
    const outcome read =
        average_picture_page(menu_picture_file(ui, asked.name, dots), page, *image, enlarge);
    // The reference page must not be used after this.
    asked.page.reset();
    ui.tell(read);
    if (read.failed()) return;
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
