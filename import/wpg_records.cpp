// How each kept WPG record draws itself.
#include "import/wpg_records.h"

#include "import/wpg_drawing.h"

namespace tg {
namespace {

// Each shape is reduced to dots, segments or an arc, and the drawing helpers map its WPG units
// through the image's viewport. Polylines and polygons share one walk over successive points,
// which draws nothing for fewer than two. The records themselves are not changed by drawing.
void draw_chain(tavrel& image, const std::vector<wpg_point>& points) {
    for (std::size_t i = 1; i < points.size(); ++i) {
        draw_segment(image, points[i - 1].x, points[i - 1].y, points[i].x, points[i].y);
    }
}

}  // namespace

void polymarker::draw(tavrel& image) const {
    for (const wpg_point& p : points) {
        set_dot(image, static_cast<int16_t>(wpg_column(image, p.x)),
                static_cast<int16_t>(wpg_row(image, p.y)), 1);
    }
}

void polyline::draw(tavrel& image) const {
    draw_chain(image, points);
}

void polygon::draw(tavrel& image) const {
    // front and back need at least one point. With exactly one, the closing segment starts and
    // ends on the same dot and so sets nothing.
    if (points.empty()) return;
    draw_chain(image, points);
    draw_segment(image, points.back().x, points.back().y, points.front().x, points.front().y);
}

void line::draw(tavrel& image) const {
    draw_segment(image, x1, y1, x2, y2);
}

void rectangle::draw(tavrel& image) const {
    // The sums wrap at 65536.
    const auto right = static_cast<uint16_t>(x + width);
    const auto top = static_cast<uint16_t>(y + height);
    draw_segment(image, x, y, x, top);
    draw_segment(image, x, top, right, top);
    draw_segment(image, right, top, right, y);
    draw_segment(image, right, y, x, y);
}

void ellipse::draw(tavrel& image) const {
    draw_arc(image, x, y, width, height, rotation, start_angle, end_angle, closure);
}

}  // namespace tg
