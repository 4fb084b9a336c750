// The wildcard expansion and the walk over the matching names.
#include "screen/file_picker.h"

#include <array>
#include <optional>
#include <vector>

#include "base/format_text.h"
#include "platform/platform.h"
#include "screen/file_messages.h"
#include "screen/list_walk.h"
#include "screen/prompt_line.h"

namespace tg {
namespace {

// Only ESCAPE leaves this list early (enter_or_escape), and only the moving keys are explained.
constexpr std::array<const char*, 1> picker_help{
    "Press SPACE or BACKSPACE to move through the list.",
};

}  // namespace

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
        ui.say(move_help);
    }
    const list_walk walk{"Press Enter to select: ", enter_or_escape, picker_help,
                         [&](std::size_t i) { return shown_name(directory + found[i]); }};
    // Leaving the list, by ESCAPE or off either end, gives no name.
    const std::optional<std::size_t> chosen = walk_list(ui, found.size(), walk);
    name = chosen ? directory + found[*chosen] : std::string();
}

std::string ask_name_to_read(dialogue& ui, std::string_view prompt, const char* skip_line) {
    std::string name = ask_file_name(ui, prompt);
    if (refused_file_name(ui, name, skip_line)) return {};
    pick_file_name(ui, name);
    if (!names_a_file(name)) {
        ui.say(skip_line);
        return {};
    }
    return name;
}

}  // namespace tg
