// A chart read back from its dots as a reader's fingers would: the axes as the longest lines,
// the ticks as the dots that cross them, each tick's value from its braille label, and the
// labels read with the braille labels' own rule. Nothing of the chart's drawing is used.
#pragma once

#include <string>
#include <vector>

#include "draw/braille_label.h"
#include "image/tavrel.h"

namespace tg {

struct read_tick {
    // The tick's row on the value axis, or its column on a numeric x axis (0-based).
    int place = 0;
    double value = 0;
    bool read = false;
};

struct read_label {
    cell_run run;
    std::string text;
};

struct chart_reading {
    int value_axis_column = -1;
    int category_axis_row = -1;
    // Bottom to top.
    std::vector<read_tick> value_ticks;
    // Left to right; none for categories.
    std::vector<read_tick> x_ticks;
    std::vector<read_label> labels;

    // The row (as a fraction) where the ticks put the value, and the column for an x value.
    double row_of(double value) const;
    double column_of(double x) const;
    // The labels whose text is this.
    std::vector<cell_run> labels_reading(const std::string& text) const;
};

chart_reading read_chart(const tavrel& image, const std::string& braille_table);

// A bar read back: its sides' columns and the row of its top (or of its bottom, below the axis).
struct read_bar {
    int left = 0;
    int right = 0;
    int end_row = 0;
};

// The bars standing on the category axis, left to right: each a pair of sides that rise (or
// fall) from the axis with a blank margin between them.
std::vector<read_bar> read_bars(const tavrel& image, const chart_reading& chart);

}  // namespace tg
