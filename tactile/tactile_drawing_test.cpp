// The tactile drawing of pictures painted in flat colours, each measured against the rules of
// the drawing by the measures of tests/tactile_rules.h.
#include "tactile/tactile_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "tactile/tactile_picture.h"
#include "tests/tactile_rules.h"

namespace tg {
namespace {

using shape = painted_shape::kind;

constexpr paint white{255, 255, 255};
constexpr paint panel_grey{234, 234, 242};
constexpr paint dark_grey{60, 60, 60};

struct drawn {
    std::unique_ptr<tavrel> image = std::make_unique<tavrel>();
    tactile_picture_result result;
    dot_mapping mapping;
};

drawn draw(const painted_picture& picture, uint16_t page_side = 126,
           const std::vector<dot_box>& blank_boxes = {}) {
    const page_size dots{page_side, page_side};
    painted_decoder page{picture};
    drawn made;
    made.result = draw_tactile_picture(page, dots, blank_boxes, *made.image);
    made.mapping = {made.image->scale, made.result.enlarge};
    return made;
}

// The rules that hold for every picture: nothing stray, lines one dot wide.
void expect_clean(const rule_measures& m) {
    EXPECT_EQ(m.stray_dots, 0);
    EXPECT_EQ(m.specks, 0);
    EXPECT_LE(m.square_share, 0.01);
}

// A plotting library's line chart: a grey panel with white grid lines on white paper, and
// three curves of the usual colours 2 pixels wide, 5 pixels a dot.
painted_picture line_chart() {
    painted_picture p{630, 630};
    p.shapes.push_back({shape::box, 60, 60, 570, 570, 1, panel_grey});
    for (int g = 120; g < 570; g += 60) {
        p.shapes.push_back({shape::line, g, 60, g, 570, 2, white});
        p.shapes.push_back({shape::line, 60, g, 570, g, 2, white});
    }
    const paint curves[] = {{31, 119, 180}, {255, 127, 14}, {44, 160, 44}};
    for (int c = 0; c < 3; ++c) {
        int from_x = 80;
        int from_y = 315;
        for (int x = 80; x <= 550; x += 30) {
            const int y = 315 + static_cast<int>(std::lround(180 * std::sin(x / 90.0 + c * 2.0)));
            if (x > 80) p.shapes.push_back({shape::line, from_x, from_y, x, y, 2, curves[c], true});
            from_x = x;
            from_y = y;
        }
    }
    return p;
}

TEST(TactileDrawing, LineChartKeepsFrameAndCurvesAndDropsPanelAndGrid) {
    const painted_picture chart = line_chart();
    const drawn made = draw(chart);
    ASSERT_TRUE(made.result.read);
    ASSERT_TRUE(made.result.summary);
    EXPECT_EQ(made.image->width, 126);
    EXPECT_EQ(made.image->scale, 5);
    EXPECT_EQ(made.result.summary->textures, 0);
    const rule_measures m =
        measure_rules(truth_of(chart, {white, panel_grey}, made.mapping, *made.image), *made.image);
    EXPECT_EQ(m.background_raised, 0);
    EXPECT_GE(m.outline_cover, 0.9);
    EXPECT_GE(m.stroke_cover, 0.9);
    // The three curves cross, so all of them are one group.
    EXPECT_EQ(m.stroke_groups, 1);
    expect_clean(m);
    EXPECT_LE(m.raised_share, 0.1);
}

TEST(TactileDrawing, SmoothedChartKeepsPaperAndPanelApartAndDrawsTheFrame) {
    // As a renderer draws it: the edges smoothed, the grid lines 1.2 pixels wide, so that
    // colours between the panel's and the paper's cover more of the picture than the curves.
    painted_picture chart = line_chart();
    for (painted_shape& s : chart.shapes) {
        if (s.colour == white) s.width = 1.2;
    }
    chart.antialias = 2;
    const drawn made = draw(chart);
    ASSERT_TRUE(made.result.summary);
    EXPECT_EQ(made.result.summary->backgrounds, 2);
    const rule_measures m =
        measure_rules(truth_of(chart, {white, panel_grey}, made.mapping, *made.image), *made.image);
    EXPECT_GE(m.outline_cover, 0.9);
    EXPECT_GE(m.stroke_cover, 0.9);
    expect_clean(m);
}

TEST(TactileDrawing, MapOfFourCountriesHasFourOutlinesThreeTexturesAndOneBlank) {
    constexpr paint sea{200, 225, 255};
    constexpr paint red{200, 60, 50};
    constexpr paint yellow{250, 210, 90};
    constexpr paint green{90, 170, 90};
    constexpr paint purple{100, 60, 130};
    painted_picture map{630, 630, sea};
    map.shapes.push_back({shape::box, 60, 60, 300, 330, 1, red});
    map.shapes.push_back({shape::box, 301, 60, 570, 280, 1, yellow});
    map.shapes.push_back({shape::box, 60, 331, 330, 570, 1, green});
    map.shapes.push_back({shape::disc, 331, 281, 570, 570, 1, purple});
    // A lake of the yellow country's colour inside the red one.
    map.shapes.push_back({shape::disc, 120, 120, 200, 200, 1, yellow});
    const drawn made = draw(map);
    ASSERT_TRUE(made.result.summary);
    EXPECT_EQ(made.result.summary->textures, 3);
    const dot_truth truth = truth_of(map, {sea}, made.mapping, *made.image);
    const rule_measures m = measure_rules(truth, *made.image);
    EXPECT_EQ(m.background_raised, 0);
    EXPECT_GE(m.outline_cover, 0.9);
    expect_clean(m);
    // Darkest first: purple (L* 33), red (47), green (63); the light yellow (86) stays blank,
    // in the country and in the lake alike.
    EXPECT_EQ(texture_inside(truth, purple, *made.image), "grid");
    EXPECT_EQ(texture_inside(truth, red, *made.image), "lines across");
    EXPECT_EQ(texture_inside(truth, green, *made.image), "dots");
    EXPECT_EQ(texture_inside(truth, yellow, *made.image), "blank");
}

// A box plot of two colours on a grey panel: boxes of 13 dots across, each split by its
// median, whiskers and their caps in dark grey.
painted_picture box_plot() {
    painted_picture p{640, 480};
    p.shapes.push_back({shape::box, 60, 40, 620, 440, 1, panel_grey});
    for (int g = 100; g < 440; g += 80)
        p.shapes.push_back({shape::line, 60, g, 620, g, 1.5, white});
    const paint blue{76, 114, 176};
    const paint orange{221, 132, 82};
    const int middles[] = {120, 260, 400, 540};
    for (int i = 0; i < 4; ++i) {
        const int x = middles[i];
        p.shapes.push_back({shape::line, x, 80, x, 400, 1.5, dark_grey, true});
        p.shapes.push_back(
            {shape::box, x - 40, 160 + i * 10, x + 40, 320 - i * 5, 1, i % 2 == 0 ? blue : orange});
        p.shapes.push_back({shape::line, x - 40, 240, x + 40, 240, 2, dark_grey, true});
        p.shapes.push_back({shape::line, x - 20, 80, x + 20, 80, 1.5, dark_grey, true});
        p.shapes.push_back({shape::line, x - 20, 400, x + 20, 400, 1.5, dark_grey, true});
    }
    return p;
}

TEST(TactileDrawing, BoxPlotBoxesAreOutlinedAndTexturedByColour) {
    const painted_picture plot = box_plot();
    const drawn made = draw(plot);
    ASSERT_TRUE(made.result.summary);
    const dot_truth truth = truth_of(plot, {white, panel_grey}, made.mapping, *made.image);
    const rule_measures m = measure_rules(truth, *made.image);
    EXPECT_EQ(m.background_raised, 0);
    EXPECT_GE(m.outline_cover, 0.9);
    EXPECT_GE(m.stroke_cover, 0.9);
    EXPECT_EQ(m.stroke_groups, 1);
    expect_clean(m);
    EXPECT_EQ(texture_inside(truth, {76, 114, 176}, *made.image), "grid");
    EXPECT_EQ(texture_inside(truth, {221, 132, 82}, *made.image), "lines across");
}

TEST(TactileDrawing, ScatterPlotPointsBecomeRingsThatAreNotRemovedAsSpecks) {
    painted_picture plot{640, 480};
    plot.shapes.push_back({shape::box, 60, 40, 620, 440, 1, panel_grey});
    // Points 11 pixels across, 2 dots at 6 pixels a dot, far apart.
    for (int i = 0; i < 12; ++i) {
        const int x = 100 + (i % 4) * 140;
        const int y = 90 + (i / 4) * 140;
        plot.shapes.push_back({shape::disc, x - 5, y - 5, x + 5, y + 5, 1, {221, 132, 82}});
    }
    const drawn made = draw(plot);
    ASSERT_TRUE(made.result.summary);
    const rule_measures m =
        measure_rules(truth_of(plot, {white, panel_grey}, made.mapping, *made.image), *made.image);
    expect_clean(m);
    // The frame of the panel, and a ring of 8 dots with its middle blank within a dot of the
    // middle of each point.
    const tavrel& image = *made.image;
    const auto ring_at = [&image](int mx, int my) {
        int ring = 0;
        for (int y = my - 1; y <= my + 1; ++y) {
            for (int x = mx - 1; x <= mx + 1; ++x) ring += image.row(y)[x];
        }
        return image.row(my)[mx] == 0 && ring == 8;
    };
    int rings = 0;
    for (int i = 0; i < 12; ++i) {
        const int x = (100 + (i % 4) * 140) / 6;
        const int y = (90 + (i / 4) * 140) / 6;
        bool found = false;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) found = found || ring_at(x + dx, y + dy);
        }
        rings += found ? 1 : 0;
    }
    EXPECT_EQ(rings, 12);
    EXPECT_GE(m.outline_cover, 0.9);
}

