// Where a chart's parts stand: the categories across, or the ticks of a numeric x axis, and the
// ticks of the value axis down; each as columns and rows of the dot grid, 0-based.
#pragma once

#include <cmath>
#include <optional>
#include <string>

#include "image/braille_cell.h"
#include "tactile/chart_labels.h"
#include "tactile/chart_marks.h"
#include "tactile/chart_ticks.h"

namespace tg {

constexpr int chart_cell_width = braille_cell_width;
constexpr int chart_cell_height = braille_cell_height;
// The symbols of a chart of points reach 2 dots from their centre.
constexpr int symbol_reach = 2;

// Where each category stands across: groups of the same width, their left columns even so a
// label inside one starts on a whole cell.
struct category_places {
    int first_left = 0;
    int pitch = 0;
    int group_width = 0;
    int bar_width = 0;

    int left(int i) const { return first_left + i * pitch; }
    int centre(int i) const { return left(i) + group_width / 2; }
};

// The numeric x axis: its ticks and the columns of the first one and between two.
struct x_places {
    tick_scale ticks;
    int first_column = 0;
    int columns_apart = 0;

    int column(int i) const { return first_column + i * columns_apart; }
    int column_of(double x) const {
        return first_column +
               static_cast<int>(std::lround((x - ticks.value(0)) / ticks.step() * columns_apart));
    }
};

// The value axis: its ticks, the cell line of the lowest and the lines between two.
struct value_places {
    tick_scale ticks;
    int lowest_line = 0;
    int lines_apart = 0;

    int line(int i) const { return lowest_line - i * lines_apart; }
    int row(int i) const { return line(i) * chart_cell_height + 1; }
    int row_of(double v) const {
        return row(0) - static_cast<int>(std::lround((v - ticks.value(0)) / ticks.step() *
                                                     lines_apart * chart_cell_height));
    }
};

// The category's number (0-based) as it stands for a name that does not fit: "1", "2", ...
std::string category_number(std::size_t i);

// The widest value label of any scale from low to high the value axis could get, so that the
// axis's column is known before the key decides how many ticks there is room for.
int widest_value_label(chart_labels& labels, double low, double high, char mark);

// The widest bars (or the widest category cells of a line chart) that fit across from
// first_left, with every category's number fitting inside its group; the groups spread over
// the room left. Nothing when none fits; needed is then the width the narrowest would need.
std::optional<category_places> place_categories(chart_labels& labels, chart_kind kind, int series,
                                                int count, int first_left, int width, int& needed);

// The x ticks of a numeric x axis from the first column on, their labels starting in the tick's
// cell with 2 blank cells between them, the last one inside the image.
std::optional<x_places> place_x_ticks(chart_labels& labels, double low, double high, char mark,
                                      int first_column, int width);

}  // namespace tg
