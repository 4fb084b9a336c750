// The tactile drawing item's questions and lines.
#include "tactile/tactile_drawing_command.h"

#include <memory>
#include <vector>

#include "base/format_text.h"
#include "import/picture_questions.h"
#include "import/viewport.h"
#include "import/viewport_dialogue.h"
#include "screen/report_lines.h"
#include "tactile/tactile_picture.h"

namespace tg {

void tactile_drawing_command(dialogue& ui, const printer& setup) {
    picture_answers asked = ask_picture_and_image(ui, setup);
    if (!asked.page) return;
    // Where nothing may be raised; empty until print is read from the picture.
    const std::vector<dot_box> blank_boxes;
    // The drawing goes into a copy; the slot takes it only when the picture was read whole.
    auto image = std::make_unique<tavrel>(*asked.slot);
    const picture_size size = asked.page->size();
    report_scale_limit(ui, size_for_import(*image, setup, static_cast<uint16_t>(size.width),
                                           static_cast<uint16_t>(size.height)));
    ui.say(may_take_some_time);
    ui.io.show();
    const tactile_picture_result result =
        draw_tactile_picture(*asked.page, setup, blank_boxes, *image);
    if (!result.read) {
        refuse_picture(ui, asked.name, asked.page->failure);
        return;
    }
    if (!result.summary) {
        ui.say("Not enough memory to make the drawing.");
        return;
    }
    const tactile_summary& drawn = *result.summary;
    ui.say(format_text("Drawn from %d colours (%d background, %d textured): %d dots raised.",
                       drawn.classes, drawn.backgrounds, drawn.textures, drawn.raised));
    *asked.slot = *image;
    ui.say(image_operation_complete);
}

}  // namespace tg