TEST(TactileDrawing, OnePixelLinesOnALargePageAreKeptConnectedAndOneDotWide) {
    // 50 pixels a dot on a page of 30 x 30 dots: the lines are a fiftieth of a dot wide.
    painted_picture diagram{1500, 1500};
    diagram.shapes.push_back({shape::line, 100, 100, 1400, 100, 1, {0, 0, 0}, true});
    diagram.shapes.push_back({shape::line, 100, 100, 750, 1400, 1, {0, 0, 0}, true});
    diagram.shapes.push_back({shape::line, 1400, 100, 750, 1400, 1, {0, 0, 0}, true});
    diagram.shapes.push_back({shape::line, 200, 1100, 1300, 900, 1, {200, 0, 0}, true});
    const drawn made = draw(diagram, 30);
    EXPECT_EQ(made.image->scale, 50);
    const rule_measures m =
        measure_rules(truth_of(diagram, {white}, made.mapping, *made.image), *made.image);
    EXPECT_EQ(m.background_raised, 0);
    EXPECT_GE(m.stroke_cover, 0.9);
    EXPECT_EQ(m.stroke_groups, 1);
    expect_clean(m);
}

TEST(TactileDrawing, SmallPictureIsEnlargedAndItsOnePixelLineStaysOneDotWide) {
    painted_picture small{40, 30};
    small.shapes.push_back({shape::line, 2, 27, 37, 27, 1, {0, 0, 0}, true});
    small.shapes.push_back({shape::line, 20, 3, 20, 20, 1, {0, 0, 180}, true});
    const drawn made = draw(small);
    EXPECT_EQ(made.result.enlarge, 3);
    const rule_measures m =
        measure_rules(truth_of(small, {white}, made.mapping, *made.image), *made.image);
    EXPECT_EQ(m.background_raised, 0);
    EXPECT_GE(m.stroke_cover, 0.9);
    EXPECT_EQ(m.stroke_groups, 1);
    expect_clean(m);
}

