// Charts read back from their dots through their own ticks and labels: every value within one
// dot, every text as braille, every label clear of the lines; and each refusal.
#include "tactile/chart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tactile/touch_check.h"
#include "tests/chart_reading.h"
#include "tests/image_builders.h"

namespace tg {
namespace {

// Each test draws a chart from CSV text and then knows it only by its dots: read_chart finds the
// axes, ticks and labels in the image, and the expected values are turned into rows and columns by
// the scale it read. A wrong tick label therefore shows up as a misplaced bar or point. chart_of
// does the drawing and the touch check, and the expect_ helpers judge ticks and labels. A test
// asserts that the chart was drawn before it reads the image, since a refused chart has nothing to
// read.
constexpr const char* table_name = "en-ueb-g1.ctb";

// Image and outcome travel together so that a refusal can be checked against the image as well as
// against its message.
struct drawn_chart {
    tavrel image;
    chart_outcome outcome;
};

// The default page of 126 x 126 dots is 63 braille cells across and 42 cell lines down, at 2
// columns and 3 rows a cell.
drawn_chart chart_of(const std::string& csv, chart_kind kind, const std::string& title = "",
                     int width = 126, int height = 126) {
    drawn_chart made{sized_image(width, height), {}};
    const table_reading reading = read_number_table(csv);
    EXPECT_TRUE(reading.table);
    // EXPECT_TRUE only records the failure and goes on, so this return is what keeps an empty
    // table from being dereferenced below. ASSERT_TRUE cannot stand here, because it needs a
    // function that returns void.
    if (!reading.table) return made;
    made.outcome = draw_chart(made.image, *reading.table, {kind, title, table_name});
    // Every chart passes the check for what fingers cannot read.
    if (made.outcome.drawn) {
        // A refused chart skips this check; the caller decides whether a refusal was expected.
        const touch_findings findings = check_touch(made.image);
        EXPECT_EQ(finding_count(findings), 0)
            << testing::PrintToString(touch_check_lines(findings));
    }
    return made;
}

// The ticks are read whole: each label read as its number, 3 to 8 of them, on the middle rows
// of cell lines, equally far apart, 1, 2 or 5 times a power of ten between their values.
void expect_sound_ticks(const std::vector<read_tick>& ticks, bool rows) {
    // The size comes first because ticks[1] is read just below. ASSERT leaves this helper only;
    // the calling test goes on.
    ASSERT_GE(ticks.size(), 3u);
    ASSERT_LE(ticks.size(), 8u);
    // The ticks have to come lowest value first: a step of 0 or less makes the mantissa NaN, which
    // fails all three comparisons.
    const double step = ticks[1].value - ticks[0].value;
    // The power of ten at or below the step: 20 gives 10 and mantissa 2, 0.5 gives 0.1 and
    // mantissa 5. The 1e-9 keeps a step of 1000 from dropping to power 100 and mantissa 10 if its
    // logarithm comes out a hair under 3.
    const double power = std::pow(10.0, std::floor(std::log10(step) + 1e-9));
    const double mantissa = step / power;
    EXPECT_TRUE(std::abs(mantissa - 1) < 1e-6 || std::abs(mantissa - 2) < 1e-6 ||
                std::abs(mantissa - 5) < 1e-6)
        << step;
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "tick " << i << " at " << ticks[i].place);
        EXPECT_TRUE(ticks[i].read);
        // Only ticks of the value axis are tied to cell lines: row 1 of the 3 in a line is its
        // middle one, as in value_places::row. Ticks of the x axis pass columns here, which follow
        // no such rule.
        if (rows) {
            EXPECT_EQ(ticks[i].place % 3, 1);
        }
        if (i == 0) continue;
        // Each difference is held against the first one, in value and in dots, so one label
        // misread or one tick moved by a dot is enough to fail.
        EXPECT_NEAR(ticks[i].value - ticks[i - 1].value, step, 1e-9);
        EXPECT_EQ(ticks[i].place - ticks[i - 1].place, ticks[1].place - ticks[0].place);
    }
}

