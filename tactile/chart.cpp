// The chart's layout: the scale of values and its ticks, the places of the categories or the x
// values across, the key and the title above, then the marks and the labels.
#include "tactile/chart.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "base/format_text.h"
#include "draw/braille_label.h"
#include "draw/braille_label_text.h"
#include "tactile/chart_places.h"

namespace tg {
namespace {

constexpr int cell_width = chart_cell_width;
constexpr int cell_height = chart_cell_height;
// Ticks of the value axis stand at least 2 cell lines apart, so that their labels have a blank
// cell line between them.
constexpr int tick_lines_apart = 2;
// Below the lowest tick: the line of the tick marks across the x axis, a blank line, the labels.
constexpr int lines_below_ticks = 3;
// The key's sample takes 3 cells, then a blank cell, then the name.
constexpr int key_name_cell = 4;

struct refused {
    std::string line;
    std::string cause{};
};

// One entry of the key above the chart (not the image's key of read print).
struct chart_key_entry {
    // The series (0-based) whose sample leads the entry; none for a category's entry.
    std::optional<int> series;
    std::vector<uint8_t> cells;
};

struct value_range {
    double low = 0;
    double high = 0;
    bool any = false;
};

value_range range_of(const number_table& table) {
    value_range range;
    for (const auto& series : table.values) {
        for (const std::optional<double>& v : series) {
            if (!v) continue;
            range.low = range.any ? std::min(range.low, *v) : *v;
            range.high = range.any ? std::max(range.high, *v) : *v;
            range.any = true;
        }
    }
    return range;
}

int most_series(chart_kind kind) {
    switch (kind) {
        case chart_kind::bars:
            return most_bar_series;
        case chart_kind::lines:
            return most_line_series;
        case chart_kind::points:
            return most_point_series;
    }
    return 0;
}

std::string too_wide(int needed, int width) {
    return format_text("The chart needs %d dots across; the page has %d.", needed, width);
}

std::string too_high(int needed, int height) {
    return format_text("The chart needs %d dots down; the page has %d.", needed, height);
}

int cells_across(const tavrel& image) {
    return image.width / cell_width;
}

class chart_drawing {
public:
    chart_drawing(tavrel& image, const number_table& table, const chart_request& request)
        : image(image), table(table), request(request), labels(request.braille_table) {}

    std::optional<refused> draw();
    bool dots_7_8_dropped() const { return labels.dots_7_8_dropped; }

private:
    std::optional<refused> lay_out_across();
    std::optional<refused> lay_out_down();
    void draw_axes();
    void draw_values();
    void draw_key();
    std::optional<refused> draw_names_below();
    std::optional<refused> place_below(const std::vector<uint8_t>& cells, int first_cell,
                                       int from_row);
    int lowest_bar_row(int category) const;
    int key_line() const;

