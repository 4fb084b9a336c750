// The View menu: the braille view, undo, the report history and the newer pictures, label,
// drawing and braille-file items.
#include <array>

#include "app/menu.h"
#include "app/unsaved_changes.h"
#include "screen/braille_view.h"
#include "screen/report_history.h"

namespace tg {
namespace {

void undo_item(program& state) {
    dialogue ui = state.ui();
    const std::array<int, 3> records_before = slot_records(state);
    const uint64_t revision = state.history.revision;
    undo_last_change(ui, state.history, state.records);
    // What was brought back differs from what may have been saved.
    if (state.history.revision != revision) note_change(state, records_before);
}

constexpr std::array<menu_item, 7> view_items{{
    {"1", " 1. Show a Tavrel Image as braille on the screen (BW).",
     dialogue_item<braille_view_command>, false},
    {"2", " 2. Undo the last change of a Tavrel Image.", undo_item, false},
    {"3", " 3. Read the earlier Report Panel lines again.", dialogue_item<report_history_command>,
     false},
    {"4", " 4. Pictures and charts: get, draw, chart, check.", open_menu<pictures_menu_step>,
     false},
    {"5", " 5. Braille labels in a Tavrel Image (BW).", braille_label_item, false},
    {"6", " 6. Draw lines, boxes, circles and arrows (BW).", drawing_item, false},
    {"7", " 7. Save or get a braille-ready BRF or PEF file.", open_menu<braille_file_menu_step>,
     false},
}};

}  // namespace

uint8_t view_menu_step(program& state) {
    return menu_pass<view_items>(state, level_2_heading);
}

}  // namespace tg
