// Getting a BRF or PEF file.
#include "files/braille_file_command.h"

#include <string>

#include "files/braille_file.h"
#include "screen/file_messages.h"
#include "screen/file_picker.h"
#include "screen/prompt_line.h"

namespace tg {

void get_braille_file(dialogue& ui) {
    std::string name = ask_file_name(ui, "Enter a braille file name: ");
    if (refused_file_name(ui, name, "Skipping file input.")) return;
    pick_file_name(ui, name);
    if (!names_a_file(name)) {
        ui.say("Skipping file input.");
        return;
    }
    tavrel* image = ask_image(ui);
    if (image == nullptr) {
        ui.say("Skipping file input.");
        return;
    }
    if (read_braille_file(*image, ui.io.files(), name, ui.sink()) == braille_reading::not_found) {
        return;
    }
    // As after every reader, also when it refused the file.
    ui.say("Input complete.");
}

}  // namespace tg
