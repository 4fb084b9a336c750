// File trouble in plain words.
#include "screen/file_messages.h"

#include "base/format_text.h"

namespace tg {

void say_if_unreadable(dialogue& ui, const std::string& name) {
    const file_error cause = ui.io.files().unreadable_cause(name);
    if (cause == file_error::none) return;
    ui.say(format_text("%s cannot be read: %s.", name.c_str(), file_error_words(cause)));
}

}  // namespace tg
