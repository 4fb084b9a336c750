// Segments and arcs on the dot grid. The loops walk only the columns or rows that lie on the
// grid: a dot off the grid is never set, so the result is that of walking the whole segment.
#include "import/wpg_drawing.h"

#include <algorithm>
#include <cmath>

#include "import/wpg_records.h"

namespace tg {
namespace {

// Degrees per radian as a ten-figure constant: arcs are computed with exactly this value, not
// with 180 / pi, so that a dot on the edge of a step stays where it is.
constexpr double degrees_per_radian = 57.29577951;

void set_one(tavrel& image, int x, int y) {
    set_dot(image, static_cast<int16_t>(x), static_cast<int16_t>(y), 1);
}

// A floating-point coordinate: truncated toward zero, then its low 16 bits.
uint16_t truncated(double v) {
    return static_cast<uint16_t>(static_cast<int32_t>(v));
}

}  // namespace

uint16_t wpg_column(const tavrel& image, uint16_t x) {
    if (image.scale == 0) return x;
    return static_cast<uint16_t>(static_cast<uint16_t>(x - image.source_left) / image.scale);
}

uint16_t wpg_row(const tavrel& image, uint16_t y) {
    if (image.scale == 0) return y;
    const auto flipped = static_cast<uint16_t>(image.source_height - image.source_top - y - 1);
    return static_cast<uint16_t>(flipped / image.scale);
}

void draw_segment(tavrel& image, uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2) {
    // Dot coordinates are signed 16-bit; their differences are taken exactly.
    const int c1 = static_cast<int16_t>(wpg_column(image, x1));
    const int r1 = static_cast<int16_t>(wpg_row(image, y1));
    const int c2 = static_cast<int16_t>(wpg_column(image, x2));
    const int r2 = static_cast<int16_t>(wpg_row(image, y2));
    const int width = image.width;
    const int height = image.height;
    if (c1 == c2) {
        const int stop = std::min(std::max(r1, r2), height);
        for (int r = std::max(std::min(r1, r2), 0); r < stop; ++r) set_one(image, c1, r);
    } else if (r1 == r2) {
        const int stop = std::min(std::max(c1, c2), width);
        for (int c = std::max(std::min(c1, c2), 0); c < stop; ++c) set_one(image, c, r1);
    } else if (std::abs(c2 - c1) > std::abs(r2 - r1)) {
        const int ca = std::min(c1, c2);
        const int ra = c1 < c2 ? r1 : r2;
        const double slope = static_cast<double>(r2 - r1) / (c2 - c1);
        const int stop = std::min(std::max(c1, c2), width);
        for (int c = std::max(ca, 0); c < stop; ++c) {
            set_one(image, c, static_cast<int>(ra + (c - ca) * slope));
        }
    } else {
        const int ra = std::min(r1, r2);
        const int ca = r1 < r2 ? c1 : c2;
        const double slope = static_cast<double>(c2 - c1) / (r2 - r1);
        const int stop = std::min(std::max(r1, r2), height);
        for (int r = std::max(ra, 0); r < stop; ++r) {
            set_one(image, static_cast<int>(ca + (r - ra) * slope), r);
        }
    }
}

void draw_arc(tavrel& image, uint16_t cx, uint16_t cy, uint16_t rx, uint16_t ry, uint16_t rotation,
              uint16_t start, uint16_t end, uint16_t closure) {
    wpg_point first;
    wpg_point last;
    bool plotted = false;
    for (int a = start; a <= end; ++a) {
        const double t = a / degrees_per_radian;
        const double x = std::cos(t) * rx;
        const double y = std::sin(t) * ry;
        const double r = std::sqrt(x * x + y * y);
        const double phi = ((a + rotation) % 65536) / degrees_per_radian;
        const wpg_point p{truncated(std::cos(phi) * r + cx), truncated(std::sin(phi) * r + cy)};
        set_one(image, static_cast<int16_t>(wpg_column(image, p.x)),
                static_cast<int16_t>(wpg_row(image, p.y)));
        if (!plotted) first = p;
        last = p;
        plotted = true;
    }
    if (!plotted) return;
    if (closure == 1) {
        draw_segment(image, first.x, first.y, last.x, last.y);
    } else if (closure == 2) {
        draw_segment(image, first.x, first.y, cx, cy);
        draw_segment(image, last.x, last.y, cx, cy);
    }
}

}  // namespace tg
