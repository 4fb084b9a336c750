// The save command.
#include "embosser/setup_command.h"

#include "base/file_messages.h"

namespace tg {

// The same setup_file_name is written to and named in the failure.
outcome save_setup_file(file_system& files, const printer& setup) {
    return save_outcome(write_setup_file(files, setup), "Configuration saved.", "configuration",
                        setup.setup_file_name);
}

// The outcome is told in either case, before the caller learns the result.
bool save_setup(dialogue& ui, const printer& setup) {
    const outcome saved = save_setup_file(ui.io.files(), setup);
    ui.tell(saved);
    return !saved.failed();
}

}  // namespace tg
