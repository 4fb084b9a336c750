// The marks of the charts, drawn with the line rule, the line styles and the textures of the
// drawing tools.
#include "tactile/chart_marks.h"

#include <algorithm>
#include <array>

#include "draw/dot_at.h"
#include "draw/texture_fill.h"

namespace tg {
namespace {

constexpr std::array<line_style, 3> series_styles{line_style::solid, line_style::dashed,
                                                  line_style::dotted};
// Series 0 has no fill; the others these textures.
constexpr std::array<texture, 3> series_textures{texture::dots, texture::lines_across,
                                                 texture::grid};
// How far a lone place's piece of line reaches to either side.
constexpr int lone_reach = 2;
// The key's samples are 3 cells (6 dots) across.
constexpr int sample_width = 6;

line_style style_of(int series) {
    return series_styles[static_cast<std::size_t>(series) % series_styles.size()];
}

void raise(tavrel& image, dot_point p) {
    put_dot(image, p.x, p.y, 1);
}

// Every dot of the rectangle between the two corners, row by row.
dot_path rectangle_dots(int left, int top, int right, int bottom) {
    dot_path dots;
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) dots.push_back({x, y});
    }
    return dots;
}

void raise_box(tavrel& image, dot_point corner, dot_point opposite) {
    for (const dot_path& side : box_sides(corner, opposite)) raise_path(image, side);
}

// The line from one place to the next, in that order.
dot_path segment(dot_point from, dot_point to) {
    dot_path path = line_path(from, to);
    if (path.front() != from) std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace

void raise_path(tavrel& image, const dot_path& path) {
    for (const dot_point p : path) raise(image, p);
}

void draw_bar(tavrel& image, int left, int right, int axis_row, int value_row, int series) {
    if (value_row == axis_row) return;
    raise_box(image, {left, axis_row}, {right, value_row});
    if (series == 0) return;
    const int top = std::min(axis_row, value_row);
    const int bottom = std::max(axis_row, value_row);
    if (bottom - top < 2 || right - left < 2) return;
    const texture kind = series_textures[static_cast<std::size_t>(series - 1) % 3];
    raise_path(image, texture_dots(rectangle_dots(left + 1, top + 1, right - 1, bottom - 1), kind));
}

void draw_series_line(tavrel& image, const std::vector<std::optional<dot_point>>& places,
                      int series) {
    const line_style style = style_of(series);
    std::size_t i = 0;
    while (i < places.size()) {
        if (!places[i]) {
            ++i;
            continue;
        }
        // One run of places without a gap, its segments joined into one path so the style runs
        // on along it.
        dot_path path;
        dot_path run;
        for (; i < places.size() && places[i]; ++i) {
            const dot_point p = *places[i];
            if (run.empty()) {
                path.push_back(p);
            } else {
                const dot_path piece = segment(run.back(), p);
                path.insert(path.end(), piece.begin() + 1, piece.end());
            }
            run.push_back(p);
        }
        if (run.size() == 1) {
            const dot_point p = run.front();
            path = line_path({p.x - lone_reach, p.y}, {p.x + lone_reach, p.y});
        }
        raise_path(image, styled_dots(path, style));
        raise_path(image, run);
    }
}

void draw_symbol(tavrel& image, dot_point centre, int series) {
    const int x = centre.x;
    const int y = centre.y;
    switch (series % 3) {
        case 0:
            raise_path(image, rectangle_dots(x - 1, y - 1, x + 1, y + 1));
            break;
        case 1:
            raise_box(image, {x - 2, y - 2}, {x + 2, y + 2});
            break;
        default:
            raise_path(image, line_path({x - 2, y}, {x + 2, y}));
            raise_path(image, line_path({x, y - 2}, {x, y + 2}));
            break;
    }
}

void draw_key_sample(tavrel& image, chart_kind kind, int series, int cell_line) {
    // The cell line's rows, and the rows just above and below it.
    const int middle = cell_line * 3 + 1;
    const int above = middle - 2;
    const int below = middle + 2;
    const int right = sample_width - 1;
    switch (kind) {
        case chart_kind::bars:
            if (series == 0) {
                raise_box(image, {0, above}, {right, below});
            } else {
                // The texture alone, its rows on the image's grid as in the bars; mirrored
                // across, so that it reaches the right column next to the name (a name of few
                // dots with nothing near would be a speck).
                const texture fill = series_textures[static_cast<std::size_t>(series - 1) % 3];
                for (const dot_point p : rectangle_dots(0, above, right, below)) {
                    if (texture_raises({right - p.x, p.y}, fill)) raise(image, p);
                }
            }
            break;
        case chart_kind::lines:
            // Rising across the three cells, as a line of a chart mostly does; its ends are
            // raised in every style, as the places of a line are.
            raise_path(image, styled_dots(line_path({0, below}, {right, above}), style_of(series)));
            raise_path(image, {{0, below}, {right, above}});
            break;
        case chart_kind::points:
            // One row below the middle, so that even the 3 x 3 square reaches the row below;
            // against the sample's right column, next to the name.
            // The solid square reaches 1 dot from its centre, the others 2.
            draw_symbol(image, {right - (series % 3 == 0 ? 1 : 2), middle + 1}, series);
            break;
    }
}

}  // namespace tg
