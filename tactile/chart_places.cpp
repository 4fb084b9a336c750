// The places across and down, from the room the page gives.
#include "tactile/chart_places.h"

#include <algorithm>

namespace tg {
namespace {

constexpr int cell_width = chart_cell_width;
// A bar is 5 to 12 dots across; groups of bars stand at least 2 cells apart.
constexpr int narrowest_bar = 5;
constexpr int widest_bar = 12;
constexpr int group_gap = 2 * cell_width;
// A category of a line chart gets at most this many cells for its name.
constexpr int widest_line_category = 12;

}  // namespace

std::string category_number(std::size_t i) {
    return std::to_string(i + 1);
}

int widest_value_label(chart_labels& labels, double low, double high, char mark) {
    int widest = 0;
    for (int most = fewest_ticks; most <= most_ticks; ++most) {
        const std::optional<tick_scale> scale =
            choose_ticks(low, high, [most](const tick_scale& s) { return s.count <= most; });
        if (!scale) continue;
        for (int i = 0; i < scale->count; ++i) {
            widest = std::max(widest, labels.width(tick_text(*scale, i, mark)));
        }
    }
    return widest;
}

std::optional<category_places> place_categories(chart_labels& labels, chart_kind kind, int series,
                                                int count, int first_left, int width, int& needed) {
    const int number_cells = labels.width(category_number(static_cast<std::size_t>(count) - 1));
    needed = 0;
    const int widest = kind == chart_kind::bars ? widest_bar : widest_line_category;
    const int narrowest = kind == chart_kind::bars ? narrowest_bar : 1;
    for (int size = widest; size >= narrowest; --size) {
        category_places places;
        places.first_left = first_left;
        places.bar_width = size;
        places.group_width =
            kind == chart_kind::bars ? series * size + series - 1 : size * cell_width;
        if (places.group_width / cell_width < number_cells) continue;
        // An even pitch keeps every group's left column even.
        const int gap = group_gap + places.group_width % 2;
        const int span = count * places.group_width + (count - 1) * gap;
        needed = first_left + span;
        if (needed > width) continue;
        const int spare = width - needed;
        const int spread = count > 1 ? spare / (count - 1) / 2 * 2 : 0;
        places.pitch = places.group_width + gap + spread;
        return places;
    }
    // Not even the widest groups hold the numbers: at the least each group holds its number.
    if (needed == 0)
        needed = first_left + count * number_cells * cell_width + (count - 1) * group_gap;
    return std::nullopt;
}

std::optional<x_places> place_x_ticks(chart_labels& labels, double low, double high, char mark,
                                      int first_column, int width) {
    x_places places;
    places.first_column = first_column;
    const std::optional<tick_scale> scale = choose_ticks(low, high, [&](const tick_scale& s) {
        int widest = 0;
        for (int i = 0; i < s.count; ++i)
            widest = std::max(widest, labels.width(tick_text(s, i, mark)));
        const int last_cells = labels.width(tick_text(s, s.count - 1, mark));
        const int last_column =
            std::min(width - 1 - symbol_reach, (width / cell_width - last_cells) * cell_width);
        int apart = (last_column - first_column) / (s.count - 1);
        apart -= apart % 2;
        places.columns_apart = apart;
        return apart >= (widest + 2) * cell_width;
    });
    if (!scale) return std::nullopt;
    places.ticks = *scale;
    return places;
}

}  // namespace tg
