// The wildcard expansion and the walk over the matching names.
#include "screen/file_picker.h"

#include <vector>

#include "base/format_text.h"
#include "screen/prompt_line.h"

namespace tg {

void pick_file_name(dialogue& ui, std::string& name) {
    if (!names_a_file(name)) return;
    if (name.find_first_of("?*") == std::string::npos) return;
    const std::vector<std::string> found = ui.io.files().find_files(name);
    if (found.empty()) return;
    // The search gives bare names; the directory part is put back exactly as it was typed.
    const std::size_t slash = name.find_last_of('/');
    const std::string directory = slash == std::string::npos ? "" : name.substr(0, slash + 1);
    const int n = static_cast<int>(found.size());
    if (n == 1) {
        ui.say(format_text("There %s %d filenam%s matching this pattern.", "is", n, "e"));
    } else {
        ui.say(format_text("There %s %d filenam%s matching this pattern.", "are", n, "es"));
        ui.say("Move through the list by pressing SPACE or BACKSPACE.");
    }
    // i is 1-based; stepping off either end leaves the walk with i at 0 or n + 1.
    int i = 1;
    while (i >= 1 && i <= n) {
        const std::string path = directory + found[static_cast<std::size_t>(i - 1)];
        ui.say(format_text("#%d of %d: %s", i, n, path.c_str()));
        const uint8_t key = ask_key(ui, "Press Enter to select: ");
        if (key == key_enter) {
            name = path;
            return;
        }
        if (key == key_escape) break;
        if (key == key_backspace) {
            --i;
        } else if (key == key_space) {
            ++i;
        } else if (key == '<') {
            i = 1;
        } else if (key == '>') {
            i = n;
        } else {
            ui.say("Press SPACE or BACKSPACE to move through the list.");
        }
    }
    name.clear();
}

}  // namespace tg