// Photographs and gradients need not come out well, but keep the rules and raise at most half
// of the dots.
TEST(TactileDrawing, GradientsAndPhotographsKeepTheRulesAndRaiseAtMostHalf) {
    struct test_case {
        const char* name;
        std::function<paint(uint32_t, uint32_t)> fill;
    };
    const test_case cases[] = {
        {"gradient",
         [](uint32_t x, uint32_t y) {
             return paint{static_cast<uint8_t>(x * 255 / 800), static_cast<uint8_t>(y * 255 / 600),
                          128};
         }},
        {"photograph", [](uint32_t x, uint32_t y) {
             // Soft shapes, fine detail and grain.
             uint32_t grain = (x * 73856093u) ^ (y * 19349663u);
             grain ^= grain >> 13;
             grain *= 0x5bd1e995u;
             grain ^= grain >> 15;
             const double level = 128 + 60 * std::sin(x / 37.0) * std::cos(y / 23.0) +
                                  40 * std::sin((x + y) / 7.0) + static_cast<int>(grain % 41) - 20;
             const auto channel = [](double v) {
                 return static_cast<uint8_t>(std::clamp(static_cast<int>(v), 0, 255));
             };
             return paint{channel(level + 30 * std::sin(y / 50.0)), channel(level),
                          channel(level - 30 * std::cos(x / 60.0))};
         }}};
    for (const test_case& c : cases) {
        SCOPED_TRACE(c.name);
        painted_picture picture{800, 600};
        picture.fill = c.fill;
        const drawn made = draw(picture);
        ASSERT_TRUE(made.result.summary);
        EXPECT_LE(made.result.summary->classes, 5);
        const rule_measures m =
            measure_rules(truth_of(picture, {}, made.mapping, *made.image), *made.image);
        expect_clean(m);
        EXPECT_LE(m.raised_share, 0.5);
        EXPECT_GT(m.raised_share, 0.0);
    }
}

