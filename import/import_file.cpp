// Opening an import file.
#include "import/import_file.h"

#include "base/file_messages.h"

namespace tg {

// The caller takes ownership and must test for null; the messages go only into the reading, with
// the cause, if one is known, ahead of the failure.
std::unique_ptr<input_file> open_import_file(file_system& files, const std::string& name,
                                             outcome& reading) {
    std::unique_ptr<input_file> opened = files.open_read(name, file_mode::raw);
    if (!opened) {
        if (const auto line = unreadable_line(files, name)) {
            reading.remark(*line, panel_fit::at_blanks);
        }
        reading.fail("cannot open file");
    }
    return opened;
}

}  // namespace tg
