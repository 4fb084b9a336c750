// The drawing paths in whole numbers wherever the rule allows, so that a drawing comes out the
// same on every machine.
#include "draw/dot_path.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "image/tavrel.h"

namespace tg {
namespace {

// n / d to the nearest whole number, halves away from zero; d is positive.
int divide_rounding_away(int n, int d) {
    const int magnitude = (2 * std::abs(n) + d) / (2 * d);
    return n < 0 ? -magnitude : magnitude;
}

int64_t whole_root(int64_t n) {
    auto root = static_cast<int64_t>(std::sqrt(static_cast<double>(n)));
    while (root * root > n) --root;
    while ((root + 1) * (root + 1) <= n) ++root;
    return root;
}

// For t = sqrt(n) / q: c + t rounded halves up is c + plus, and c - t is c - minus. They differ
// only when t is a whole number and a half, which goes up on both sides.
struct rounded_offsets {
    int plus;
    int minus;
};

rounded_offsets offsets_rounded_up(int64_t n, int64_t q) {
    // floor(x + 1/2) and ceil(x - 1/2) with x = 2 sqrt(n) / (2q), through floor(2 sqrt(n)) and
    // ceil(2 sqrt(n)), since the whole-number division by 2q keeps the floor and the ceiling.
    const int64_t twice_floor = whole_root(4 * n);
    const int64_t twice_ceiling =
        twice_floor * twice_floor == 4 * n ? twice_floor : twice_floor + 1;
    const int64_t plus = (twice_floor + q) / (2 * q);
    const int64_t minus = twice_ceiling < q ? 0 : (twice_ceiling - q + 2 * q - 1) / (2 * q);
    return {static_cast<int>(plus), static_cast<int>(minus)};
}

// 0 for the angles from the rightmost direction down to just before the leftmost, 1 for the
// rest (y grows downwards).
int half_turn(dot_point offset) {
    return offset.y > 0 || (offset.y == 0 && offset.x > 0) ? 0 : 1;
}

// By angle round the centre from the rightmost direction, downwards first; dots in the same
// direction nearer first.
bool comes_earlier(dot_point a, dot_point b) {
    if (half_turn(a) != half_turn(b)) return half_turn(a) < half_turn(b);
    const int turn = a.x * b.y - a.y * b.x;
    if (turn != 0) return turn > 0;
    return a.x * a.x + a.y * a.y < b.x * b.x + b.y * b.y;
}

}  // namespace

dot_path line_path(dot_point from, dot_point to) {
    const bool wide = std::abs(to.x - from.x) >= std::abs(to.y - from.y);
    const auto along = [wide](dot_point p) { return wide ? p.x : p.y; };
    const auto across = [wide](dot_point p) { return wide ? p.y : p.x; };
    if (along(to) < along(from)) std::swap(from, to);
    const int steps = along(to) - along(from);
    const int rise = across(to) - across(from);
    dot_path path;
    for (int k = 0; k <= steps; ++k) {
        const int a = along(from) + k;
        const int c = across(from) + (steps == 0 ? 0 : divide_rounding_away(k * rise, steps));
        path.push_back(wide ? dot_point{a, c} : dot_point{c, a});
    }
    return path;
}

std::vector<dot_path> box_sides(dot_point corner, dot_point opposite) {
    const int left = std::min(corner.x, opposite.x);
    const int right = std::max(corner.x, opposite.x);
    const int top = std::min(corner.y, opposite.y);
    const int bottom = std::max(corner.y, opposite.y);
    return {line_path({left, top}, {right, top}), line_path({left, bottom}, {right, bottom}),
            line_path({left, top}, {left, bottom}), line_path({right, top}, {right, bottom})};
}

dot_path oval_path(dot_point centre, int radius_across, int radius_down) {
    assert(radius_across >= 1 && radius_across <= max_side);
    assert(radius_down >= 1 && radius_down <= max_side);
    const int64_t rx = radius_across;
    const int64_t ry = radius_down;
    // Offsets from the centre, so that the order by angle needs no centre.
    dot_path offsets;
    for (int d = -radius_across; d <= radius_across; ++d) {
        const rounded_offsets rows = offsets_rounded_up(ry * ry * (rx * rx - d * d), rx);
        offsets.push_back({d, rows.plus});
        offsets.push_back({d, -rows.minus});
    }
    for (int e = -radius_down; e <= radius_down; ++e) {
        const rounded_offsets columns = offsets_rounded_up(rx * rx * (ry * ry - e * e), ry);
        offsets.push_back({columns.plus, e});
        offsets.push_back({-columns.minus, e});
    }
    std::sort(offsets.begin(), offsets.end(), comes_earlier);
    offsets.erase(std::unique(offsets.begin(), offsets.end()), offsets.end());
    dot_path path;
    for (const dot_point offset : offsets) {
        path.push_back({centre.x + offset.x, centre.y + offset.y});
    }
    return path;
}

std::vector<dot_path> arrow_lines(dot_point tail, dot_point tip) {
    std::vector<dot_path> lines{line_path(tail, tip)};
    if (tail == tip) return lines;
    const int head_dots = std::clamp(static_cast<int>(lines[0].size()) / 5, 3, 12);
    const int steps = head_dots - 1;
    // The way back, turned by 30 degrees each way. The square root is exact in every IEEE
    // arithmetic, as cosine and sine of a library might not be; the turned direction is never
    // exactly diagonal, nor a whole number and a half of a step across, so no rounding is tied.
    const double cosine = std::sqrt(3.0) / 2;
    const double sine = 0.5;
    const double back_x = tail.x - tip.x;
    const double back_y = tail.y - tip.y;
    for (const double side : {1.0, -1.0}) {
        const double u = back_x * cosine - side * back_y * sine;
        const double v = side * back_x * sine + back_y * cosine;
        // A stroke of head_dots dots: steps along its longer axis.
        dot_point end = tip;
        if (std::abs(u) >= std::abs(v)) {
            end.x += u < 0 ? -steps : steps;
            end.y += static_cast<int>(std::round(steps * v / std::abs(u)));
        } else {
            end.y += v < 0 ? -steps : steps;
            end.x += static_cast<int>(std::round(steps * u / std::abs(v)));
        }
        lines.push_back(line_path(tip, end));
    }
    return lines;
}

dot_path styled_dots(const dot_path& path, line_style style) {
    dot_path kept;
    for (std::size_t k = 0; k < path.size(); ++k) {
        const bool raised = style == line_style::solid    ? true
                            : style == line_style::dashed ? k % 6 < 4
                                                          : k % 2 == 0;
        if (raised) kept.push_back(path[k]);
    }
    return kept;
}

}  // namespace tg
