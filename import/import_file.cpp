// Opening an import file.
#include "import/import_file.h"

namespace tg {

std::unique_ptr<input_file> open_import_file(dialogue& ui, const std::string& name) {
    std::unique_ptr<input_file> opened = ui.io.files().open_read(name, file_mode::raw);
    if (!opened) ui.say("cannot open file");
    return opened;
}

}  // namespace tg
