// The Statistics menu: the slot is chosen by the key itself, letters or digits.
#include <array>

#include "app/menu.h"
#include "embosser/setup_report.h"
#include "import/import_commands.h"
#include "screen/statistics_report.h"

namespace tg {
namespace {

// Writes reports on the images, the import files, the setup and the free memory. The image is
// looked up by slot at the time of the call, so after an exchange the letter follows the slot and
// not the record. Each item ends the menu once its report is written.
void report_slot(program& state, int slot) {
    dialogue ui = state.ui();
    report_image_statistics(ui, *state.image_slots[slot]);
}

void report_a(program& state) {
    report_slot(state, slot_a);
}
void report_b(program& state) {
    report_slot(state, slot_b);
}
void report_c(program& state) {
    report_slot(state, slot_c);
}
void clipart_statistics(program& state) {
    dialogue ui = state.ui();
    // The command only borrows the file; the program keeps ownership. The pointer is null when no
    // clip-art file has been opened.
    clipart_report_command(ui, state.current_clipart.get());
}
void scanner_statistics(program& state) {
    dialogue ui = state.ui();
    scanner_report_command(ui, state.current_scanner.get());
}
void setup_statistics(program& state) {
    dialogue ui = state.ui();
    report_setup(ui, *state.setup);
}
void free_memory(program& state) {
    dialogue ui = state.ui();
    report_free_memory(ui);
}

// menu_pass looks for the key within the item's key string, so 1, A and a all choose the first
// image. Item 7 has no line and is not shown, yet its key works.
constexpr std::array<menu_item, 7> statistics_items{{
    {"1Aa", " 1. Tavrel Image A.", report_a, false},
    {"2Bb", " 2. Tavrel Image B.", report_b, false},
    {"3Cc", " 3. Tavrel Image C.", report_c, false},
    {"4", " 4. Last accessed WordPerfect ClipArt file.", clipart_statistics, false},
    {"5", " 5. Last accessed scanner Image TIFF File.", scanner_statistics, false},
    {"6", " 6. Program Setup statistics.", setup_statistics, false},
    {"7", nullptr, free_memory, false},
}};

}  // namespace

uint8_t statistics_menu_step(program& state) {
    return menu_pass<statistics_items>(state, level_2_heading);
}

}  // namespace tg
