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
    // Split to fit, since the name and the cause can make the line longer than the panel.
    if (const auto line = unreadable_line(ui.io.files(), name)) ui.say_fitted(*line);
}

std::unique_ptr<input_file> open_or_say_why(dialogue& ui, const std::string& name, file_mode mode) {
    std::unique_ptr<input_file> in = ui.io.files().open_read(name, mode);
    if (!in) {
        // The cause is sought only once opening has failed. The null stream still goes back, so
        // the caller must test it before reading.
        say_if_unreadable(ui, name);
        ui.say("File not found.");
    }
    return in;
}

}  // namespace tg
