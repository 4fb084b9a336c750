// Opening an import file.
#include "import/import_file.h"

#include "base/file_messages.h"
#include "base/format_text.h"

namespace tg {

std::unique_ptr<input_file> open_import_file(file_system& files, const std::string& name,
                                             const message_sink& say) {
    std::unique_ptr<input_file> opened = files.open_read(name, file_mode::raw);
    if (!opened) {
        if (const auto line = unreadable_line(files, name)) {
            for (const std::string& part : panel_lines(*line)) say(part);
        }
        say("cannot open file");
    }
    return opened;
}

}  // namespace tg
