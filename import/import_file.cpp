// Opening an import file.
#include "import/import_file.h"

#include "screen/file_messages.h"

namespace tg {

std::unique_ptr<input_file> open_import_file(dialogue& ui, const std::string& name) {
    std::unique_ptr<input_file> opened = ui.io.files().open_read(name, file_mode::raw);
    if (!opened) {
        say_if_unreadable(ui, name);
        ui.say("cannot open file");
    }
    return opened;
}

}  // namespace tg
