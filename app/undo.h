// Undo: the slots A, B and C as they stood before each of the last 20 commands that changed
// them, kept by the menu pass around every item, and the View menu's undo item that brings the
// latest of them back.
//
// Other commands can follow the slot changes through `undo_history`: `revision` moves on with
// every change kept and every undo, and `last_touched` says which slots that one touched.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "image/image_slots.h"
#include "screen/dialogue.h"

namespace tg {

// How many changes are kept; the oldest goes first.
constexpr std::size_t undo_limit = 20;

// The three slots just before a command: copies of records 0 to 2 (the work image is scratch
// and never kept) and the record each of slots A, B and C named.
struct slot_state {
    std::array<tavrel, 3> records{};
    std::array<uint8_t, 3> names{};
};

// One command that left the slots other than before.
struct slot_change {
    // The command's menu line without its number and full stop: "Flip an image over on an axis".
    std::string name;
    // Slot A, B or C whose dots, size, viewport or named record differ after it (the margins,
    // found afresh by every reader, do not count, though undo brings them back too).
    std::array<bool, 3> touched{};
    // The record each slot named before the command.
    std::array<uint8_t, 3> names{};
    // The records as they were before, for those the command changed; null for the others.
    std::array<std::unique_ptr<tavrel>, 3> records;
};

struct undo_history {
    // Oldest first.
    std::deque<slot_change> changes;
    // Counts every change kept and every change undone.
    uint64_t revision = 0;
    // The slots that the latest kept or undone change touched.
    std::array<bool, 3> last_touched{};
};

// The slots as they stand now; on the heap, since it holds three full dot grids.
std::unique_ptr<slot_state> keep_slots(const std::array<tavrel, 4>& records,
                                       const slot_table& image_slots);
// Keeps a change named `name` when any slot differs from `before`; returns whether it did.
bool keep_change(undo_history& history, const slot_state& before,
                 const std::array<tavrel, 4>& records, const slot_table& image_slots,
                 std::string name);
// The name of a change made by the item of this menu line: " 1. Flip an image over on an
// axis." gives "Flip an image over on an axis".
std::string change_name(const std::string& menu_line);
// Brings back the slots as they were before the latest change kept, and says so.
void undo_last_change(dialogue& ui, undo_history& history, std::array<tavrel, 4>& records);

}  // namespace tg
