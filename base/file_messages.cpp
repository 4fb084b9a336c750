// File trouble in plain words.
#include "base/file_messages.h"

#include "base/format_text.h"

namespace tg {

void say_if_unreadable(file_system& files, const std::string& name, const message_sink& say) {
    const file_error cause = files.unreadable_cause(name);
    if (cause == file_error::none) return;
    say(format_text("%s cannot be read: %s.", name.c_str(), file_error_words(cause)));
}

}  // namespace tg
