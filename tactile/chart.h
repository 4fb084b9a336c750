// A chart drawn from a table of numbers onto a black-and-white image of the page: bars, lines
// or points, with a braille title, a key, axes, ticks and their values, and category names, all
// placed so that every label touches nothing and every value reads back through the ticks.
#pragma once

#include <string>

#include "image/tavrel.h"
#include "import/number_table.h"
#include "tactile/chart_marks.h"

namespace tg {

// The most series each kind tells apart: textures for bars, line styles, symbols.
constexpr int most_bar_series = 4;
constexpr int most_line_series = 3;
constexpr int most_point_series = 3;

struct chart_request {
    chart_kind kind = chart_kind::bars;
    // UTF-8; empty for none.
    std::string title;
    // The braille table of every text.
    std::string braille_table;
};

struct chart_outcome {
    bool drawn = false;
    // Why not, one line, when not drawn.
    std::string refusal;
    // What made the refusal, a line of its own after it ("loading it failed." for a braille
    // table that cannot be used); empty when the refusal says it all.
    std::string cause;
    // The table gave dots 7 or 8 in some text; they were left out.
    bool dots_7_8_dropped = false;
};

// The kind's name in the lines: "bars", "lines", "points".
const char* chart_kind_name(chart_kind kind);

// Clears the image (which keeps its size) and draws the chart on it. When the chart is refused
// the image is left blank.
chart_outcome draw_chart(tavrel& image, const number_table& table, const chart_request& request);

// The line that says what was drawn: "A chart of bars: 2 series of 5 values."
std::string chart_summary(chart_kind kind, const number_table& table);

}  // namespace tg
