// The save command.
#include "embosser/setup_command.h"

#include "base/format_text.h"

namespace tg {

void save_setup(dialogue& ui, const printer& setup) {
    if (write_setup_file(ui.io.files(), setup)) {
        ui.say("Configuration saved.");
    } else {
        ui.say(
            format_text("Could not save the configuration in %s.", setup.setup_file_name.c_str()));
    }
}

}  // namespace tg
