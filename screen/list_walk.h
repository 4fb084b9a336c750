// The one way lists of found things are walked: the current entry as "#n of count: ...", one
// key, SPACE and BACKSPACE to the next and the previous entry, "<" and ">" to the first and the
// last; stepping off either end ends the walk.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "screen/dialogue.h"

namespace tg {

// Written before a scan of a whole image for things to list.
constexpr const char* scan_warning = "This may take some time.";
// Written after the count line when the list has more than one entry.
constexpr const char* move_help = "Move through the list by pressing SPACE or BACKSPACE.";

// own: a key the command acts on itself (walk_list_keys gives it back with the entry).
enum class walk_key { act, quit, own, other };

// The lines that explain the keys of the lists that Q can leave.
constexpr std::array<const char*, 3> quit_list_help{
    "Press SPACE or BACKSPACE to move through the list.",
    "Press < or > for the first or the last item.",
    "Press ESCAPE or Q to Quit.",
};

// ENTER acts on the entry and ESCAPE ends the walk.
walk_key enter_or_escape(uint8_t key);

struct list_walk {
    // Asked for every entry.
    std::string_view prompt;
    // Which keys act on the entry and which end the walk; every other key moves or is explained.
    walk_key (*meaning)(uint8_t key);
    // Written after a key that neither acts, ends nor moves; then the entry is shown again.
    std::span<const char* const> help;
    // The entry's text after "#n of count: ", for the 0-based index.
    std::function<std::string(std::size_t index)> entry;
};

// The 0-based index of the entry the user acted on, or nothing when the walk ended (also for an
// empty list).
std::optional<std::size_t> walk_list(dialogue& ui, std::size_t count, const list_walk& walk);

// The same, with the key that acted, which is one the meaning calls act or own.
struct walk_end {
    std::optional<std::size_t> index;
    uint8_t key = 0;
};
walk_end walk_list_keys(dialogue& ui, std::size_t count, const list_walk& walk);

}  // namespace tg
