// The shapes' pixels and the rules measured dot by dot, written plainly.
#include "tests/tactile_rules.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "tests/image_builders.h"

namespace tg {
namespace {

// Sets out, dot by dot, what each dot of a drawing covers in a painted picture, and measures the
// drawing's raised dots against that. A painted_picture answers for the colour or the topmost
// shape at a pixel; encoded_picture and painted_decoder hand those colours on as input, and
// truth_of condenses them onto the drawing's dots. measure_rules and texture_inside then compare
// the truth with the drawing, using parts_of for areas of one colour and raised_groups for joined
// raised dots. Truth and drawing must have the same size, as both are indexed by y * width + x.
// The value none marks a missing shape, colour or label; real ones are not negative.
constexpr int none = -1;

// Tests a point rather than a whole pixel: whole coordinates are pixel centres, and fractions come
// from the smoothing in colour_at.
bool inside_shape(const painted_shape& s, double x, double y) {
    switch (s.shape) {
        case painted_shape::kind::box:
            // Both corners belong to the box, so x from 50 to 349 is 300 pixels, or 60 dots at 5
            // pixels a dot.
            return x >= s.x0 && x <= s.x1 && y >= s.y0 && y <= s.y1;
        case painted_shape::kind::disc: {
            const double cx = (s.x0 + s.x1) / 2.0;
            const double cy = (s.y0 + s.y1) / 2.0;
            // The corners are inclusive, hence the 1 added: from 10 to 19 the centre is 14.5 and
            // the radius 5, so the edge pixels, 4.5 away, are still inside.
            const double rx = (s.x1 - s.x0 + 1) / 2.0;
            const double ry = (s.y1 - s.y0 + 1) / 2.0;
            const double dx = (x - cx) / rx;
            const double dy = (y - cy) / ry;
            return dx * dx + dy * dy <= 1;
        }
        case painted_shape::kind::line: {
            const double half = s.width / 2;
            // A cheap rejection before the distance is worked out. The spare pixel beyond half the
            // width keeps it from cutting off a point that belongs to the line.
            if (x < std::min(s.x0, s.x1) - half - 1 || x > std::max(s.x0, s.x1) + half + 1 ||
                y < std::min(s.y0, s.y1) - half - 1 || y > std::max(s.y0, s.y1) + half + 1)
                return false;
            const double vx = s.x1 - s.x0;
            const double vy = s.y1 - s.y0;
            const double length = vx * vx + vy * vy;
            // The share of the way along the line at which the point's nearest place lies. A line
            // whose ends coincide has no direction, so its start is used and no division by zero
            // happens.
            double t = length == 0 ? 0 : ((x - s.x0) * vx + (y - s.y0) * vy) / length;
            // Clamping to the ends gives the line round caps instead of letting it run on.
            t = std::clamp(t, 0.0, 1.0);
            const double ex = x - (s.x0 + t * vx);
            const double ey = y - (s.y0 + t * vy);
            // Squared distances save a root. The limit is inclusive: a level line at y 450 of
            // width 2 takes in the pixel centres of rows 449, 450 and 451.
            return ex * ex + ey * ey <= half * half;
        }
    }
    return false;
}

// Packs a colour into 24 bits with red on top, so {40, 60, 140} becomes 0x283C8C. Held in an
// int64_t, a key can never equal none.
uint32_t key_of(paint p) {
    return uint32_t{p.red} << 16 | uint32_t{p.green} << 8 | p.blue;
}

}  // namespace

// Takes only the size from the drawing, not its dots, so the truth stays independent of what was
// drawn. The mapping must be the one the drawing was made with, or dots and pixels do not match.
dot_truth truth_of(const painted_picture& picture, const std::vector<paint>& backgrounds,
                   dot_mapping mapping, const tavrel& drawing) {
    dot_truth truth;
    truth.width = drawing.width;
    truth.height = drawing.height;
    truth.colour.assign(static_cast<std::size_t>(drawing.width * drawing.height), none);
    truth.all_background.assign(truth.colour.size(), true);
    std::set<uint32_t> background_keys;
    for (const paint p : backgrounds) background_keys.insert(key_of(p));
    std::vector<std::set<std::pair<int, int>>> stroke_dots(picture.shapes.size());
    for (int y = 0; y < drawing.height; ++y) {
        for (int x = 0; x < drawing.width; ++x) {
            // At 5 pixels a dot, dot 12 covers pixels 60 to 64; right and bottom are exclusive.
            int left = x * mapping.scale;
            int right = left + mapping.scale;
            int top = y * mapping.scale;
            int bottom = top + mapping.scale;
            // When enlarging, several dots share one pixel and the scale plays no part: with 3
            // dots a pixel, dots 6, 7 and 8 all show pixel 2.
            if (mapping.enlarge > 1) {
                left = x / mapping.enlarge;
                right = left + 1;
                top = y / mapping.enlarge;
                bottom = top + 1;
            }
            // Dots at the picture's edge may cover fewer pixels. Dots wholly beyond it cover none,
            // so their colour stays none and they count as all background.
            right = std::min<int>(right, static_cast<int>(picture.width));
            bottom = std::min<int>(bottom, static_cast<int>(picture.height));
            // Kept in the order the colours are met, since that order settles ties below.
            std::vector<std::pair<uint32_t, int>> counts;
            bool all_background = true;
            for (int py = top; py < bottom; ++py) {
                for (int px = left; px < right; ++px) {
                    const auto ux = static_cast<uint32_t>(px);
                    const auto uy = static_cast<uint32_t>(py);
                    const paint colour = picture.colour_at(ux, uy);
                    const uint32_t key = key_of(colour);
                    const auto seen = std::find_if(counts.begin(), counts.end(),
                                                   [key](const auto& c) { return c.first == key; });
                    if (seen == counts.end()) {
                        counts.push_back({key, 1});
                    } else {
                        ++seen->second;
                    }
                    // A single pixel of another colour is enough to clear the flag, and a smoothed
                    // blend of two backgrounds is another colour too.
                    if (!background_keys.contains(key_of(colour))) all_background = false;
                    // A picture painted by a fill function takes its colours from there, so no
                    // strokes are collected for it.
                    if (picture.fill) continue;
                    const int shape = picture.shape_at(ux, uy);
                    // Only the topmost shape counts, so a stroke does not own dots where later
                    // shapes hide it. One visible pixel is enough to claim the dot, even where
                    // another colour is the commonest.
                    if (shape != none && picture.shapes[static_cast<std::size_t>(shape)].stroke) {
                        stroke_dots[static_cast<std::size_t>(shape)].insert({x, y});
                    }
                }
            }
            const auto at = static_cast<std::size_t>(y * drawing.width + x);
            truth.all_background[at] = all_background;
            int best = 0;
            for (const auto& [key, count] : counts) {
                // The strict comparison gives a tie to the colour met first, reading the dot's
                // pixels row by row.
                if (count > best) {
                    best = count;
                    truth.colour[at] = key;
                }
            }
        }
    }
    // Strokes without a visible pixel are dropped, which lets measure_rules divide by a stroke's
    // size.
    for (const auto& dots : stroke_dots) {
        if (!dots.empty()) truth.strokes.emplace_back(dots.begin(), dots.end());
    }
    return truth;
}

namespace {

// Looks at a square of 2 * reach + 1 dots a side, diagonals included. It may ask about places off
// the image and leaves those to raised.
bool raised_near(const tavrel& image, int x, int y, int reach) {
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            if (raised(image, x + dx, y + dy)) return true;
        }
    }
    return false;
}

