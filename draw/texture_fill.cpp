// The area search and the textures.
#include "draw/texture_fill.h"

#include <algorithm>
#include <vector>

#include "draw/dot_at.h"

namespace tg {
namespace {

// Which grid positions belong to a set of dots; positions off the grid belong to none.
class dot_set {
public:
    // The range test has to come before the index: without it, x = -1 on row 1 would read the last
    // cell of row 0.
    bool holds(int x, int y) const {
        return x >= 0 && y >= 0 && x < max_side && y < max_side && cells[y * max_side + x];
    }
    void add(dot_point p) {
        if (p.x >= 0 && p.y >= 0 && p.x < max_side && p.y < max_side) {
            cells[p.y * max_side + p.x] = true;
        }
    }

private:
    std::vector<bool> cells = std::vector<bool>(grid_cells, false);
};

bool row_by_row(dot_point a, dot_point b) {
    return a.y != b.y ? a.y < b.y : a.x < b.x;
}

// The 3 by 3 block includes p itself, which never decides the answer here because texture_dots
// asks only about dots of the area.
bool touches_outside(const dot_set& area, dot_point p) {
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (!area.holds(p.x + dx, p.y + dy)) return true;
        }
    }
    return false;
}

}  // namespace

bool texture_raises(dot_point p, texture kind) {
    switch (kind) {
        case texture::solid:
            return true;
        case texture::dots:
            return p.x % 3 == 0 && p.y % 3 == 0;
        case texture::lines_across:
            return p.y % 3 == 0;
        case texture::grid:
            return p.x % 4 == 0 || p.y % 4 == 0;
    }
    return false;
}

// A flood fill with its own stack instead of recursion, so a large area cannot exhaust the call
// stack.
blank_area area_around(const tavrel& image, dot_point start) {
    const auto blank = [&image](int x, int y) {
        return image.inside(x, y) && dot_at(image, x, y) == 0;
    };
    blank_area area;
    if (!blank(start.x, start.y)) return area;
    dot_set seen;
    // A dot is marked when it is queued, not when it is taken out, so one reached from several
    // neighbours still enters the list once.
    seen.add(start);
    std::vector<dot_point> waiting{start};
    while (!waiting.empty()) {
        const dot_point p = waiting.back();
        waiting.pop_back();
        area.dots.push_back(p);
        if (p.x == 0 || p.y == 0 || p.x == image.width - 1 || p.y == image.height - 1) {
            area.open = true;
        }
        // Diagonal steps are left out, so an outline whose dots meet only at corners still holds
        // the search in.
        for (const dot_point next : {dot_point{p.x - 1, p.y}, dot_point{p.x + 1, p.y},
                                     dot_point{p.x, p.y - 1}, dot_point{p.x, p.y + 1}}) {
            if (blank(next.x, next.y) && !seen.holds(next.x, next.y)) {
                seen.add(next);
                waiting.push_back(next);
            }
        }
    }
    // The stack yields dots in search order, so the promised row order has to be made here.
    std::sort(area.dots.begin(), area.dots.end(), row_by_row);
    return area;
}

dot_path texture_dots(const dot_path& area, texture kind) {
    dot_set members;
    for (const dot_point p : area) members.add(p);
    dot_path raised;
    for (const dot_point p : area) {
        // In a square area of columns and rows 1 to 5, only 2 to 4 pass the touch test, so
        // texture::dots raises just (3, 3).
        if (texture_raises(p, kind) && !touches_outside(members, p)) raised.push_back(p);
    }
    std::sort(raised.begin(), raised.end(), row_by_row);
    return raised;
}

}  // namespace tg