    tavrel& image;
    const number_table& table;
    const chart_request& request;
    chart_labels labels;
    int series = 0;
    int rows = 0;
    value_range range;
    bool numeric_x = false;
    int axis_column = 0;
    category_places categories;
    x_places xs;
    value_places values;
    int axis_row = 0;
    int axis_end = 0;
    std::vector<chart_key_entry> key;
    // For each category, whether its name stands below the axis (else its number does).
    std::vector<bool> name_fits;
};

std::optional<refused> chart_drawing::draw() {
    series = static_cast<int>(table.series_names.size());
    rows = static_cast<int>(table.categories.size());
    range = range_of(table);
    if (!range.any) return refused{"The table has no numbers to draw."};
    if (series > most_series(request.kind)) {
        return refused{format_text("A chart of %s holds at most %d series; this table has %d.",
                                   chart_kind_name(request.kind), most_series(request.kind),
                                   series)};
    }
    numeric_x = request.kind != chart_kind::bars &&
                std::all_of(table.x_values.begin(), table.x_values.end(),
                            [](const std::optional<double>& x) { return x.has_value(); });
    if (request.kind == chart_kind::points && !numeric_x) {
        return refused{"A chart of points needs numbers in its first column."};
    }
    if (request.kind == chart_kind::bars) {
        range.low = std::min(range.low, 0.0);
        range.high = std::max(range.high, 0.0);
    }
    if (!choose_ticks(range.low, range.high, [](const tick_scale&) { return true; })) {
        return refused{"The numbers are too large for a chart."};
    }
    if (!labels.table_loads()) {
        const outcome_line why = no_table_failure(request.braille_table, request.braille_table);
        return refused{why.text, why.cause};
    }
    // The value labels end 2 cells before the tick's left dot, the first dot of a cell: the
    // axis is the second dot of that cell.
    const int label_cells = widest_value_label(labels, range.low, range.high, table.decimal_mark);
    axis_column = (label_cells + 1) * cell_width + 1;
    if (const auto problem = lay_out_across()) return problem;
    if (const auto problem = lay_out_down()) return problem;
    draw_axes();
    draw_values();
    draw_key();
    return draw_names_below();
}

std::optional<refused> chart_drawing::lay_out_across() {
    const int width = image.width;
    if (numeric_x) {
        double low = *table.x_values.front();
        double high = low;
        for (const std::optional<double>& x : table.x_values) {
            low = std::min(low, *x);
            high = std::max(high, *x);
        }
        // A blank column between the symbols and the ticks' right dots.
        const int first = axis_column + 2 + symbol_reach + 1;
        const std::optional<x_places> placed =
            place_x_ticks(labels, low, high, table.decimal_mark, first, width);
        if (!placed) {
            // Three ticks at the least, their labels 2 blank cells apart, the last one whole.
            const int label_cells = widest_value_label(labels, low, high, table.decimal_mark);
            const int apart = (label_cells + 2) * cell_width;
            return refused{too_wide(first + 2 * apart + label_cells * cell_width, width)};
        }
        xs = *placed;
        axis_end = std::min(width - 1, xs.column(xs.ticks.count - 1) + symbol_reach);
    } else {
        // A blank column between the first group and the ticks' right dots.
        const int first = axis_column + 3;
        int needed = 0;
        const std::optional<category_places> placed =
            place_categories(labels, request.kind, series, rows, first, width, needed);
        if (!placed) return refused{too_wide(needed, width)};
        categories = *placed;
        axis_end = std::min(width - 1, categories.left(rows - 1) + categories.group_width + 1);
        for (int i = 0; i < rows; ++i) {
            const int cells = labels.width(table.categories[static_cast<std::size_t>(i)]);
            name_fits.push_back(cells <= categories.group_width / cell_width);
        }
    }
    if (series > 1) {
        for (int s = 0; s < series; ++s) {
            key.push_back({s, labels.cells(table.series_names[static_cast<std::size_t>(s)])});
        }
    }
    for (int i = 0; i < static_cast<int>(name_fits.size()); ++i) {
        if (name_fits[static_cast<std::size_t>(i)]) continue;
        const std::string entry = category_number(static_cast<std::size_t>(i)) + " " +
                                  table.categories[static_cast<std::size_t>(i)];
        key.push_back({std::nullopt, labels.cells(entry)});
    }
    int widest = labels.width(request.title);
    for (const chart_key_entry& entry : key) {
        const int cells = static_cast<int>(entry.cells.size()) + (entry.series ? key_name_cell : 0);
        widest = std::max(widest, cells);
    }
    if (widest > cells_across(image)) return refused{too_wide(widest * cell_width, width)};
    return std::nullopt;
}

std::optional<refused> chart_drawing::lay_out_down() {
    // The title and the key's entries stand a blank cell line apart; the top tick's line after
    // another.
    const int top_line = key.empty() ? (request.title.empty() ? 0 : 2)
                                     : key_line() + 2 * static_cast<int>(key.size());
    const int lowest_line_at_most = image.height / cell_height - lines_below_ticks;
    const int room = lowest_line_at_most - top_line;
    if (room < (fewest_ticks - 1) * tick_lines_apart) {
        const int needed_lines =
            top_line + (fewest_ticks - 1) * tick_lines_apart + lines_below_ticks;
        return refused{too_high(needed_lines * cell_height, image.height)};
    }
    const int most = std::min(most_ticks, room / tick_lines_apart + 1);
    const std::optional<tick_scale> scale = choose_ticks(
        range.low, range.high, [most](const tick_scale& s) { return s.count <= most; });
    if (!scale) return refused{too_high(image.height + cell_height, image.height)};
    values.ticks = *scale;
    values.lines_apart = room / (scale->count - 1);
    values.lowest_line = top_line + (scale->count - 1) * values.lines_apart;
    axis_row = values.row(scale->zero_tick().value_or(0));
    return std::nullopt;
}

void chart_drawing::draw_axes() {
    const int top = values.row(values.ticks.count - 1);
    raise_path(image, line_path({axis_column, top}, {axis_column, values.row(0)}));
    raise_path(image, line_path({axis_column, axis_row}, {axis_end, axis_row}));
    const int label_end = axis_column / cell_width - 2;
    for (int i = 0; i < values.ticks.count; ++i) {
        const int row = values.row(i);
        raise_path(image, line_path({axis_column - 1, row}, {axis_column + 1, row}));
        const std::vector<uint8_t>& cells =
            labels.cells(tick_text(values.ticks, i, table.decimal_mark));
        write_cells(image, values.line(i), label_end + 1 - static_cast<int>(cells.size()), cells);
    }
    if (!numeric_x) return;
    for (int i = 0; i < xs.ticks.count; ++i) {
        const int column = xs.column(i);
        raise_path(image, line_path({column, axis_row - 1}, {column, axis_row + 1}));
    }
}

void chart_drawing::draw_values() {
    const auto column_of_row = [this](int r) {
        const std::size_t row = static_cast<std::size_t>(r);
        return numeric_x ? xs.column_of(*table.x_values[row]) : categories.centre(r);
    };
    for (int s = 0; s < series; ++s) {
        const auto& column = table.values[static_cast<std::size_t>(s)];
        std::vector<std::optional<dot_point>> places;
        for (int r = 0; r < rows; ++r) {
            const std::optional<double>& v = column[static_cast<std::size_t>(r)];
            if (!v) {
                places.emplace_back();
                continue;
            }
            const int row = values.row_of(*v);
            switch (request.kind) {
                case chart_kind::bars: {
                    const int left = categories.left(r) + s * (categories.bar_width + 1);
                    draw_bar(image, left, left + categories.bar_width - 1, axis_row, row, s);
                    break;
                }
                case chart_kind::lines:
                    places.push_back(dot_point{column_of_row(r), row});
                    break;
                case chart_kind::points:
                    draw_symbol(image, {column_of_row(r), row}, s);
                    break;
            }
        }
        if (request.kind == chart_kind::lines) draw_series_line(image, places, s);
    }
}

// The key's samples reach the row above their cell line: with no title a key that starts with a
// sample starts a line down, so that the sample stays on the page. The series come first.
int chart_drawing::key_line() const {
    if (!request.title.empty()) return 2;
    return !key.empty() && key.front().series ? 1 : 0;
}

void chart_drawing::draw_key() {
    if (!request.title.empty()) write_cells(image, 0, 0, labels.cells(request.title));
    int line = key_line();
    for (const chart_key_entry& entry : key) {
        if (entry.series) {
            draw_key_sample(image, request.kind, *entry.series, line);
            write_cells(image, line, key_name_cell, entry.cells);
        } else {
            write_cells(image, line, 0, entry.cells);
        }
        line += 2;
    }
}

// On the first free cell line below the row.
std::optional<refused> chart_drawing::place_below(const std::vector<uint8_t>& cells, int first_cell,
                                                  int from_row) {
    if (cells.empty()) return std::nullopt;
    const int count = static_cast<int>(cells.size());
    for (int line = from_row / cell_height + 1; (line + 1) * cell_height <= image.height; ++line) {
        const cell_run run{line, first_cell, count};
        if (cells_fit(image, run) && place_is_free(image, run)) {
            write_cells(image, line, first_cell, cells);
            return std::nullopt;
        }
    }
    return refused{too_high(image.height + 2 * cell_height, image.height)};
}

// The lowest row of the category's bars: a bar below 0 is hollow, and a name inside its
// outline would be read as part of it.
int chart_drawing::lowest_bar_row(int category) const {
    int lowest = axis_row;
    if (request.kind != chart_kind::bars) return lowest;
    for (const auto& column : table.values) {
        const std::optional<double>& v = column[static_cast<std::size_t>(category)];
        if (v) lowest = std::max(lowest, values.row_of(*v));
    }
    return lowest;
}

std::optional<refused> chart_drawing::draw_names_below() {
    if (numeric_x) {
        for (int i = 0; i < xs.ticks.count; ++i) {
            const std::vector<uint8_t>& cells =
                labels.cells(tick_text(xs.ticks, i, table.decimal_mark));
            if (const auto problem = place_below(cells, xs.column(i) / cell_width, axis_row))
                return problem;
        }
        return std::nullopt;
    }
    const int group_cells = categories.group_width / cell_width;
    for (int i = 0; i < rows; ++i) {
        const std::size_t r = static_cast<std::size_t>(i);
        const std::vector<uint8_t>& cells =
            labels.cells(name_fits[r] ? table.categories[r] : category_number(r));
        const int first =
            categories.left(i) / cell_width + (group_cells - static_cast<int>(cells.size())) / 2;
        if (const auto problem = place_below(cells, first, lowest_bar_row(i))) return problem;
    }
    return std::nullopt;
}

}  // namespace

const char* chart_kind_name(chart_kind kind) {
    switch (kind) {
        case chart_kind::bars:
            return "bars";
        case chart_kind::lines:
            return "lines";
        case chart_kind::points:
            return "points";
    }
    return "";
}

chart_outcome draw_chart(tavrel& image, const number_table& table, const chart_request& request) {
    clear_dots(image);
    chart_drawing drawing(image, table, request);
    const std::optional<refused> problem = drawing.draw();
    chart_outcome outcome;
    outcome.dots_7_8_dropped = drawing.dots_7_8_dropped();
    if (problem) {
        clear_dots(image);
        outcome.refusal = problem->line;
        outcome.cause = problem->cause;
        return outcome;
    }
    outcome.drawn = true;
    return outcome;
}

std::string chart_summary(chart_kind kind, const number_table& table) {
    const long rows = static_cast<long>(table.categories.size());
    return format_text("A chart of %s: %d series of %s.", chart_kind_name(kind),
                       static_cast<int>(table.series_names.size()),
                       counted(rows, "value", "values").c_str());
}

}  // namespace tg
