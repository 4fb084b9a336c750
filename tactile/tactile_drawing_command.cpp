// The tactile drawing item's questions and lines.
#include "tactile/tactile_drawing_command.h"

#include <memory>
#include <vector>

#include "base/file_messages.h"
#include "base/format_text.h"
#include "draw/braille_label_text.h"
#include "import/picture_dots.h"
#include "import/picture_questions.h"
#include "import/viewport_dialogue.h"
#include "screen/prompt_line.h"
#include "screen/report_lines.h"
#include "tactile/print_labels.h"
#include "tactile/print_reading.h"
#include "tactile/tactile_reading.h"

namespace tg {
namespace {

// The lines of print placed after the drawing: the count and the key, each line of it shown as
// the screen can show it.
void say_placing(dialogue& ui, const printer& setup, const print_drawing& drawing,
                 const tavrel& image) {
    if (!drawing.placing->table_loads) {
        outcome refused;
        refused.lines.push_back(
            no_table_failure(shown_name(setup.braille_table), setup.braille_table));
        ui.tell(refused);
        return;
    }
    const int lines = static_cast<int>(drawing.found.reading.lines.size());
    ui.say(format_text("Read %s of print: %d as braille in the picture, %d in the key.",
                       counted(lines, "line", "lines").c_str(), drawing.placing->in_picture,
                       drawing.placing->in_key));
    for (const key_entry& entry : image.key) {
        const std::size_t space = entry.text.find(' ');
        ui.say(format_text("Key %s: %s.", entry.text.substr(0, space).c_str(),
                           shown_name(entry.text.substr(space + 1)).c_str()));
    }
}

}  // namespace

void tactile_drawing_command(dialogue& ui, const printer& setup) {
    picture_answers asked = ask_picture_and_image(ui, setup.page);
    if (!asked.page) return;
    const uint8_t words = ask_yes_no(ui, "Put the picture's printed words into braille? (Y/N): ");
    const bool read_words = words == 'y' || words == 'Y';
    // The drawing goes into a copy; the slot takes it only when the picture was read whole.
    auto image = std::make_unique<tavrel>(*asked.slot);
    report_scale_limit(ui, size_for_picture(*image, setup.page, asked.page->size()));
    ui.say(may_take_some_time);
    ui.io.show();
    const tactile_reading read = draw_picture_page(
        menu_picture_file(ui, asked.name, setup.page), *asked.page, asked.page_number, setup,
        read_words ? std::optional{print_use::braille} : std::nullopt, *image);
    ui.tell(read.said);
    if (read.said.failed()) return;
    if (read.drawing.placing) say_placing(ui, setup, read.drawing, *image);
    *asked.slot = *image;
    ui.say(image_operation_complete);
}

}  // namespace tg