// Each text is a label of its own, found by the labels' rule and clear of every other dot.
void expect_labels(const tavrel& image, const chart_reading& chart,
                   const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        // A text may be found more than once, such as a number that is both a tick's label and a
        // category's; the first run found is the one judged.
        const std::vector<cell_run> found = chart.labels_reading(text);
        ASSERT_FALSE(found.empty());
        // A fresh copy for each text: only the label under test is erased, so its own dots do not
        // count against its place while all other labels and lines still do.
        tavrel without = image;
        erase_cells(without, found.front());
        EXPECT_TRUE(cells_fit(without, found.front()) && place_is_free(without, found.front()));
    }
}

// One table with what its chart must give back: the bars category by category and, within a
// category, series by series, and texts that must each be found as a label.
struct bar_case {
    const char* name;
    const char* csv;
    const char* title;
    // The bars' values left to right (no bar for 0 or a missing value).
    std::vector<double> bars;
    // A name too wide for its group is expected twice: its number below the bars and number with
    // name in the key. A single bar is at most 12 dots, 6 cells, and "Apples" with its capital
    // sign takes 7, hence "1" and "1 Apples", while "Figs" stands under its bar.
    std::vector<std::string> texts;
};

// The cases vary what moves the bars or the labels: several series, values on both sides of 0 or
// all below it, a decimal comma, and names that do not fit.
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
        // Categories are names even when they look like numbers: 2019, 2020 and 2021 must not be
        // read as the ticks of a numeric axis.
        EXPECT_TRUE(chart.x_ticks.empty());
        // The axes meet, the category axis at 0.
        EXPECT_TRUE(raised(made.image, chart.value_axis_column, chart.category_axis_row));
        // The tolerance is far below a dot, unlike that for the bars' ends, because the axis has
        // to lie on the row of 0 itself.
        EXPECT_NEAR(chart.row_of(0), chart.category_axis_row, 1e-9);
        expect_labels(made.image, chart, c.texts);
        const std::vector<read_bar> bars = read_bars(made.image, chart);
        // This guards the indexing of c.bars below, and it also proves that no bar is drawn for a
        // gap or a 0: three towns with four series make 12 values, of which Brent's missing one
        // and its 0 leave 10 bars.
        ASSERT_EQ(bars.size(), c.bars.size());
        for (std::size_t i = 0; i < bars.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "bar " << i);
            // The end of a bar is a whole row while row_of gives a fraction, so the two can differ
            // by rounding alone.
            EXPECT_NEAR(bars[i].end_row, chart.row_of(c.bars[i]), 1.0);
            // Left and right are both columns of the bar, hence the + 1; 5 and 12 are
            // narrowest_bar and widest_bar in chart_places.cpp.
            EXPECT_GE(bars[i].right - bars[i].left + 1, 5);
            EXPECT_LE(bars[i].right - bars[i].left + 1, 12);
        }
    }
}

// A raised dot within one dot of the place.
bool dot_near(const tavrel& image, double column, double row) {
    // Rounded, not cut off, so that the window of 3 x 3 dots is centred on the nearest dot.
    const int x = static_cast<int>(std::lround(column));
    const int y = static_cast<int>(std::lround(row));
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (raised(image, x + dx, y + dy)) return true;
        }
    }
    return false;
}

// A place in the table's own units; the chart's ticks turn it into a column and a row.
struct line_point {
    double x;
    double value;
};

// The points are listed series by series, without a missing value: in the second case North has
// five, South lacks the one at 6 and East the one at 12.
struct line_case {
    const char* name;
    const char* csv;
    std::vector<line_point> points;
    std::vector<std::string> texts;
};

