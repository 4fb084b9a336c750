// Pictures painted from a few shapes of flat colour, and the measures of a tactile drawing of
// one: each rule of the drawing measured at the dot scale from the shapes themselves, without
// the drawing's own code. A dot stands for the pixels x * scale to x * scale + scale - 1 (or,
// for a picture enlarged k times, pixel x stands for the dots x * k to x * k + k - 1).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "image/tavrel.h"
#include "import/picture_decoder.h"
#include "tests/picture_encoders.h"

namespace tg {

struct paint {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    bool operator==(const paint&) const = default;
};

struct painted_shape {
    enum class kind { box, disc, line };
    kind shape = kind::box;
    // A box's corners (right and bottom included), a disc's bounding box, a line's ends.
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    // A line's width in pixels.
    double width = 1;
    paint colour;
    // A thin line the drawing must keep as a line (its dots are measured as a stroke).
    bool stroke = false;
};

struct painted_picture {
    uint32_t width = 0;
    uint32_t height = 0;
    paint paper{255, 255, 255};
    // Later shapes lie over earlier ones.
    std::vector<painted_shape> shapes{};
    // Overrides the shapes when set: a photograph or a gradient.
    std::function<paint(uint32_t x, uint32_t y)> fill{};
    // Above 1, each pixel is the mean of antialias x antialias samples, as a renderer smooths
    // the edges of shapes and thin lines into colours between.
    int antialias = 1;

    // The index of the top shape at the pixel, -1 for the paper.
    int shape_at(uint32_t x, uint32_t y) const;
    // The top shape at a point of line (the line's shapes are kept for the next point).
    int shape_at_point(double x, double y, uint32_t line) const;
    paint colour_at(uint32_t x, uint32_t y) const;

    // The shapes that reach the line last asked about, top first (kept by shape_at).
    mutable int64_t shapes_line = -1;
    mutable std::vector<int> shapes_on_line{};
};

// The painted picture as a decoder gives it: one page, in colour when asked, each row made as
// it is read.
class painted_decoder : public picture_decoder {
public:
    explicit painted_decoder(const painted_picture& picture) : picture(picture) {}
    int page_count() const override { return 1; }
    bool open_page(int page) override { return page == 0; }
    picture_size size() const override { return {picture.width, picture.height}; }
    bool ask_colour() override { return true; }
    bool next_row(picture_row& row) override;

private:
    const painted_picture& picture;
    uint32_t next = 0;
    std::vector<uint8_t> darkness;
    std::vector<uint8_t> colour;
};

// The painted picture as a picture in colour for the tests' encoders.
test_picture encoded_picture(const painted_picture& picture);

struct dot_mapping {
    int scale = 1;
    int enlarge = 1;
};

// What the picture holds at each dot.
struct dot_truth {
    int width = 0;
    int height = 0;
    // The colour most of the dot's pixels have (none for a dot beyond the picture).
    std::vector<int64_t> colour;
    std::vector<bool> all_background;
    // For every stroke, the dots any of its pixels fall into.
    std::vector<std::vector<std::pair<int, int>>> strokes;

    int64_t at(int x, int y) const;
};

// What the picture holds at the drawing's dots, worked out once from every pixel.
dot_truth truth_of(const painted_picture& picture, const std::vector<paint>& backgrounds,
                   dot_mapping mapping, const tavrel& drawing);

struct rule_measures {
    // Raised dots all of whose pixels are of a background colour and that lie on no outline.
    int background_raised = 0;
    // The share of the dots on the boundaries between areas of 3 x 3 dots that have a raised
    // dot within one dot; 1 when there is no boundary.
    double outline_cover = 1;
    // The least share over the strokes of their dots with a raised dot within one dot, and the
    // most groups of raised dots (joined across, down or diagonally) on the dots of one stroke.
    double stroke_cover = 1;
    int stroke_groups = 0;
    // The share of raised dots that belong to a fully raised 2 x 2 square.
    double square_share = 0;
    // Raised dots with no other within 3 dots, and groups of 2 or 3 with none within 3.
    int stray_dots = 0;
    int specks = 0;
    double raised_share = 0;
};

rule_measures measure_rules(const dot_truth& truth, const tavrel& drawing);

// The texture found inside the areas of the colour at least 8 x 8 dots large, away from their
// edges and from strokes: "grid", "lines across", "dots", "blank", "solid", "mixed", or "none" when
// the colour has no such area.
std::string texture_inside(const dot_truth& truth, paint colour, const tavrel& drawing);

}  // namespace tg
