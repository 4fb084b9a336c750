// File trouble in plain words.
#include "base/file_messages.h"

#include "base/format_text.h"
#include "platform/cp437.h"

namespace tg {

// Turns the results of opening and saving files into lines for the user. Names arrive as UTF-8 and
// are converted for the screen's code page where a line is meant for the panel. The unreadable
// line converts its name itself, while the save lines print the name just as they get it, so a
// caller picks the form with name_in first.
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

outcome save_outcome(const save_result& result, const char* saved_line, const char* what,
                     const std::string& name) {
    outcome saved;
    // One outcome holds either the progress line or the failure, so failed() on it tells whether
    // the save worked.
    if (result.saved()) {
        saved.progress(saved_line);
    } else {
        // The name may be of any length.
        saved.fail(format_text("Could not save the %s in %s: %s.", what, name.c_str(),
                               save_failure_words(result).c_str()),
                   panel_fit::at_blanks);
    }
    return saved;
}

outcome image_save_outcome(const std::string& name, const save_result& result) {
    return save_outcome(result, "File output complete.", "image", name);
}

}  // namespace tg