TEST(LineChart, EveryPointReadsBackThroughBothAxes) {
    const line_case cases[] = {
        {"one series",
         "Day,Rain\n1,4\n2,8\n3,6\n4,12\n5,10\n",
         {{1, 4}, {2, 8}, {3, 6}, {4, 12}, {5, 10}},
         {"1", "5"}},
        {"three series, negative and missing values",
         "Hour,North,South,East\n0,-4,2,7\n6,3,,9\n12,8,5,\n18,-2,6,11\n24,1,3,4\n",
         {{0, -4},
          {6, 3},
          {12, 8},
          {18, -2},
          {24, 1},
          {0, 2},
          {12, 5},
          {18, 6},
          {24, 3},
          {0, 7},
          {6, 9},
          {18, 11},
          {24, 4}},
         {"North", "South", "East"}},
        {"a thousand rows", "", {{1, 1}, {500, 500}, {1000, 1000}}, {}},
    };
    for (const line_case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string csv = c.csv;
        if (csv.empty()) {
            csv = "x,y\n";
            // A thousand rows on a page of 126 columns, so many points share a column; the three
            // points checked are the two ends and the middle.
            for (int i = 1; i <= 1000; ++i)
                csv += std::to_string(i) + "," + std::to_string(i) + "\n";
        }
        const drawn_chart made = chart_of(csv, chart_kind::lines);
        ASSERT_TRUE(made.outcome.drawn) << made.outcome.refusal;
        const chart_reading chart = read_chart(made.image, table_name);
        expect_sound_ticks(chart.value_ticks, true);
        expect_sound_ticks(chart.x_ticks, false);
        expect_labels(made.image, chart, c.texts);
        for (const line_point& p : c.points) {
            SCOPED_TRACE(testing::Message() << p.x << ", " << p.value);
            EXPECT_TRUE(dot_near(made.image, chart.column_of(p.x), chart.row_of(p.value)));
        }
    }
}

// The values at 2 and 4 are equal, so an unbroken line would run along this very row and fill the
// gap. Both have a neighbour on their far side, at 1 and at 5; a lone place would become a piece 5
// dots across and reach into the gap.
TEST(LineChart, AMissingValueBreaksTheLine) {
    const drawn_chart made = chart_of("x,y\n1,5.2\n2,5.2\n3,\n4,5.2\n5,8\n", chart_kind::lines);
    ASSERT_TRUE(made.outcome.drawn) << made.outcome.refusal;
    const chart_reading chart = read_chart(made.image, table_name);
    const int row = static_cast<int>(std::lround(chart.row_of(5.2)));
    const int from = static_cast<int>(std::lround(chart.column_of(2)));
    const int to = static_cast<int>(std::lround(chart.column_of(4)));
    EXPECT_TRUE(raised(made.image, from, row));
    EXPECT_TRUE(raised(made.image, to, row));
    // The ends belong to the line and are left out; every column strictly between them must be
    // blank.
    for (int x = from + 1; x < to; ++x) EXPECT_FALSE(raised(made.image, x, row)) << x;
}

TEST(LineChart, CategoriesStandBelowTheirPoints) {
    const drawn_chart made =
        chart_of("Month,Sun\nJan,2\nFeb,3\nMar,5\nApr,7\n", chart_kind::lines, "Sunshine");
    ASSERT_TRUE(made.outcome.drawn) << made.outcome.refusal;
    const chart_reading chart = read_chart(made.image, table_name);
    expect_sound_ticks(chart.value_ticks, true);
    EXPECT_TRUE(chart.x_ticks.empty());
    expect_labels(made.image, chart, {"Sunshine", "Jan", "Feb", "Mar", "Apr"});
    const std::pair<const char*, double> values[] = {
        {"Jan", 2}, {"Feb", 3}, {"Mar", 5}, {"Apr", 7}};
    for (const auto& [name, value] : values) {
        SCOPED_TRACE(name);
        const cell_run label = chart.labels_reading(name).front();
        // The point stands above the middle of its name.
        const double middle = label.first * 2 + label.count - 0.5;
        // A label of n cells covers 2n columns, so its middle is first * 2 + n - 0.5: 4 cells from
        // cell 10 on cover columns 20 to 27, with the middle at 23.5. That lies between two dots,
        // and the one-dot window takes in both.
        EXPECT_TRUE(dot_near(made.image, middle, chart.row_of(value)));
    }
}

