// Charts read back from their dots through their own ticks and labels: every value within one
// dot, every text as braille, every label clear of the lines; and each refusal.
#include "tactile/chart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/chart_reading.h"
#include "tests/image_builders.h"

namespace tg {
namespace {

constexpr const char* table_name = "en-ueb-g1.ctb";

struct drawn_chart {
    tavrel image;
    chart_outcome outcome;
};

drawn_chart chart_of(const std::string& csv, chart_kind kind, const std::string& title = "",
                     int width = 126, int height = 126) {
    drawn_chart made{sized_image(width, height), {}};
    const table_reading reading = read_number_table(csv);
    EXPECT_TRUE(reading.table);
    if (!reading.table) return made;
    made.outcome = draw_chart(made.image, *reading.table, {kind, title, table_name});
    return made;
}

bool raised(const tavrel& image, int x, int y) {
    return image.inside(x, y) && image.row(y)[x] != 0;
}

// The ticks are read whole: each label read as its number, 3 to 8 of them, on the middle rows
// of cell lines, equally far apart, 1, 2 or 5 times a power of ten between their values.
void expect_sound_ticks(const std::vector<read_tick>& ticks, bool rows) {
    ASSERT_GE(ticks.size(), 3u);
    ASSERT_LE(ticks.size(), 8u);
    const double step = ticks[1].value - ticks[0].value;
    const double power = std::pow(10.0, std::floor(std::log10(step) + 1e-9));
    const double mantissa = step / power;
    EXPECT_TRUE(std::abs(mantissa - 1) < 1e-6 || std::abs(mantissa - 2) < 1e-6 ||
                std::abs(mantissa - 5) < 1e-6)
        << step;
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "tick " << i << " at " << ticks[i].place);
        EXPECT_TRUE(ticks[i].read);
        if (rows) {
            EXPECT_EQ(ticks[i].place % 3, 1);
        }
        if (i == 0) continue;
        EXPECT_NEAR(ticks[i].value - ticks[i - 1].value, step, 1e-9);
        EXPECT_EQ(ticks[i].place - ticks[i - 1].place, ticks[1].place - ticks[0].place);
    }
}

// Each text is a label of its own, found by the labels' rule and clear of every other dot.
void expect_labels(const tavrel& image, const chart_reading& chart,
                   const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        const std::vector<cell_run> found = chart.labels_reading(text);
        ASSERT_FALSE(found.empty());
        tavrel without = image;
        erase_cells(without, found.front());
        EXPECT_TRUE(cells_fit(without, found.front()) && place_is_free(without, found.front()));
    }
}

struct bar_case {
    const char* name;
    const char* csv;
    const char* title;
    // The bars' values left to right (no bar for 0 or a missing value).
    std::vector<double> bars;
    std::vector<std::string> texts;
};

TEST(BarChart, EveryBarReadsBackThroughTheTicks) {
    const bar_case cases[] = {
        {"one series",
         "Fruit,Sold\nApples,12\nFigs,7\nPlums,3\n",
         "Fruit sales",
         {12, 7, 3},
         {"Fruit sales", "1", "1 Apples", "Figs", "2"}},
        {"four series, a negative, a missing value and a 0",
         "Town,North,South,East,West\nAmby,12,5,3,8\nBrent,7,9,,0\nCove,-3,4,6,2\n",
         "",
         {12, 5, 3, 8, 7, 9, -3, 4, 6, 2},
         {"North", "South", "East", "West", "Amby", "Brent", "Cove"}},
        {"all below 0",
         "Month,Loss\nMay,-250\nJune,-1200\n",
         "Losses",
         {-250, -1200},
         {"Losses", "May", "June"}},
        {"decimal comma",
         "Jahr;Wert\n2019;1,5\n2020;2,5\n2021;0,5\n",
         "",
         {1.5, 2.5, 0.5},
         {"2019", "2020", "2021", "0,5"}},
        {"a long name goes to the key",
         "Item,Count\nA,3\nB,4\nC,5\nD,6\nE,7\nThe longest name of all,8\nG,9\n",
         "",
         {3, 4, 5, 6, 7, 8, 9},
         {"A", "B", "G", "6", "6 The longest name of all"}},
    };
    for (const bar_case& c : cases) {
        SCOPED_TRACE(c.name);
        const drawn_chart made = chart_of(c.csv, chart_kind::bars, c.title);
        ASSERT_TRUE(made.outcome.drawn) << made.outcome.refusal;
        const chart_reading chart = read_chart(made.image, table_name);
        expect_sound_ticks(chart.value_ticks, true);
        EXPECT_TRUE(chart.x_ticks.empty());
        // The axes meet, the category axis at 0.
        EXPECT_TRUE(raised(made.image, chart.value_axis_column, chart.category_axis_row));
        EXPECT_NEAR(chart.row_of(0), chart.category_axis_row, 1e-9);
        expect_labels(made.image, chart, c.texts);
        const std::vector<read_bar> bars = read_bars(made.image, chart);
        ASSERT_EQ(bars.size(), c.bars.size());
        for (std::size_t i = 0; i < bars.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "bar " << i);
            EXPECT_NEAR(bars[i].end_row, chart.row_of(c.bars[i]), 1.0);
            EXPECT_GE(bars[i].right - bars[i].left + 1, 5);
            EXPECT_LE(bars[i].right - bars[i].left + 1, 12);
        }
    }
}

}  // namespace
}  // namespace tg
