// Translating a chart's texts, each once however often it is asked for.
#include "tactile/chart_labels.h"

#include "base/utf8.h"
#include "draw/braille_label_text.h"
#include "draw/braille_translator.h"

namespace tg {

bool chart_labels::table_loads() {
    return braille_table_loads(table);
}

const std::vector<uint8_t>& chart_labels::cells(std::string_view text) {
    const auto found = translated.find(text);
    if (found != translated.end()) return found->second;
    std::optional<label_cells> label = translate_label(table, utf32_of(text, U'?'));
    std::vector<uint8_t> made;
    if (label) {
        dots_7_8_dropped = dots_7_8_dropped || label->dots_7_8_dropped;
        made = std::move(label->cells);
    }
    // Blanks at either end would only move the label off its place.
    while (!made.empty() && made.back() == 0) made.pop_back();
    std::size_t leading = 0;
    while (leading < made.size() && made[leading] == 0) ++leading;
    made.erase(made.begin(), made.begin() + static_cast<std::ptrdiff_t>(leading));
    return translated.emplace(std::string(text), std::move(made)).first->second;
}

}  // namespace tg