// The symbol of the series, found centred within one dot of the place.
bool symbol_near(const tavrel& image, int series, double column, double row) {
    const int cx = static_cast<int>(std::lround(column));
    const int cy = static_cast<int>(std::lround(row));
    // Nine centres are tried, and one where the whole pattern fits is enough.
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const int x = cx + dx;
            const int y = cy + dy;
            bool found = true;
            for (int j = -2; j <= 2 && found; ++j) {
                for (int i = -2; i <= 2 && found; ++i) {
                    // The outer ring of the 5 x 5 window: series 1 needs it raised, series 0 looks
                    // only at the 3 x 3 dots inside it.
                    const bool edge = std::abs(i) == 2 || std::abs(j) == 2;
                    if (series == 0 && !edge) found = raised(image, x + i, y + j);
                    if (series == 1 && edge) found = raised(image, x + i, y + j);
                    // The blank centre tells the hollow square from a filled one.
                    if (series == 1 && i == 0 && j == 0) found = !raised(image, x, y);
                    if (series == 2 && (i == 0 || j == 0)) found = raised(image, x + i, y + j);
                    // The four dots diagonal to the centre must be blank, or a solid square with
                    // longer arms would pass as a plus.
                    if (series == 2 && std::abs(i) == 1 && std::abs(j) == 1) {
                        found = !raised(image, x + i, y + j);
                    }
                }
            }
            if (found) return true;
        }
    }
    return false;
}

// The x value 172.5 proves that a place follows the number and not the order of the rows. Age has
// no value there and Shoe has none at 160, so those two series have three points each.
TEST(PointChart, EverySymbolReadsBackThroughBothAxes) {
    const drawn_chart made =
        chart_of("Height,Weight,Age,Shoe\n150,50,21,36\n160,55,30,\n172.5,65,,40\n180,80,35,44\n",
                 chart_kind::points, "People");
    ASSERT_TRUE(made.outcome.drawn) << made.outcome.refusal;
    const chart_reading chart = read_chart(made.image, table_name);
    expect_sound_ticks(chart.value_ticks, true);
    expect_sound_ticks(chart.x_ticks, false);
    expect_labels(made.image, chart, {"People", "Weight", "Age", "Shoe"});
    // The series is counted from 0 after the first column, which is the x axis: Weight is 0, Age
    // 1, Shoe 2.
    struct point {
        int series;
        double x;
        double value;
    };
    const point points[] = {{0, 150, 50},   {0, 160, 55}, {0, 172.5, 65}, {0, 180, 80},
                            {1, 150, 21},   {1, 160, 30}, {1, 180, 35},   {2, 150, 36},
                            {2, 172.5, 40}, {2, 180, 44}};
    for (const point& p : points) {
        SCOPED_TRACE(testing::Message() << p.series << ": " << p.x << ", " << p.value);
        EXPECT_TRUE(symbol_near(made.image, p.series, chart.column_of(p.x), chart.row_of(p.value)));
    }
}

// A bar below 0 is hollow: its category's name stands below it, not inside its outline.
TEST(BarChart, ANameStandsBelowItsBarBelowZero) {
    const drawn_chart made = chart_of("Week,Change\n1,4\n2,-9\n3,6\n", chart_kind::bars, "Change");
    ASSERT_TRUE(made.outcome.drawn) << made.outcome.refusal;
    const chart_reading chart = read_chart(made.image, table_name);
    expect_labels(made.image, chart, {"1", "2", "3"});
    const std::vector<read_bar> bars = read_bars(made.image, chart);
    // Needed before bars[1], the bar of -9: it is the second from the left whichever side of 0 it
    // is on.
    ASSERT_EQ(bars.size(), 3u);
    const cell_run name = chart.labels_reading("2").front();
    // The name's top row is below the bar's bottom.
    EXPECT_GT(name.line * 3, bars[1].end_row);
}

