// Following the unsaved changes of the three records.
#include "app/unsaved_changes.h"

#include <string>

#include "base/format_text.h"

namespace tg {
namespace {

// Follows unsaved work by record, not by slot: a slot's pointer becomes an index into
// state.records, and the flag stays with that record when slots are exchanged. Call slot_records
// before a command, then note_change after it, so that new contents can be told from a moved
// record. A save clears the flag, and the warning reads the flags through the slots as they stand
// at that moment.
int record_of(const program& state, const tavrel* image) {
    return static_cast<int>(image - state.records.data());
}

}  // namespace

std::array<int, 3> slot_records(const program& state) {
    std::array<int, 3> records{};
    for (int slot = slot_a; slot <= slot_c; ++slot) {
        records[slot] = record_of(state, state.image_slots[slot]);
    }
    return records;
}

void note_change(program& state, const std::array<int, 3>& records_before) {
    for (int slot = slot_a; slot <= slot_c; ++slot) {
        if (!state.history.last_touched[slot]) continue;
        const int record = record_of(state, state.image_slots[slot]);
        // A slot that names another record now was exchanged: its state came with it.
        if (record == records_before[slot]) state.unsaved[record] = true;
    }
}

void note_saved(program& state, const tavrel* image) {
    if (image == nullptr) return;
    const int record = record_of(state, image);
    // A record number outside 0 to 2 leaves the three followed flags as they are.
    if (record >= 0 && record < 3) state.unsaved[record] = false;
}

void warn_unsaved_changes(program& state) {
    std::string letters;
    for (int slot = slot_a; slot <= slot_c; ++slot) {
        // The letter comes from the slot and the flag from its record: after A and C are
        // exchanged, unsaved work in record 0 is reported as image C.
        if (state.unsaved[record_of(state, state.image_slots[slot])]) {
            letters.push_back(slot_letter(slot));
        }
    }
    if (letters.size() == 1) {
        state.report_panel->write_line(
            format_text("Image %c has changes that are not saved.", letters[0]));
    } else if (letters.size() == 2) {
        state.report_panel->write_line(format_text(
            "Images %c and %c have changes that are not saved.", letters[0], letters[1]));
    } else if (letters.size() == 3) {
        state.report_panel->write_line("Images A, B and C have changes that are not saved.");
    }
    // The setup has no flag; its text is compared, so a setting changed and then put back gives no
    // warning.
    if (setup_file_text(*state.setup) != state.setup_as_saved) {
        state.report_panel->write_line("The setup has changes that are not saved.");
    }
}

}  // namespace tg
