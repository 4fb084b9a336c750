// The thin lines of the drawing: found in the cells, kept out of the colours, and shaped at the
// dot scale so that fingers can follow them.
#include "tactile/drawing_lines.h"

#include <algorithm>
#include <utility>

namespace tg {
namespace {

constexpr int spot_side = 3;

// How many groups the raised dots round p form among themselves, joined across, down or
// diagonally within its 3 x 3 square.
int groups_round(const bit_grid& lines, int x, int y) {
    // The 8 neighbours in order round the dot, so that neighbours next in the ring touch.
    constexpr int ring_x[] = {-1, 0, 1, 1, 1, 0, -1, -1};
    constexpr int ring_y[] = {-1, -1, -1, 0, 1, 1, 1, 0};
    bool on[8];
    int raised = 0;
    for (int i = 0; i < 8; ++i) {
        on[i] = lines.at(x + ring_x[i], y + ring_y[i]);
        raised += on[i] ? 1 : 0;
    }
    if (raised == 8) return 1;
    // A group starts at each raised neighbour whose predecessor in the ring is blank, except
    // that a side (the odd places) also touches the side before it, diagonally across the
    // corner between them.
    int groups = 0;
    for (int i = 0; i < 8; ++i) {
        if (!on[i]) continue;
        const int before = (i + 7) % 8;
        const int two_before = (i + 6) % 8;
        const bool joined = on[before] || (i % 2 == 1 && on[two_before]);
        if (!joined) ++groups;
    }
    return std::max(groups, 1);
}

}  // namespace

int line_window(const cell_layout& layout) {
    const int cells = layout.enlarge > 1 ? layout.enlarge + 1 : 2 * layout.cells_per_dot + 1;
    return cells % 2 == 1 ? cells : cells + 1;
}

// The luminance of each cell's mean colour (255 white).
grey_grid lightness_of(const colour_grid& means) {
    grey_grid grid{means.width, means.height, std::vector<uint8_t>(means.rgb.size() / 3)};
    for (std::size_t i = 0; i < grid.values.size(); ++i) {
        const uint8_t* rgb = &means.rgb[i * 3];
        grid.values[i] =
            static_cast<uint8_t>((299 * rgb[0] + 587 * rgb[1] + 114 * rgb[2] + 500) / 1000);
    }
    return grid;
}

// The cells on a thin line, dark or light, take the colour of a neighbour beside them that is on
// none (the least light of them, the first of left, above, right and below of equals; else the
// cell before them, already given its colour), so that the colours of print, curves and grid lines
// take no class of their own from the areas' and sway no dot's vote: dark lines are drawn as lines,
// and light ones are no area.
void without_lines(const grey_grid& dark_hat, const grey_grid& light_hat, colour_grid& means) {
    const auto on_line = [&](int x, int y) {
        const std::size_t at = static_cast<std::size_t>(y) * means.width + x;
        return dark_hat.values[at] >= line_contrast || light_hat.values[at] >= light_line_contrast;
    };
    for (int y = 0; y < means.height; ++y) {
        for (int x = 0; x < means.width; ++x) {
            if (!on_line(x, y)) continue;
            int from_x = x > 0 ? x - 1 : x;
            int from_y = x > 0 ? y : std::max(0, y - 1);
            int least = 256;
            for (const auto& [nx, ny] : {std::pair{x - 1, y}, std::pair{x, y - 1},
                                         std::pair{x + 1, y}, std::pair{x, y + 1}}) {
                if (nx < 0 || ny < 0 || nx >= means.width || ny >= means.height || on_line(nx, ny))
                    continue;
                // The neighbour least like a light line: a compressed picture's faint line has
                // cells just under the threshold beside it, whose colour is still the line's.
                const int lightness = light_hat.values[static_cast<std::size_t>(ny) * means.width +
                                                       static_cast<std::size_t>(nx)];
                if (lightness < least) {
                    least = lightness;
                    from_x = nx;
                    from_y = ny;
                }
            }
            const std::size_t at = static_cast<std::size_t>(y) * means.width + x;
            const std::size_t from = static_cast<std::size_t>(from_y) * means.width + from_x;
            if (from != at) std::copy_n(&means.rgb[from * 3], 3, &means.rgb[at * 3]);
        }
    }
}

// A dark spot no larger than 3 x 3 dots (a point of a scatter plot) would be thinned into a
// speck that fingers take for dirt: it is taken out of the lines, and a ring of the 8 dots
// round its middle is raised instead once the lines are thin.
std::optional<std::vector<dot_point>> take_out_spots(bit_grid& lines) {
    const std::optional<std::vector<cell_box>> parts = part_boxes(lines);
    if (!parts) return std::nullopt;
    std::vector<dot_point> middles;
    for (const cell_box& part : *parts) {
        if (part.right - part.left >= spot_side || part.bottom - part.top >= spot_side) continue;
        for (int y = part.top; y <= part.bottom; ++y) {
            for (int x = part.left; x <= part.right; ++x) lines.on[lines.index(x, y)] = 0;
        }
        middles.push_back({(part.left + part.right) / 2, (part.top + part.bottom) / 2});
    }
    return middles;
}

// A ring goes only where nothing is raised within a dot of it, so that rings and lines never
// run together into a solid patch; a spot in such a crowd is left out.
void add_rings(const std::vector<dot_point>& middles, bit_grid& lines) {
    for (const dot_point m : middles) {
        bool clear = true;
        for (int y = m.y - 2; y <= m.y + 2 && clear; ++y) {
            for (int x = m.x - 2; x <= m.x + 2 && clear; ++x) clear = !lines.at(x, y);
        }
        if (!clear) continue;
        for (int y = m.y - 1; y <= m.y + 1; ++y) {
            for (int x = m.x - 1; x <= m.x + 1; ++x) {
                if (x < 0 || y < 0 || x >= lines.width || y >= lines.height) continue;
                if (x != m.x || y != m.y) lines.on[lines.index(x, y)] = 1;
            }
        }
    }
}

// Where lines cross, thinning can leave a full 2 x 2 square: a dot of it goes when the dots
// round it stay one group without it, so no line is cut.
void open_squares(bit_grid& lines) {
    for (int y = 0; y + 1 < lines.height; ++y) {
        for (int x = 0; x + 1 < lines.width; ++x) {
            if (!lines.at(x, y) || !lines.at(x + 1, y) || !lines.at(x, y + 1) ||
                !lines.at(x + 1, y + 1))
                continue;
            for (const auto& [dx, dy] :
                 {std::pair{0, 0}, std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}}) {
                if (groups_round(lines, x + dx, y + dy) == 1) {
                    lines.on[lines.index(x + dx, y + dy)] = 0;
                    break;
                }
            }
        }
    }
}

}  // namespace tg