// The key's samples stand whole at the top of the page when there is no title: the first
// sample is the topmost thing in the key's first 3 cells, and it is all there.
TEST(Chart, TheKeysFirstSampleStandsWholeWithoutATitle) {
    // The first 6 columns are the key's 3 sample cells; the result is the row of their topmost
    // dot, or -1 if they are blank.
    const auto top_row = [](const tavrel& image) {
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < 6; ++x) {
                if (raised(image, x, y)) return y;
            }
        }
        return -1;
    };
    {
        SCOPED_TRACE("bars: the outline of series 1");
        const drawn_chart made =
            chart_of("Town,North,South\nAmby,12,5\nBrent,7,9\n", chart_kind::bars);
        ASSERT_TRUE(made.outcome.drawn) << made.outcome.refusal;
        const int y = top_row(made.image);
        // The outline is 6 dots across and 5 down, two rows more than a cell line has, so a sample
        // cut off at the page's top edge would lose a side.
        for (int x = 0; x < 6; ++x) {
            EXPECT_TRUE(raised(made.image, x, y)) << x;
            EXPECT_TRUE(raised(made.image, x, y + 4)) << x;
        }
        for (int row = y; row <= y + 4; ++row) {
            EXPECT_TRUE(raised(made.image, 0, row)) << row;
            EXPECT_TRUE(raised(made.image, 5, row)) << row;
        }
    }
    {
        SCOPED_TRACE("lines: the rising line of series 1, both ends");
        const drawn_chart made =
            chart_of("Day,North,South\n1,4,5\n2,8,6\n3,6,2\n", chart_kind::lines);
        ASSERT_TRUE(made.outcome.drawn) << made.outcome.refusal;
        const int y = top_row(made.image);
        // The sample climbs to the right, so its topmost dot is at the right end and its left end
        // lies 4 rows lower.
        EXPECT_TRUE(raised(made.image, 5, y));
        EXPECT_TRUE(raised(made.image, 0, y + 4));
    }
}

// With no title and no sample, the key's first entry is the page's first cell line.
TEST(Chart, AKeyOfCategoriesAloneStartsTheFirstLine) {
    const drawn_chart made =
        chart_of("Item,Count\nThe longest name of all,8\nG,9\n", chart_kind::bars);
    ASSERT_TRUE(made.outcome.drawn) << made.outcome.refusal;
    const std::vector<cell_run> entry =
        read_chart(made.image, table_name).labels_reading("1 The longest name of all");
    // Exactly one run: number and name have to be read together as a single label, and nowhere a
    // second time.
    ASSERT_EQ(entry.size(), 1u);
    EXPECT_EQ(entry.front().line, 0);
    EXPECT_EQ(entry.front().first, 0);
}

// A name of one cell with few dots would be a stray dot or a speck standing alone: every key's
// sample reaches to the blank cell before its name.
TEST(Chart, ShortNamesInTheKeyStandByTheirSamples) {
    // Lower-case letters take one cell without a capital sign, and "a" is a single dot, the
    // hardest name to keep from standing alone.
    const std::pair<const char*, chart_kind> cases[] = {
        {"Year,a,i,c,k\n2019,3,4,5,6\n2020,5,6,7,1\n", chart_kind::bars},
        {"Day,a,b,c\n1,4,5,2\n2,8,6,3\n3,6,2,7\n", chart_kind::lines},
        {"Day,a,b,c\n1,4,5,2\n2,8,6,3\n3,6,2,7\n", chart_kind::points},
    };
    for (const auto& [csv, kind] : cases) {
        for (const char* title : {"", "T"}) {
            SCOPED_TRACE(testing::Message() << chart_kind_name(kind) << " '" << title << "'");
            // The chart passes the check (in chart_of), and its names read back.
            const drawn_chart made = chart_of(csv, kind, title);
            ASSERT_TRUE(made.outcome.drawn) << made.outcome.refusal;
            expect_labels(made.image, read_chart(made.image, table_name), {"a", "c"});
        }
    }
}

