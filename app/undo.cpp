// Keeping the slots before a command, finding what the command changed, and undoing it.
#include "app/undo.h"

#include <cassert>

#include "base/format_text.h"

namespace tg {
namespace {

// Slots A, B and C name records 0 to 2 in some order: an exchange only swaps the entries.
uint8_t record_number(const std::array<tavrel, 4>& records, const tavrel* image) {
    const auto number = image - records.data();
    assert(number >= 0 && number < 3);
    return static_cast<uint8_t>(number);
}

// The margins are left out: every reader finds them afresh with scan_margins, so a command that
// only scanned them (the statistics, a save, a print) changed nothing anybody can tell.
bool same_contents(const tavrel& a, const tavrel& b) {
    return a.width == b.width && a.height == b.height && a.dots == b.dots &&
           a.source_width == b.source_width && a.source_height == b.source_height &&
           a.source_left == b.source_left && a.source_top == b.source_top && a.scale == b.scale &&
           a.key == b.key;
}

std::string slot_list(const std::array<bool, 3>& touched) {
    std::string letters;
    for (int slot = slot_a; slot <= slot_c; ++slot) {
        if (touched[slot]) letters.push_back(slot_letter(slot));
    }
    if (letters.size() == 1) return format_text("image %c", letters[0]);
    if (letters.size() == 2) return format_text("images %c and %c", letters[0], letters[1]);
    return "images A, B and C";
}

}  // namespace

std::unique_ptr<slot_state> keep_slots(const std::array<tavrel, 4>& records,
                                       const slot_table& image_slots) {
    auto state = std::make_unique<slot_state>();
    for (int i = 0; i < 3; ++i) {
        state->records[i] = records[i];
        state->names[i] = record_number(records, image_slots[i]);
    }
    return state;
}

bool keep_change(undo_history& history, const slot_state& before,
                 const std::array<tavrel, 4>& records, const slot_table& image_slots,
                 std::string name) {
    slot_change change;
    bool any = false;
    for (int slot = slot_a; slot <= slot_c; ++slot) {
        const uint8_t named = record_number(records, image_slots[slot]);
        change.touched[slot] =
            named != before.names[slot] ||
            !same_contents(before.records[before.names[slot]], *image_slots[slot]);
        any = any || change.touched[slot];
    }
    if (!any) return false;
    change.name = std::move(name);
    change.names = before.names;
    // Kept whole, margins too, so that undo brings back every field as it was.
    for (int number = 0; number < 3; ++number) {
        if (before.records[number] != records[number]) {
            change.records[number] = std::make_unique<tavrel>(before.records[number]);
        }
    }
    history.last_touched = change.touched;
    history.changes.push_back(std::move(change));
    if (history.changes.size() > undo_limit) history.changes.pop_front();
    ++history.revision;
    return true;
}

std::string change_name(const std::string& menu_line) {
    std::size_t start = menu_line.find(". ");
    start = start == std::string::npos ? 0 : start + 2;
    std::size_t end = menu_line.size();
    if (end > start && menu_line[end - 1] == '.') --end;
    return menu_line.substr(start, end - start);
}

void undo_last_change(dialogue& ui, undo_history& history, std::array<tavrel, 4>& records) {
    if (history.changes.empty()) {
        ui.say("There is no change to undo.");
        return;
    }
    slot_change change = std::move(history.changes.back());
    history.changes.pop_back();
    for (int number = 0; number < 3; ++number) {
        if (change.records[number]) records[number] = *change.records[number];
    }
    for (int slot = slot_a; slot <= slot_c; ++slot) {
        ui.image_slots[slot] = &records[change.names[slot]];
    }
    history.last_touched = change.touched;
    ++history.revision;
    ui.say(format_text("Undone: %s, %s.", change.name.c_str(), slot_list(change.touched).c_str()));
    const std::size_t left = history.changes.size();
    if (left == 0) {
        ui.say("No more changes can be undone.");
    } else if (left == 1) {
        ui.say("1 more change can be undone.");
    } else {
        ui.say(format_text("%zu more changes can be undone.", left));
    }
}

}  // namespace tg