// Labels of the parts of equal colour joined across or down, and whether each holds a
// side x side square of its colour.
struct colour_parts {
    // One label a dot, at y * width + x.
    std::vector<int> part;
    // Indexed by label, not by dot.
    std::vector<bool> holds_square;
};

// Floods each part from its first dot with a list of its own instead of recursion, so a large area
// cannot exhaust the call stack. Dots without a colour get labels as well, so that every dot has
// one.
colour_parts parts_of(const dot_truth& truth, int side) {
    colour_parts parts;
    parts.part.assign(truth.colour.size(), none);
    int next = 0;
    for (int y = 0; y < truth.height; ++y) {
        for (int x = 0; x < truth.width; ++x) {
            if (parts.part[static_cast<std::size_t>(y * truth.width + x)] != none) continue;
            const int64_t colour = truth.at(x, y);
            std::vector<std::pair<int, int>> waiting{{x, y}};
            parts.part[static_cast<std::size_t>(y * truth.width + x)] = next;
            while (!waiting.empty()) {
                const auto [px, py] = waiting.back();
                waiting.pop_back();
                for (const auto& [nx, ny] : {std::pair{px + 1, py}, std::pair{px - 1, py},
                                             std::pair{px, py + 1}, std::pair{px, py - 1}}) {
                    // The edges need their own test: outside the grid at() gives none, which would
                    // equal the colour of a part made of dots beyond the picture.
                    if (nx < 0 || ny < 0 || nx >= truth.width || ny >= truth.height ||
                        truth.at(nx, ny) != colour)
                        continue;
                    int& label = parts.part[static_cast<std::size_t>(ny * truth.width + nx)];
                    if (label != none) continue;
                    // Labelled when put on the list, not when taken off, so no dot is listed
                    // twice.
                    label = next;
                    waiting.push_back({nx, ny});
                }
            }
            ++next;
        }
    }
    parts.holds_square.assign(static_cast<std::size_t>(next), false);
    for (int y = 0; y + side <= truth.height; ++y) {
        for (int x = 0; x + side <= truth.width; ++x) {
            const int64_t colour = truth.at(x, y);
            // Dots beyond the picture never make a square, however many lie together.
            bool same = colour != none;
            for (int dy = 0; dy < side && same; ++dy) {
                for (int dx = 0; dx < side && same; ++dx) same = truth.at(x + dx, y + dy) == colour;
            }
            if (same) {
                // The dots of a one-coloured square are joined to each other, so the label of its
                // top left dot stands for all of them.
                parts.holds_square[static_cast<std::size_t>(
                    parts.part[static_cast<std::size_t>(y * truth.width + x)])] = true;
            }
        }
    }
    return parts;
}