// The message is compared whole, so the counts and dot sizes in it are checked too. The first
// column is not a series: six columns make the 5 series of the third case.
TEST(Chart, RefusalsInOneLine) {
    struct test_case {
        const char* csv;
        chart_kind kind;
        int width;
        int height;
        const char* refusal;
    };
    // The 108 dots: "10" takes 3 cells with its number sign, so bars of 5 dots are too narrow and
    // 6 is the least. Ten of them with nine gaps of 4 make 96, and 12 more lie to their left. For
    // the values of 1.7e308, steps of 5e307 would need 9 ticks, more than the 8 allowed, and from
    // 1e308 on the end ticks or the step itself are infinite, so no scale is found.
    const test_case cases[] = {
        {"A,B\nx,\n", chart_kind::bars, 126, 126, "The table has no numbers to draw."},
        {"A\nx\n", chart_kind::lines, 126, 126, "The table has no numbers to draw."},
        {"A,B,C,D,E,F\nx,1,2,3,4,5\n", chart_kind::bars, 126, 126,
         "A chart of bars holds at most 4 series; this table has 5."},
        {"A,B,C,D,E\nx,1,2,3,4\n", chart_kind::lines, 126, 126,
         "A chart of lines holds at most 3 series; this table has 4."},
        {"A,B,C,D,E\n1,1,2,3,4\n", chart_kind::points, 126, 126,
         "A chart of points holds at most 3 series; this table has 4."},
        {"A,B\n1,1\nx,2\n", chart_kind::points, 126, 126,
         "A chart of points needs numbers in its first column."},
        {"A,B\na,1\nb,2\nc,3\nd,4\ne,5\nf,6\ng,7\nh,8\ni,9\nj,10\n", chart_kind::bars, 60, 126,
         "The chart needs 108 dots across; the page has 60."},
        {"A,B\na,-1.7e308\nb,1.7e308\n", chart_kind::lines, 126, 126,
         "The numbers are too large for a chart."},
        {"A,B\n1000,1\n2000,2\n", chart_kind::points, 40, 126,
         "The chart needs 54 dots across; the page has 40."},
        {"A,B\na,1\nb,2\n", chart_kind::bars, 126, 20,
         "The chart needs 21 dots down; the page has 20."},
    };
    for (const test_case& c : cases) {
        SCOPED_TRACE(c.refusal);
        const drawn_chart made = chart_of(c.csv, c.kind, "", c.width, c.height);
        EXPECT_FALSE(made.outcome.drawn);
        EXPECT_EQ(made.outcome.refusal, c.refusal);
        // A refused chart must leave the image blank, so every reason to refuse has to be settled
        // before the first dot is raised.
        EXPECT_EQ(max_dot(made.image), 0);
    }
    // This refusal stands apart from the cases because chart_of passes a fixed braille table name;
    // the outcome here also carries a cause besides the refusal.
    const table_reading reading = read_number_table("A,B\nx,1\n");
    tavrel image = sized_image(126, 126);
    const chart_outcome no_table =
        draw_chart(image, *reading.table, {chart_kind::bars, "", "nosuch.ctb"});
    EXPECT_EQ(no_table.refusal, "No braille table can be made of nosuch.ctb.");
    EXPECT_EQ(no_table.cause, "loading it failed.");
}

}  // namespace
}  // namespace tg
