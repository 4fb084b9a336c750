// The save command.
#include "embosser/setup_command.h"

#include "base/format_text.h"

namespace tg {

bool save_setup(dialogue& ui, const printer& setup) {
    const save_result result = write_setup_file(ui.io.files(), setup);
    if (result.saved()) {
        ui.say("Configuration saved.");
    } else {
        ui.say_fitted(format_text("Could not save the configuration in %s: %s.",
                                  setup.setup_file_name.c_str(),
                                  save_failure_words(result).c_str()));
    }
    return result.saved();
}

}  // namespace tg
