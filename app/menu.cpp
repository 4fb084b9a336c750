// The menu pass shared by every level-2 and level-3 handler.
#include "app/menu.h"

#include <cstring>
#include <string>

#include "app/unsaved_changes.h"
#include "platform/platform.h"
#include "screen/prompt_line.h"

namespace tg {
namespace {

// Every item runs between a copy of the slots and a look at what it changed. An item that opens
// a menu of its own finds its inner items' changes already kept (and so does undo itself): only
// an item that kept nothing and undid nothing keeps the change it made.
void run_item(program& state, const menu_item& item) {
    const auto before = keep_slots(state.records, state.image_slots);
    const std::array<int, 3> records_before = slot_records(state);
    const uint64_t revision = state.history.revision;
    item.action(state);
    if (state.history.revision != revision) return;
    // An unlisted item is named by its keys.
    const std::string name =
        item.line != nullptr ? change_name(item.line) : std::string("Item ") + item.keys;
    if (keep_change(state.history, *before, state.records, state.image_slots, name)) {
        note_change(state, records_before);
    }
}

}  // namespace

namespace menu_detail {

uint8_t menu_pass(program& state, const char* heading, std::span<const menu_item> items) {
    state.menu_panel->clear();
    state.menu_panel->write_line(heading);
    for (const menu_item& item : items) {
        if (item.line != nullptr) state.menu_panel->write_line(item.line);
    }
    dialogue ui = state.ui();
    const uint8_t key = ask_key(ui, "Enter your selection: ");
    state.report_panel->clear();
    if (leaves_menu(key)) return key_escape;
    for (const menu_item& item : items) {
        if (key != 0 && std::strchr(item.keys, key) != nullptr) {
            run_item(state, item);
            return item.stays ? key : key_escape;
        }
    }
    state.report_panel->write_line("Unrecognized selection.");
    return key;
}

}  // namespace menu_detail

void not_available(program& state) {
    state.report_panel->write_line("This item is not available yet.");
}

void repeat_menu(program& state, uint8_t (*step)(program&)) {
    while (step(state) != key_escape) {
    }
}

}  // namespace tg
