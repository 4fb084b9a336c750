// The picture items' first questions and their refusals.
#include "import/picture_questions.h"

#include "base/format_text.h"
#include "base/text_number.h"
#include "screen/file_picker.h"
#include "screen/prompt_line.h"
#include "screen/report_lines.h"

namespace tg {

// Leads the user from a file name to an open page and an image slot. The file is opened before the
// page question, because the number of pages comes from the decoder, and the page before the size
// is told. A refusal at any step returns early with page still null, though name may already be
// set, so callers must test page.
picture_file menu_picture_file(dialogue& ui, const std::string& name, page_size dots) {
    return picture_file_of(ui.io, name, dots, name_form::shown);
}

picture_answers ask_picture_and_image(dialogue& ui, page_size dots) {
    picture_answers answers;
    const std::string name =
        ask_name_to_read(ui, "Enter a picture file name: ", "Skipping file input.");
    if (name.empty()) return answers;
    answers.name = name;
    const picture_file file = menu_picture_file(ui, name, dots);
    picture_opening opened = open_picture_file(file);
    ui.tell(opened.said);
    if (!opened.picture) return answers;
    picture_decoder& page = *opened.picture;
    int chosen = 0;
    const int pages = page.page_count();
    if (pages > 1) {
        const uint16_t answer = text_number_unsigned(ask_line(
            ui, format_text("The file holds %d pages. Page number? (1 to %d): ", pages, pages)));
        if (answer < 1 || answer > pages) {
            ui.say(skipping_image_operation);
            return answers;
        }
        // The user counts pages from 1 and the decoder from 0: answer 3 opens page 2.
        chosen = answer - 1;
    }
    const outcome opened_page = open_picture_page(file, page, chosen);
    ui.tell(opened_page);
    if (opened_page.failed()) return answers;
    const picture_size size = page.size();
    ui.say(format_text("The picture is %lu pixels wide and %lu pixels high.",
                       static_cast<unsigned long>(size.width),
                       static_cast<unsigned long>(size.height)));
    answers.slot = ask_image_or_skip(ui);
    if (answers.slot == nullptr) return answers;
    // Handed over only once every question is answered. The decoder itself does not move, only its
    // ownership, and its chosen page stays open.
    answers.page = std::move(opened.picture);
    answers.page_number = chosen;
    return answers;
}

}  // namespace tg
