// Choosing, keeping and dropping the open clip-art and scanner files.
#include "import/import_commands.h"

#include <string>

#include "import/draw_clipart.h"
#include "import/draw_scanner.h"
#include "screen/file_picker.h"
#include "screen/prompt_line.h"
#include "screen/report_lines.h"

namespace tg {
namespace {

// Answers Y to the question: the open file is let go.
bool wants_another(dialogue& ui, const char* question) {
    const uint8_t answer = ask_yes_no(ui, question);
    return answer == 'y' || answer == 'Y';
}

}  // namespace

void clipart_command(dialogue& ui, std::unique_ptr<clipart>& current, page_size page) {
    if (current && wants_another(ui, "Do you want to get a different ClipArt file? (Y/N): ")) {
        current.reset();
    }
    if (!current) {
        const std::string name =
            ask_name_to_read(ui, "Enter a WPG file name: ", skipping_image_operation);
        if (name.empty()) return;
        current = std::make_unique<clipart>(ui.io.files(), name);
        ui.tell(current->reading);
        if (current->records.empty()) {
            // The reader's closing line has said all there is to say, also for a file that
            // read well and held nothing to keep.
            current.reset();
            return;
        }
    }
    draw_clipart(ui, *current, page);
}

void scanner_command(dialogue& ui, std::unique_ptr<scanner>& current, page_size page) {
    if (current && wants_another(ui, "Do you want to get a different scanner file? (Y/N): ")) {
        current.reset();
    }
    if (!current) {
        const std::string name =
            ask_name_to_read(ui, "Enter a TIFF file name: ", skipping_image_operation);
        if (name.empty()) return;
        current = std::make_unique<scanner>(ui.io.files(), name);
        ui.tell(current->reading);
        if (current->image_width == 0) {
            // Without a usable width the closing line of the reader is the last word.
            current.reset();
            return;
        }
    }
    draw_scanner(ui, *current, page);
}

void clipart_report_command(dialogue& ui, const clipart* current) {
    if (current == nullptr) {
        ui.say("No ClipArt file has been open.");
        return;
    }
    report_clipart(ui, *current);
}

void scanner_report_command(dialogue& ui, const scanner* current) {
    if (current == nullptr) {
        ui.say("No scanner image file has been open.");
        return;
    }
    report_scanner(ui, *current);
}

}  // namespace tg