// The groups of raised dots joined across, down or diagonally: a label a dot, none if blank.
std::vector<int> raised_groups(const tavrel& image, std::vector<int>& sizes) {
    // The sizes must come in empty: a new label is the current length of that list, and the label
    // later serves as the index of its group's size.
    std::vector<int> group(static_cast<std::size_t>(image.width * image.height), none);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (!raised(image, x, y) ||
                group[static_cast<std::size_t>(y * image.width + x)] != none)
                continue;
            const int label = static_cast<int>(sizes.size());
            sizes.push_back(0);
            std::vector<std::pair<int, int>> waiting{{x, y}};
            group[static_cast<std::size_t>(y * image.width + x)] = label;
            while (!waiting.empty()) {
                const auto [px, py] = waiting.back();
                waiting.pop_back();
                ++sizes.back();
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = px + dx;
                        const int ny = py + dy;
                        // This is the only check before the group is indexed, so it relies on
                        // raised answering false outside the image.
                        if (!raised(image, nx, ny)) continue;
                        int& g = group[static_cast<std::size_t>(ny * image.width + nx)];
                        if (g != none) continue;
                        g = label;
                        waiting.push_back({nx, ny});
                    }
                }
            }
        }
    }
    return group;
}

}  // namespace

// Gives none outside the grid, so callers can compare neighbours without testing the edges first.
int64_t dot_truth::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return none;
    return colour[static_cast<std::size_t>(y * width + x)];
}

// Asks at the pixel's centre, without smoothing, so a shape either owns a pixel or does not.
int painted_picture::shape_at(uint32_t x, uint32_t y) const {
    return shape_at_point(x, y, y);
}

// Keeps the shapes that can reach the current pixel row and rebuilds the list only when the row
// changes, which makes reading along a row quick. The shapes must be complete before the first
// question, as a change to them does not renew the list. The list is written even though the
// method is const, so one picture must not be read from several threads at once.
int painted_picture::shape_at_point(double x, double y, uint32_t line) const {
    if (shapes_line != line) {
        shapes_line = line;
        shapes_on_line.clear();
        // Runs from the last shape to the first, so that the first hit below is the one painted on
        // top.
        for (int i = static_cast<int>(shapes.size()) - 1; i >= 0; --i) {
            const painted_shape& s = shapes[static_cast<std::size_t>(i)];
            // The extra 1 leaves room for smoothing samples, which lie up to half a pixel above or
            // below the row.
            const double reach = s.width / 2 + 1;
            if (line + reach >= std::min(s.y0, s.y1) && line <= std::max(s.y0, s.y1) + reach) {
                shapes_on_line.push_back(i);
            }
        }
    }
    for (const int i : shapes_on_line) {
        if (inside_shape(shapes[static_cast<std::size_t>(i)], x, y)) return i;
    }
    return none;
}

