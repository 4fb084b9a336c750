// The Statistics menu: the slot is chosen by the key itself, letters or digits.
#include <array>

#include "app/menu.h"
#include "embosser/setup_report.h"
#include "image/statistics.h"

namespace tg {
namespace {

void report_lines(program& state, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) state.report_panel->write_line(line);
}

void report_image_statistics(program& state, int slot) {
    report_lines(state, image_statistics_lines(*state.image_slots[slot]));
}

void report_a(program& state) {
    report_image_statistics(state, slot_a);
}
void report_b(program& state) {
    report_image_statistics(state, slot_b);
}
void report_c(program& state) {
    report_image_statistics(state, slot_c);
}
void report_setup(program& state) {
    report_lines(state, setup_report_lines(*state.setup));
}
void report_free_memory(program& state) {
    state.report_panel->write_line(free_memory_line(state.io.free_memory()));
}

constexpr std::array<menu_item, 7> statistics_items{{
    {"1Aa", " 1. Tavrel Image A.", report_a, false},
    {"2Bb", " 2. Tavrel Image B.", report_b, false},
    {"3Cc", " 3. Tavrel Image C.", report_c, false},
    {"4", " 4. Last accessed WordPerfect ClipArt file.", not_available, false},
    {"5", " 5. Last accessed scanner Image TIFF File.", not_available, false},
    {"6", " 6. Program Setup statistics.", report_setup, false},
    {"7", nullptr, report_free_memory, false},
}};

}  // namespace

uint8_t statistics_menu_step(program& state) {
    return menu_pass(state, level_2_heading, statistics_items);
}

}  // namespace tg
