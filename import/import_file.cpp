// Opening an import file.
#include "import/import_file.h"

#include "base/file_messages.h"

namespace tg {

// The open is tried first and the cause is looked up only after it fails, so a file that opens
// puts no line into the sink.
std::unique_ptr<input_file> open_import_file(file_system& files, const std::string& name,
                                             const message_sink& say) {
    std::unique_ptr<input_file> opened = files.open_read(name, file_mode::raw);
    if (!opened) {
        say_if_unreadable(files, name, say);
        say("cannot open file");
    }
    return opened;
}

}  // namespace tg
