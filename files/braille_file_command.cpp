// Getting a BRF or PEF file.
#include "files/braille_file_command.h"

#include <string>

#include "files/braille_file.h"
#include "screen/file_picker.h"
#include "screen/prompt_line.h"

namespace tg {

void get_braille_file(dialogue& ui) {
    const std::string name =
        ask_name_to_read(ui, "Enter a braille file name: ", "Skipping file input.");
    if (name.empty()) return;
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
