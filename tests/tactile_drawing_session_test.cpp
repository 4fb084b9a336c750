// Whole sessions of the tactile drawing item (View item 4, item 2): picture files in memory,
// the questions on the prompt line, the Report Panel lines and the dots of the slots.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/dot_pictures.h"
#include "tests/pef_check.h"
#include "tests/picture_encoders.h"
#include "tests/program_session.h"
#include "tests/session_keys.h"
#include "tests/tactile_rules.h"
#include "tests/text_pictures.h"

namespace tg {
namespace {

using lines = std::vector<std::string>;
using shape = painted_shape::kind;

// Two countries on white paper, 5 pixels a dot on the page of 126 x 126 dots: a dark blue one
// of 60 x 40 dots and a light green one of 40 x 40, a black line of 2 pixels under both.
painted_picture two_countries() {
    painted_picture map{630, 630};
    map.shapes.push_back({shape::box, 50, 100, 349, 299, 1, {40, 60, 140}});
    map.shapes.push_back({shape::box, 350, 100, 549, 299, 1, {180, 230, 170}});
    map.shapes.push_back({shape::line, 50, 450, 549, 450, 2, {0, 0, 0}, true});
    return map;
}

std::string tactile_into_a(const std::string& name) {
    return "742" + name + "\r" + "a" + "n";
}

TEST(TactileDrawingItem, APictureInColourBecomesADrawingOfOutlinesTexturesAndLines) {
    const painted_picture map = two_countries();
    session_run run(tactile_into_a("map.png") + leave_program,
                    {{"map.png", png_bytes(encoded_picture(map), png_kind::rgb8)}});
    EXPECT_EQ(run.io.report_lines, (lines{
                                       "The picture is 630 pixels wide and 630 pixels high.",
                                       "This may take some time.",
                                       "Drawn from 3 colours (1 background, 2 textured): 1735 "
                                       "dots raised.",
                                       "Image operation complete.",
                                   }));
    EXPECT_EQ(prompt_at_key(run.io, 3), " Enter a picture file name:");
    EXPECT_EQ(prompt_at_key(run.io, 3 + 8), " Which image? (A/B/C):");
    EXPECT_EQ(prompt_at_key(run.io, 3 + 9),
              " Put the picture's printed words into braille? (Y/N):");
    const tavrel& a = run.image_a();
    EXPECT_EQ(a.width, 126);
    EXPECT_EQ(a.height, 126);
    EXPECT_EQ(a.scale, 5);
    EXPECT_TRUE(is_black_and_white(a));
    const dot_truth truth = truth_of(map, {{255, 255, 255}}, {5, 1}, a);
    const rule_measures m = measure_rules(truth, a);
    EXPECT_EQ(m.background_raised, 0);
    EXPECT_GE(m.outline_cover, 0.9);
    EXPECT_GE(m.stroke_cover, 0.9);
    EXPECT_EQ(m.stray_dots + m.specks, 0);
    EXPECT_EQ(texture_inside(truth, {40, 60, 140}, a), "grid");
    EXPECT_EQ(texture_inside(truth, {180, 230, 170}, a), "lines across");
}

// A plotting library's bar chart as a renderer draws it, smoothed: a grey panel with white grid
// lines 1.2 pixels wide, three bars, a title and labels, 800 x 600 pixels, 7 pixels a dot. The
// smoothed print makes many shades between the panel's grey and the paper's white.
std::string rendered_bar_chart() {
    std::vector<flat_shape> shapes{{80, 60, 680, 480, "#eaeaf2"}};
    for (int x = 160; x < 760; x += 100) shapes.push_back({x, 60, 1, 480, "white"});
    for (int y = 120; y < 540; y += 80) shapes.push_back({80, y, 680, 1, "white"});
    shapes.push_back({150, 200, 90, 340, "#4c72b0"});
    shapes.push_back({350, 300, 90, 240, "#dd8452"});
    shapes.push_back({550, 150, 90, 390, "#55a868"});
    std::vector<printed_text> texts{{250, 40, 26, "Ships in the harbour by month"}};
    for (int i = 0; i < 6; ++i) {
        texts.push_back({150 + i * 100, 570, 16, std::string("Month ") + char('1' + i)});
        texts.push_back({20, 540 - i * 80, 16, std::to_string(i * 20)});
    }
    return png_of_svg(svg_page(800, 600, shapes, texts));
}

TEST(TactileDrawingItem, ARenderedChartKeepsItsPanelAndPaperApartAndDrawsThePanelsFrame) {
    ASSERT_TRUE(text_pictures_available());
    session_run run(tactile_into_a("chart.png") + leave_program,
                    {{"chart.png", rendered_bar_chart()}});
    ASSERT_EQ(run.io.report_lines.size(), 4u);
    // White, grey and the three bars' colours; the paper and the panel are the backgrounds.
    EXPECT_EQ(run.io.report_lines[2].substr(0, 36), "Drawn from 5 colours (2 background, ");
    // The panel's top edge, pixels 60 and 61, is dot row 8, from dot 12 to dot 108: a raised
    // dot within one dot of each.
    const tavrel& a = run.image_a();
    int framed = 0;
    for (int x = 12; x <= 108; ++x) {
        bool near = false;
        for (int y = 7; y <= 9; ++y) {
            for (int dx = -1; dx <= 1; ++dx) near = near || get_dot(a, int16_t(x + dx), int16_t(y));
        }
        framed += near ? 1 : 0;
    }
    EXPECT_GE(framed, 88);
}

TEST(TactileDrawingItem, ACompressedChartKeepsItsFaintGridOffThePanel) {
    // 630 x 630 pixels, 5 a dot: a grey panel with white grid lines 1.2 pixels wide, smoothed,
    // and two curves, as a JPEG of quality 85, whose noise splits the panel's grey and blurs
    // the grid into cells hardly lighter than the panel.
    constexpr paint white{255, 255, 255};
    constexpr paint grey{234, 234, 242};
    painted_picture chart{630, 630};
    chart.antialias = 3;
    chart.shapes.push_back({shape::box, 60, 60, 570, 570, 1, grey});
    for (int g = 120; g < 570; g += 60) {
        chart.shapes.push_back({shape::line, g, 60, g, 570, 1.2, white});
        chart.shapes.push_back({shape::line, 60, g, 570, g, 1.2, white});
    }
    chart.shapes.push_back({shape::line, 90, 500, 540, 120, 2, {76, 114, 176}, true});
    chart.shapes.push_back({shape::line, 90, 150, 540, 450, 2, {221, 132, 82}, true});
    session_run run(tactile_into_a("chart.jpg") + leave_program,
                    {{"chart.jpg", jpeg_bytes(encoded_picture(chart), 85)}});
    ASSERT_EQ(run.io.report_lines.size(), 4u);
    // The paper and the panel are the backgrounds.
    EXPECT_NE(run.io.report_lines[2].find("(2 background, "), std::string::npos);
    const tavrel& a = run.image_a();
    const rule_measures m = measure_rules(truth_of(chart, {white, grey}, {5, 1}, a), a);
    EXPECT_EQ(m.background_raised, 0);
    EXPECT_GE(m.outline_cover, 0.9);
    EXPECT_GE(m.stroke_cover, 0.9);
    EXPECT_EQ(m.stray_dots + m.specks, 0);
}

TEST(TactileDrawingItem, AGreyPictureDrawsTheSameFromGreyAndFromColourFiles) {
    // The two countries in grey levels: as an 8-bit gray PNG, read without asking for colour,
    // and as an RGB PNG of the same levels, read in colour.
    const test_picture coloured = encoded_picture(two_countries());
    test_picture grey = blank_picture(coloured.width, coloured.height);
    test_picture grey_rgb = grey;
    grey_rgb.colours.resize(coloured.colours.size());
    for (std::size_t i = 0; i < grey.levels.size(); ++i) {
        const int level = (299 * coloured.colours[i * 3] + 587 * coloured.colours[i * 3 + 1] +
                           114 * coloured.colours[i * 3 + 2] + 500) /
                          1000;
        grey.levels[i] = static_cast<uint8_t>(level);
        std::fill_n(&grey_rgb.colours[i * 3], 3, static_cast<uint8_t>(level));
    }
    session_run from_grey(tactile_into_a("grey.png") + leave_program,
                          {{"grey.png", png_bytes(grey, png_kind::gray8)}});
    session_run from_rgb(tactile_into_a("rgb.png") + leave_program,
                         {{"rgb.png", png_bytes(grey_rgb, png_kind::rgb8)}});
    EXPECT_EQ(from_grey.io.report_lines, from_rgb.io.report_lines);
    EXPECT_TRUE(from_grey.image_a() == from_rgb.image_a());
    EXPECT_GT(grid_dots(from_grey.image_a()), 500);
}

TEST(TactileDrawingItem, UndoTakesTheWholeDrawingBack) {
    const painted_picture map = two_countries();
    session_run run(tactile_into_a("map.png") + "72" + leave_program,
                    {{"map.png", png_bytes(encoded_picture(map), png_kind::rgb8)}});
    EXPECT_EQ(run.io.report_lines.at(4),
              "Undone: Make a tactile drawing of a picture file, image A.");
    EXPECT_EQ(grid_dots(run.image_a()), 0);
}

TEST(TactileDrawingItem, RefusalsLeaveTheSlotAsItWas) {
    const std::string good = png_bytes(encoded_picture(two_countries()), png_kind::rgb8);
    const std::string two_pages = gif_bytes({blank_picture(3, 3), blank_picture(3, 3)});
    struct test_case {
        const char* name;
        std::string keys;
        lines said;
    };
    const test_case cases[] = {
        {"no name", "742\r", {"Skipping file input."}},
        {"a control character",
         std::string("742a\x01.png\r"),
         {"A file name cannot hold control characters.", "Skipping file input."}},
        {"not a picture",
         "742words\r",
         {"Cannot read the picture in words.",
          "It is not a PNG, JPEG, GIF, WebP, TIFF, PDF or SVG picture."}},
        {"no page", "742anim.gif\r3\r", {"Skipping image operation."}},
        {"no image",
         "742good.png\rx",
         {"The picture is 630 pixels wide and 630 pixels high.", "Skipping image operation."}},
        {"a cut picture",
         "742cut.png\ran",
         {"The picture is 630 pixels wide and 630 pixels high.", "This may take some time.",
          "Cannot read the picture in cut.png.", "The file ends before the picture does."}},
    };
    for (const test_case& c : cases) {
        SCOPED_TRACE(c.name);
        // Slot A holds a first drawing, which every refusal leaves.
        session_run run(tactile_into_a("good.png") + c.keys + leave_program,
                        {{"good.png", good},
                         {"words", "just some words\n"},
                         {"anim.gif", two_pages},
                         {"cut.png", good.substr(0, good.size() - 30)}});
        // The first drawing's four lines, then the refusal's.
        EXPECT_EQ(lines(run.io.report_lines.begin() + 4, run.io.report_lines.end()), c.said);
        EXPECT_EQ(grid_dots(run.image_a()), 1735);
    }
}

// Lines close under each other beside a dark area, and one word under it: most lines go into
// the key with a number.
std::string crowded_words() {
    std::vector<printed_text> print;
    const char* names[] = {"Northern", "Southern", "Eastern", "Western"};
    for (int i = 0; i < 8; ++i) {
        print.push_back({20, 100 + 50 * i, 30, std::string(names[i % 4]) + " harbour traffic"});
    }
    print.push_back({700, 1200, 50, "Harbour"});
    return png_of_svg(svg_page(1260, 1260, {{480, 0, 780, 1000, "#203060"}}, print));
}

TEST(TactileDrawingItem, PrintedWordsBecomeLabelsAndTheKey) {
    ASSERT_TRUE(text_pictures_available());
    const std::string png = crowded_words();
    session_run run("742words.png\ray" + leave_program, {{"words.png", png}});
    const std::vector<std::string>& said = run.io.report_lines;
    ASSERT_GE(said.size(), 6u);
    EXPECT_EQ(said.back(), "Image operation complete.");
    EXPECT_EQ(said[3], "Read 9 lines of print: 1 as braille in the picture, 8 in the key.");
    EXPECT_EQ(said[4], "Key 1: Northern harbour traffic.");
    EXPECT_EQ(run.image_a().key.size(), 8u);
    EXPECT_EQ(run.image_a().key[1].text, "2 Southern harbour traffic");
}

TEST(TactileDrawingItem, OneLineThatFitsIsSaidInTheSingularAndMakesNoKey) {
    ASSERT_TRUE(text_pictures_available());
    const std::string png = png_of_svg(svg_page(1260, 1260, {}, {{300, 600, 60, "Lighthouse"}}));
    session_run run("742one.png\ray" + leave_program, {{"one.png", png}});
    const std::vector<std::string>& said = run.io.report_lines;
    ASSERT_EQ(said.size(), 5u);
    EXPECT_EQ(said[3], "Read 1 line of print: 1 as braille in the picture, 0 in the key.");
    EXPECT_EQ(said[4], "Image operation complete.");
    EXPECT_TRUE(run.image_a().key.empty());
}

TEST(TactileDrawingItem, ALanguageWithoutDataDrawsWithoutTheWords) {
    const std::string good = png_bytes(encoded_picture(two_countries()), png_kind::rgb8);
    session_run run("742good.png\ray" + leave_program,
                    {{"good.png", good}, {"/opt/tavrel/tavrel.cfg", "Language=xyz\r\n"}});
    EXPECT_EQ(run.io.report_lines, (lines{
                                       "The picture is 630 pixels wide and 630 pixels high.",
                                       "This may take some time.",
                                       "The words cannot be read: no tesseract data for xyz.",
                                       "Drawn from 3 colours (1 background, 2 textured): 1735 "
                                       "dots raised.",
                                       "Image operation complete.",
                                   }));
}

TEST(TactileDrawingItem, TheKeyGoesWithTheImageIntoExchangesUndoAndBrailleFiles) {
    ASSERT_TRUE(text_pictures_available());
    // Drawn into A, exchanged into B and saved from there, the exchange undone.
    session_run run("742words.png\ray" + std::string("122ab") + "771bnkey.brf\r" +
                        "772bnkey.pef\r" + "72" + leave_program,
                    {{"words.png", crowded_words()}});
    EXPECT_EQ(run.image_a().key.size(), 8u);
    EXPECT_TRUE(run.state->image_slots[slot_b]->key.empty());
    const std::string brf = run.io.disk.contents["key.brf"];
    const std::size_t page_end = brf.find('\f');
    ASSERT_NE(page_end, std::string::npos);
    // The key page: the number sign and a, the capital sign, the letters in capitals.
    EXPECT_EQ(brf.substr(page_end + 1, 60),
              "#A ,NORTHERN HARBOUR TRAFFIC\r\n#B ,SOUTHERN HARBOUR TRAFFIC\r\n");
    EXPECT_EQ(brf.back(), '\f');
    const std::string pef = run.io.disk.contents["key.pef"];
    EXPECT_NE(pef.find("</page>\n        <page>\n          <row>\xe2\xa0\xbc\xe2\xa0\x81"),
              std::string::npos);
    expect_valid_pef(pef);
}

}  // namespace
}  // namespace tg