// A fill function takes precedence over shapes, paper and smoothing.
paint painted_picture::colour_at(uint32_t x, uint32_t y) const {
    if (fill) return fill(x, y);
    const auto colour_of = [this](int shape) {
        return shape == none ? paper : shapes[static_cast<std::size_t>(shape)].colour;
    };
    if (antialias <= 1) return colour_of(shape_at(x, y));
    int red = 0;
    int green = 0;
    int blue = 0;
    for (int i = 0; i < antialias; ++i) {
        for (int j = 0; j < antialias; ++j) {
            // Spreads the samples evenly about the pixel's centre: with antialias 3 they lie a
            // third of a pixel before it, on it and a third after it, in both directions.
            const paint p = colour_of(shape_at_point(x - 0.5 + (j + 0.5) / antialias,
                                                     y - 0.5 + (i + 0.5) / antialias, y));
            red += p.red;
            green += p.green;
            blue += p.blue;
        }
    }
    const int samples = antialias * antialias;
    // Adding half the number of samples rounds to the nearest level. With 9 samples, 3 at 255 and
    // 6 at 234 sum to 2169, and 2173 / 9 gives 241.
    return {static_cast<uint8_t>((red + samples / 2) / samples),
            static_cast<uint8_t>((green + samples / 2) / samples),
            static_cast<uint8_t>((blue + samples / 2) / samples)};
}

// Fills the colours only; the levels stay as blank_picture made them, so a caller who wants a grey
// file sets those itself.
test_picture encoded_picture(const painted_picture& picture) {
    test_picture encoded = blank_picture(picture.width, picture.height);
    encoded.colours.resize(std::size_t{picture.width} * picture.height * 3);
    for (uint32_t y = 0; y < picture.height; ++y) {
        for (uint32_t x = 0; x < picture.width; ++x) {
            const paint p = picture.colour_at(x, y);
            uint8_t* to = &encoded.colours[(std::size_t{y} * picture.width + x) * 3];
            to[0] = p.red;
            to[1] = p.green;
            to[2] = p.blue;
        }
    }
    return encoded;
}

// Hands out one row a call from the top down, and false after the last, leaving the caller's row
// untouched. The row points into this decoder's own buffers, so its data holds only until the next
// call.
bool painted_decoder::next_row(picture_row& row) {
    if (next >= picture.height) return false;
    darkness.resize(picture.width);
    colour.resize(std::size_t{picture.width} * 3);
    for (uint32_t x = 0; x < picture.width; ++x) {
        const paint p = picture.colour_at(x, next);
        colour[std::size_t{x} * 3] = p.red;
        colour[std::size_t{x} * 3 + 1] = p.green;
        colour[std::size_t{x} * 3 + 2] = p.blue;
        // The weights add up to 1000 and the 500 rounds. {40, 60, 140} gives 63640 / 1000 = 63,
        // hence a darkness of 192, while white gives 0.
        const int level = (299 * p.red + 587 * p.green + 114 * p.blue + 500) / 1000;
        darkness[x] = static_cast<uint8_t>(255 - level);
    }
    row = {next, 0, 1, picture.width, darkness.data(), colour.data()};
    ++next;
    return true;
}

