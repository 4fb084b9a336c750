// Reading a chart back from its dots.
#include "tests/chart_reading.h"

#include <cmath>
#include <string>

#include "draw/braille_label_text.h"
#include "platform/cp437.h"
#include "tests/image_builders.h"

namespace tg {
namespace {

// The longest run of raised dots down the column: its length, and its last row.
std::pair<int, int> longest_run_down(const tavrel& image, int x) {
    // Stays {0, 0} for a blank column. Only a longer run replaces the best, so of two equal ones
    // the upper is kept.
    std::pair<int, int> best{0, 0};
    int run = 0;
    for (int y = 0; y < image.height; ++y) {
        run = raised(image, x, y) ? run + 1 : 0;
        if (run > best.first) best = {run, y};
    }
    return best;
}

int run_across_from(const tavrel& image, int x, int y) {
    int run = 0;
    while (raised(image, x + run, y)) ++run;
    return run;
}

// True only if the whole text is a number, with a comma or a point before the decimals: "3,5"
// gives 3.5, but "12a" is false. The value may have been set to 12 by then, so callers must go by
// the result.
bool number_of(const std::string& text, double& value) {
    std::string plain = text;
    for (char& c : plain) {
        if (c == ',') c = '.';
    }
    if (plain.empty()) return false;
    std::size_t used = 0;
    try {
        value = std::stod(plain, &used);
    } catch (...) {
        return false;
    }
    return used == plain.size();
}

// A straight line through the first and last ticks, also followed beyond them. With 0 at row 90
// and 10 at row 60, the value 5 lies at 90 + 5 * -30 / 10 = 75. Both end ticks need values read
// from labels, and different ones. Fewer than two ticks give 0.
double between(const std::vector<read_tick>& ticks, double value) {
    if (ticks.size() < 2) return 0;
    const read_tick& a = ticks.front();
    const read_tick& b = ticks.back();
    return a.place + (value - a.value) * (b.place - a.place) / (b.value - a.value);
}

}  // namespace

double chart_reading::row_of(double value) const {
    return between(value_ticks, value);
}

double chart_reading::column_of(double x) const {
    return between(x_ticks, x);
}

std::vector<cell_run> chart_reading::labels_reading(const std::string& text) const {
    std::vector<cell_run> found;
    for (const read_label& label : labels) {
        if (label.text == text) found.push_back(label.run);
    }
    return found;
}

// The steps build on each other: labels come first because the ticks take their values from them,
// then the value axis, then the category axis, which is searched for from the value axis's column.
chart_reading read_chart(const tavrel& image, const std::string& braille_table) {
    chart_reading chart;
    for (const cell_run& run : find_braille_labels(image)) {
        std::string text;
        // A label that cannot be read stays in the list with an empty text, so its place is still
        // known.
        for (const char32_t c : read_label_text(image, braille_table, run).value_or(U"")) {
            append_utf8(text, c);
        }
        chart.labels.push_back({run, text});
    }
    std::pair<int, int> axis{0, 0};
    for (int x = 0; x < image.width; ++x) {
        const std::pair<int, int> run = longest_run_down(image, x);
        if (run.first > axis.first) {
            axis = run;
            chart.value_axis_column = x;
        }
    }
    const int ax = chart.value_axis_column;
    int longest = 0;
    for (int y = 0; y < image.height; ++y) {
        const int run = run_across_from(image, ax, y);
        if (run > longest) {
            longest = run;
            chart.category_axis_row = y;
        }
    }
    const int ya = chart.category_axis_row;
    // Gives the tick the number of the first label on that cell line whose run fits. If the label
    // is no number, the tick stays unread.
    const auto label_value = [&chart](int line, auto matches, read_tick& tick) {
        for (const read_label& label : chart.labels) {
            if (label.run.line == line && matches(label.run)) {
                tick.read = number_of(label.text, tick.value);
                return;
            }
        }
    };
    // From the axis's lowest row up: a run of 30 dots ending in row 39 covers rows 39 to 10.
    for (int y = axis.second; y > axis.second - axis.first; --y) {
        if (!raised(image, ax - 1, y) || !raised(image, ax + 1, y) ||
            raised(image, ax - 1, y - 1) || raised(image, ax - 1, y + 1)) {
            continue;
        }
        read_tick tick{y};
        // The label ends within 2 cells of the tick's left dot.
        const int tick_cell = (ax - 1) / 2;
        // With the axis in column 21 the left dot is in cell (21 - 1) / 2 = 10, so the label must
        // end in cell 8 or 9.
        label_value(
            y / 3,
            [tick_cell](const cell_run& run) {
                const int last = run.first + run.count - 1;
                return last < tick_cell && last >= tick_cell - 2;
            },
            tick);
        chart.value_ticks.push_back(tick);
    }
    // Starts two columns on, past the right-hand dots of the value ticks. A bar's side rises or
    // falls from the axis but does not cross it, so it is no tick.
    for (int x = ax + 2; x < image.width; ++x) {
        if (!raised(image, x, ya - 1) || !raised(image, x, ya + 1) ||
            raised(image, x - 1, ya - 1) || raised(image, x + 1, ya - 1) ||
            raised(image, x - 1, ya + 1) || raised(image, x + 1, ya + 1)) {
            continue;
        }
        read_tick tick{x};
        // Labels may hang on different lines, so each line below the axis is tried until one gives
        // a number. A label belongs to the tick if it starts in the tick's cell: column 41 is cell
        // 20.
        for (int line = ya / 3 + 1; line * 3 < image.height && !tick.read; ++line) {
            label_value(
                line, [x](const cell_run& run) { return run.first == x / 2; }, tick);
        }
        chart.x_ticks.push_back(tick);
    }
    return chart;
}

std::vector<read_bar> read_bars(const tavrel& image, const chart_reading& chart) {
    std::vector<read_bar> bars;
    const int ya = chart.category_axis_row;
    for (int x = chart.value_axis_column + 2; x < image.width; ++x) {
        // Each column is tried above the axis first, then below.
        for (const int way : {-1, 1}) {
            // A side leaves the axis, and the dot beside it inside the bar is blank.
            if (!raised(image, x, ya + way) || raised(image, x - 1, ya + way)) continue;
            int right = x + 1;
            while (right < image.width && !raised(image, right, ya + way)) ++right;
            if (right >= image.width) continue;
            int end = ya + way;
            while (raised(image, x, end + way)) end += way;
            // The top joins the two sides.
            if (run_across_from(image, x, end) != right - x + 1) continue;
            bars.push_back({x, right, end});
            // Goes on after the right side, so that it is not taken for the left side of another
            // bar.
            x = right;
            break;
        }
    }
    return bars;
}

}  // namespace tg
