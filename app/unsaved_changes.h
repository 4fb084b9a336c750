// Which images hold changes that have not been saved, so that the exit question is never asked
// without a warning about work that would be lost. The state belongs to the record, so it
// moves with it when an exchange swaps the slots.
#pragma once

#include <array>

#include "app/program.h"

namespace tg {

// The slots' record numbers before a command, to tell a changed record from one that moved.
std::array<int, 3> slot_records(const program& state);
// After a change or an undo that touched slots: a touched slot that still names the record it
// named before has new contents, and that record is unsaved.
void note_change(program& state, const std::array<int, 3>& records_before);
// After a save of the image: its record holds nothing unsaved any more. Null saves nothing.
void note_saved(program& state, const tavrel* image);
// The line before the exit question, when any slot holds unsaved changes: "Image A has changes
// that are not saved.", "Images A and C have ..." or "Images A, B and C have ...", then
// "The setup has changes that are not saved." when the setup differs from its file as read or
// last saved.
void warn_unsaved_changes(program& state);

}  // namespace tg
