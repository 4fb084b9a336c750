// File trouble in plain words.
#include "base/file_messages.h"

#include "base/format_text.h"
#include "platform/cp437.h"

namespace tg {

std::string shown_name(const std::string& name) {
    return cp437_from_utf8(name);
}

std::optional<std::string> unreadable_line(file_system& files, const std::string& name) {
    const file_error cause = files.unreadable_cause(name);
    if (cause == file_error::none) return std::nullopt;
    return format_text("%s cannot be read: %s.", shown_name(name).c_str(), file_error_words(cause));
}

}  // namespace tg
