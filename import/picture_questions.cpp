// The picture items' first questions and their refusals.
#include "import/picture_questions.h"

#include "base/file_messages.h"
#include "base/format_text.h"
#include "base/text_number.h"
#include "import/picture_formats.h"
#include "screen/file_picker.h"
#include "screen/prompt_line.h"
#include "screen/report_lines.h"

namespace tg {

// The reason stays one line of the Report Panel: a long one (a library's words) loses its last
// words.
void refuse_picture(dialogue& ui, const std::string& name, const std::string& reason) {
    ui.say(format_text("Cannot read the picture in %s.", shown_name(name).c_str()));
    ui.say(reason.empty() ? "The picture is damaged." : panel_line_cut(reason));
}

picture_answers ask_picture_and_image(dialogue& ui, page_size dots) {
    picture_answers answers;
    const std::string name =
        ask_name_to_read(ui, "Enter a picture file name: ", "Skipping file input.");
    if (name.empty()) return answers;
    answers.name = name;
    std::string failure;
    const child_runner run_child = [&ui](const child_request& request) {
        return ui.io.run_child(request);
    };
    std::unique_ptr<picture_decoder> page =
        open_picture(ui.io.files(), run_child, name, dots, failure);
    if (!page) {
        refuse_picture(ui, name, failure);
        return answers;
    }
    int chosen = 0;
    const int pages = page->page_count();
    if (pages > 1) {
        const uint16_t answer = text_number_unsigned(ask_line(
            ui, format_text("The file holds %d pages. Page number? (1 to %d): ", pages, pages)));
        if (answer < 1 || answer > pages) {
            ui.say(skipping_image_operation);
            return answers;
        }
        chosen = answer - 1;
    }
    if (!page->open_page(chosen)) {
        refuse_picture(ui, name, page->failure);
        return answers;
    }
    const picture_size size = page->size();
    if (!picture_size_allowed(size)) {
        refuse_picture(ui, name, picture_size_refusal(size));
        return answers;
    }
    ui.say(format_text("The picture is %lu pixels wide and %lu pixels high.",
                       static_cast<unsigned long>(size.width),
                       static_cast<unsigned long>(size.height)));
    answers.slot = ask_image(ui);
    if (answers.slot == nullptr) {
        ui.say(skipping_image_operation);
        return answers;
    }
    answers.page = std::move(page);
    answers.page_number = chosen;
    return answers;
}

std::unique_ptr<picture_decoder> reopen_picture(dialogue& ui, page_size dots,
                                                const picture_answers& answers) {
    std::string failure;
    const child_runner run_child = [&ui](const child_request& request) {
        return ui.io.run_child(request);
    };
    std::unique_ptr<picture_decoder> page =
        open_picture(ui.io.files(), run_child, answers.name, dots, failure);
    if (!page) {
        refuse_picture(ui, answers.name, failure);
        return nullptr;
    }
    if (!page->open_page(answers.page_number)) {
        refuse_picture(ui, answers.name, page->failure);
        return nullptr;
    }
    return page;
}

}  // namespace tg
