// File trouble in plain words, on the Report Panel.
#include "screen/file_messages.h"

#include "base/file_messages.h"

namespace tg {

void say_if_unreadable(dialogue& ui, const std::string& name) {
    say_if_unreadable(ui.io.files(), name, ui.sink());
}

}  // namespace tg