TEST(TactileDrawing, SamePictureGivesTheSameDotsAndBlankBoxesStayBlank) {
    const painted_picture chart = line_chart();
    const drawn first = draw(chart);
    const drawn again = draw(chart);
    EXPECT_TRUE(*first.image == *again.image);
    const std::vector<dot_box> boxes{{20, 20, 60, 50}, {100, 110, 125, 125}};
    const drawn boxed = draw(chart, 126, boxes);
    for (const dot_box& box : boxes) {
        for (int y = box.top; y <= box.bottom; ++y) {
            for (int x = box.left; x <= box.right; ++x) EXPECT_EQ(boxed.image->row(y)[x], 0);
        }
    }
    // What a box cut from a line is not left as a speck beside it.
    const rule_measures m = measure_rules(
        truth_of(chart, {white, panel_grey}, boxed.mapping, *boxed.image), *boxed.image);
    expect_clean(m);
    EXPECT_GT(boxed.result.summary->raised, 200);
}

TEST(TactileDrawing, DrawnLineCountsInTheSingularForOne) {
    const struct {
        tactile_summary drawn;
        const char* line;
    } cases[] = {
        {{1, 1, 0, 1}, "Drawn from 1 colour (1 background, 0 textured): 1 dot raised."},
        {{1, 1, 0, 0}, "Drawn from 1 colour (1 background, 0 textured): 0 dots raised."},
        {{5, 2, 3, 1237}, "Drawn from 5 colours (2 background, 3 textured): 1237 dots raised."},
    };
    for (const auto& c : cases) EXPECT_EQ(drawn_line(c.drawn), c.line);
}

}  // namespace
}  // namespace tg
