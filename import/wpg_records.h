// The records of a WPG clip-art file that the program keeps: drawing attributes, the shapes and
// the picture's size, each drawn onto a dot image as a one-dot outline.
#pragma once

#include <cstdint>
#include <vector>

#include "image/tavrel.h"

namespace tg {

// WPG record types.
constexpr uint8_t wpg_fill_attributes = 1;
constexpr uint8_t wpg_line_attributes = 2;
constexpr uint8_t wpg_marker_attributes = 3;
constexpr uint8_t wpg_polymarker = 4;
constexpr uint8_t wpg_line = 5;
constexpr uint8_t wpg_polyline = 6;
constexpr uint8_t wpg_rectangle = 7;
constexpr uint8_t wpg_polygon = 8;
constexpr uint8_t wpg_ellipse = 9;
constexpr uint8_t wpg_start = 15;
constexpr uint8_t wpg_end = 16;
// Not drawn, and passed over without the skip message that other unread types get.
constexpr uint8_t wpg_color_map = 14;
constexpr uint8_t wpg_second_start = 25;

// Coordinates are WPG drawing units: x to the right, y upwards.
struct wpg_point {
    uint16_t x = 0;
    uint16_t y = 0;
};

struct thing {
    uint8_t type = 0;

    virtual ~thing() = default;
    virtual void draw(tavrel& image) const = 0;
};

// Attributes only remember what the file said; no drawing depends on them.
struct fill_attrib : thing {
    uint8_t style = 0;
    uint8_t color = 0;

    void draw(tavrel&) const override {}
};

struct line_attrib : fill_attrib {
    uint16_t size = 0;
};

struct marker_attrib : line_attrib {};

// One dot per point.
struct polymarker : thing {
    // The number of points read, the size of points.
    uint16_t count = 0;
    std::vector<wpg_point> points;

    void draw(tavrel& image) const override;
};

// A segment between each two successive points.
struct polyline : polymarker {
    void draw(tavrel& image) const override;
};

// As a polyline, closed by a segment from the last point back to the first.
struct polygon : polyline {
    void draw(tavrel& image) const override;
};

struct line : thing {
    uint16_t x1 = 0;
    uint16_t y1 = 0;
    uint16_t x2 = 0;
    uint16_t y2 = 0;

    void draw(tavrel& image) const override;
};

// Four segments around x, y (the lower left corner) to x + width, y + height.
struct rectangle : thing {
    uint16_t x = 0;
    uint16_t y = 0;
    uint16_t width = 0;
    uint16_t height = 0;

    void draw(tavrel& image) const override;
};

// The rectangle's fields hold the centre x, the centre y, the x radius and the y radius.
// Angles are whole degrees.
struct ellipse : rectangle {
    uint16_t rotation = 0;
    uint16_t start_angle = 0;
    uint16_t end_angle = 0;
    // 1 joins the two ends, 2 joins each end to the centre; other values add nothing.
    uint16_t closure = 0;

    void draw(tavrel& image) const override;
};

// The picture's size in drawing units.
struct header : thing {
    uint16_t width = 0;
    uint16_t height = 0;

    void draw(tavrel&) const override {}
};

}  // namespace tg
