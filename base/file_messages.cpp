// File trouble in plain words.
#include "base/file_messages.h"

#include "base/format_text.h"
#include "platform/cp437.h"

namespace tg {

std::string shown_name(const std::string& name) {
    return cp437_from_utf8(name);
}

std::string name_in(name_form form, const std::string& name) {
    return form == name_form::shown ? shown_name(name) : name;
}

std::optional<std::string> unreadable_line(file_system& files, const std::string& name) {
    const file_error cause = files.unreadable_cause(name);
    if (cause == file_error::none) return std::nullopt;
    return format_text("%s cannot be read: %s.", shown_name(name).c_str(), file_error_words(cause));
}

outcome image_save_outcome(const std::string& name, const save_result& result) {
    outcome saved;
    if (result.saved()) {
        saved.progress("File output complete.");
    } else {
        // The name may be of any length.
        saved.fail(format_text("Could not save the image in %s: %s.", name.c_str(),
                               save_failure_words(result).c_str()),
                   panel_fit::at_blanks);
    }
    return saved;
}

}  // namespace tg