// Expects a truth made for this same drawing. A measure with nothing to count, such as the outline
// of a picture of one colour, keeps the value it starts with.
rule_measures measure_rules(const dot_truth& truth, const tavrel& drawing) {
    // Only parts holding a 3 x 3 square count as areas, which keeps thin lines and narrow bands of
    // blended colour from making boundaries.
    const colour_parts parts = parts_of(truth, 3);
    const auto area = [&](int x, int y) {
        if (truth.at(x, y) == none) return false;
        return parts.holds_square[static_cast<std::size_t>(
            parts.part[static_cast<std::size_t>(y * truth.width + x)])];
    };
    // The boundary: dots of an area beside a dot of another area of another colour.
    std::vector<bool> boundary(truth.colour.size(), false);
    int boundary_dots = 0;
    int covered = 0;
    for (int y = 0; y < truth.height; ++y) {
        for (int x = 0; x < truth.width; ++x) {
            if (!area(x, y)) continue;
            bool on = false;
            for (const auto& [nx, ny] : {std::pair{x + 1, y}, std::pair{x - 1, y},
                                         std::pair{x, y + 1}, std::pair{x, y - 1}}) {
                // Dots on both sides of the edge are marked, so a boundary is two dots wide. Equal
                // neighbours need no thought, since they share a part.
                if (area(nx, ny) && truth.at(nx, ny) != truth.at(x, y)) on = true;
            }
            if (!on) continue;
            boundary[static_cast<std::size_t>(y * truth.width + x)] = true;
            ++boundary_dots;
            // An outline may run on either side of the edge, so a raised dot within one dot covers
            // this one.
            if (raised_near(drawing, x, y, 1)) ++covered;
        }
    }
    rule_measures measures;
    if (boundary_dots > 0) measures.outline_cover = static_cast<double>(covered) / boundary_dots;
    const auto near_boundary = [&](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = x + dx;
                const int ny = y + dy;
                if (nx >= 0 && ny >= 0 && nx < truth.width && ny < truth.height &&
                    boundary[static_cast<std::size_t>(ny * truth.width + nx)])
                    return true;
            }
        }
        return false;
    };
    std::vector<int> sizes;
    const std::vector<int> group = raised_groups(drawing, sizes);
    int raised_dots = 0;
    int in_squares = 0;
    for (int y = 0; y < drawing.height; ++y) {
        for (int x = 0; x < drawing.width; ++x) {
            if (!raised(drawing, x, y)) continue;
            ++raised_dots;
            // The dots next to a boundary are excused, as the outline itself may fall on the
            // background's side.
            if (truth.all_background[static_cast<std::size_t>(y * truth.width + x)] &&
                !near_boundary(x, y))
                ++measures.background_raised;
            bool in_square = false;
            // Tries the four 2 x 2 squares that contain this dot, by their top left corners.
            for (int sy = y - 1; sy <= y; ++sy) {
                for (int sx = x - 1; sx <= x; ++sx) {
                    if (raised(drawing, sx, sy) && raised(drawing, sx + 1, sy) &&
                        raised(drawing, sx, sy + 1) && raised(drawing, sx + 1, sy + 1))
                        in_square = true;
                }
            }
            if (in_square) ++in_squares;
        }
    }
    if (raised_dots > 0) measures.square_share = static_cast<double>(in_squares) / raised_dots;
    measures.raised_share =
        static_cast<double>(raised_dots) / static_cast<double>(drawing.width * drawing.height);
    for (const auto& stroke : truth.strokes) {
        int near = 0;
        // The groups of the raised dots on the stroke's own dots (a texture may come within a
        // dot of them, but never onto them).
        std::set<int> groups_on;
        for (const auto& [x, y] : stroke) {
            if (raised_near(drawing, x, y, 1)) ++near;
            if (raised(drawing, x, y)) {
                groups_on.insert(group[static_cast<std::size_t>(y * drawing.width + x)]);
            }
        }
        // Keeps the worst stroke rather than an average, so one badly drawn line shows among many
        // good ones: covers of 1.0 and 0.8 give 0.8.
        measures.stroke_cover = std::min(
            measures.stroke_cover, static_cast<double>(near) / static_cast<double>(stroke.size()));
        // Also the worst case: a stroke raised in one piece gives 1, and a gap that splits it into
        // unjoined pieces gives more.
        measures.stroke_groups =
            std::max(measures.stroke_groups, static_cast<int>(groups_on.size()));
    }
    for (int g = 0; g < static_cast<int>(sizes.size()); ++g) {
        // Groups of four dots or more are taken as meant, however far they stand from others.
        if (sizes[static_cast<std::size_t>(g)] > 3) continue;
        bool alone = true;
        for (int y = 0; y < drawing.height && alone; ++y) {
            for (int x = 0; x < drawing.width && alone; ++x) {
                if (group[static_cast<std::size_t>(y * drawing.width + x)] != g) continue;
                // A small group is alone only if no other group comes within three dots of it.
                // Single dots of a texture spaced three apart therefore vouch for each other and
                // are not counted as stray.
                for (int dy = -3; dy <= 3 && alone; ++dy) {
                    for (int dx = -3; dx <= 3 && alone; ++dx) {
                        if (!raised(drawing, x + dx, y + dy)) continue;
                        if (group[static_cast<std::size_t>((y + dy) * drawing.width + x + dx)] != g)
                            alone = false;
                    }
                }
            }
        }
        if (!alone) continue;
        if (sizes[static_cast<std::size_t>(g)] == 1) {
            ++measures.stray_dots;
        } else {
            ++measures.specks;
        }
    }
    return measures;
}

