// Getting a BRF or PEF file.
#include "files/braille_file_command.h"

#include <string>

#include "files/braille_file.h"
#include "screen/file_messages.h"
#include "screen/file_picker.h"
#include "screen/prompt_line.h"

namespace tg {

void get_braille_file(dialogue& ui) {
    const std::string name =
        ask_name_to_read(ui, "Enter a braille file name: ", "Skipping file input.");
    if (name.empty()) return;
    tavrel* image = ask_image_or_skip(ui, "Skipping file input.");
    if (image == nullptr) return;
    std::unique_ptr<input_file> in = open_or_say_why(ui, name, file_mode::raw);
    if (!in) return;
    ui.tell(read_braille_file(*image, *in));
    // As after every reader, also when it refused the file.
    ui.say("Input complete.");
}

}  // namespace tg
