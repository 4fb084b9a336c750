// File trouble in plain words, on the Report Panel.
#include "screen/file_messages.h"

#include "screen/prompt_line.h"

namespace tg {

bool refused_file_name(dialogue& ui, const std::string& name, const char* skip_line) {
    if (!holds_control_character(name)) return false;
    ui.say("A file name cannot hold control characters.");
    ui.say(skip_line);
    return true;
}

void say_if_unreadable(dialogue& ui, const std::string& name) {
    say_if_unreadable(ui.io.files(), name, ui.sink());
}

}  // namespace tg