// Names the pattern that the raised dots follow deep inside areas of this colour: "none" if no dot
// lies deep enough, "mixed" if no pattern fits well enough.
std::string texture_inside(const dot_truth& truth, paint colour, const tavrel& drawing) {
    // Only parts with room for an 8 x 8 square are judged; smaller ones hold too little of a
    // pattern.
    const colour_parts parts = parts_of(truth, 8);
    const int64_t wanted = key_of(colour);
    // A stroke through the area is drawn with a blank dot either side instead of texture.
    std::vector<bool> by_stroke(truth.colour.size(), false);
    for (const auto& stroke : truth.strokes) {
        for (const auto& [x, y] : stroke) {
            // Marks the 5 x 5 square around each stroke dot, so both the line and the gap beside
            // it stay out of the count.
            for (int dy = -2; dy <= 2; ++dy) {
                for (int dx = -2; dx <= 2; ++dx) {
                    if (x + dx >= 0 && y + dy >= 0 && x + dx < truth.width && y + dy < truth.height)
                        by_stroke[static_cast<std::size_t>((y + dy) * truth.width + x + dx)] = true;
                }
            }
        }
    }
    // Dots of such an area whose 7 x 7 square lies wholly in it, two dots or more from any
    // stroke.
    int inner = 0;
    std::map<std::string, int> agree;
    for (int y = 0; y < truth.height; ++y) {
        for (int x = 0; x < truth.width; ++x) {
            if (truth.at(x, y) != wanted) continue;
            const int part = parts.part[static_cast<std::size_t>(y * truth.width + x)];
            if (!parts.holds_square[static_cast<std::size_t>(part)]) continue;
            bool deep = true;
            // Keeps three dots clear of the area's edge, so that its outline is not taken for
            // texture. The colour is compared first because that fails outside the grid, before
            // the part is indexed there.
            for (int dy = -3; dy <= 3 && deep; ++dy) {
                for (int dx = -3; dx <= 3 && deep; ++dx) {
                    const int nx = x + dx;
                    const int ny = y + dy;
                    deep = truth.at(nx, ny) == wanted &&
                           parts.part[static_cast<std::size_t>(ny * truth.width + nx)] == part;
                }
            }
            if (!deep || by_stroke[static_cast<std::size_t>(y * truth.width + x)]) continue;
            ++inner;
            const bool up = raised(drawing, x, y);
            // Each pattern scores a point where it foretells this dot rightly, whether raised or
            // blank. The patterns are counted from the drawing's corner, not the area's, so a
            // texture shifted by a dot does not match.
            agree["blank"] += !up;
            agree["solid"] += up;
            agree["grid"] += up == (x % 4 == 0 || y % 4 == 0);
            agree["lines across"] += up == (y % 3 == 0);
            agree["dots"] += up == (x % 3 == 0 && y % 3 == 0);
        }
    }
    if (inner == 0) return "none";
    std::string best = "mixed";
    int best_count = 0;
    for (const auto& [name, count] : agree) {
        // A pattern must be right for nine dots in ten, and the best one wins. On a 9 x 9 patch of
        // "dots", 9 are raised: "blank" is right for 72, and 720 falls short of 729, while "dots"
        // scores all 81.
        if (count * 10 >= inner * 9 && count > best_count) {
            best = name;
            best_count = count;
        }
    }
    return best;
}

}  // namespace tg
