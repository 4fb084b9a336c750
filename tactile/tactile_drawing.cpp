// The steps of the drawing, at the dot scale once the cells have told each dot its colour and
// whether a thin dark line crosses it: areas, their outlines, the lines, the textures, the
// blank boxes, and last the stray dots and specks.
#include "tactile/tactile_drawing.h"

#include <algorithm>
#include <deque>
#include <memory>

#include "draw/texture_fill.h"
#include "tactile/colour_classes.h"
#include "tactile/loose_dots.h"

namespace tg {
namespace {

// How much darker than its surroundings a cell must be to lie on a line (lightness 0 to 255):
// the lightest of the usual colours of a chart's curves still passes on a light panel, while
// the ringing of a compressed picture around its edges stays below.
constexpr int line_contrast = 48;
// A light line (a chart's white grid on its grey panel) is only kept from deciding the colour
// of the dots it crosses, so a faint one counts too.
constexpr int light_line_contrast = 6;
// An area is outlined when it holds a square of 3 x 3 dots, and textured when it holds one of
// 8 x 8.
constexpr int smallest_area = 3;
constexpr int smallest_textured_area = 8;
constexpr int no_class = -1;
constexpr int spot_side = 3;

struct dot_colours {
    int width = 0;
    int height = 0;
    // The class of every dot, row by row.
    std::vector<int> class_of_dot;
    // The dots that a thin dark line crosses.
    bit_grid lines;

    int at(int x, int y) const {
        return class_of_dot[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                            static_cast<std::size_t>(x)];
    }
};

// Narrow enough to find lines narrower than about two dots, never narrower than one pixel.
int line_window(const cell_layout& layout) {
    const int cells = layout.enlarge > 1 ? layout.enlarge + 1 : 2 * layout.cells_per_dot + 1;
    return cells % 2 == 1 ? cells : cells + 1;
}

// Each dot takes the class most of its cells have (the cells on lines have taken their
// neighbours' colours). Ties go to the darker. The dots with a cell on a dark line are the
// lines.
dot_colours dots_of(const cell_layout& layout, const colour_classes& found,
                    const grey_grid& line_hat, int class_count) {
    const int per = layout.cells_per_dot;
    const int cell_width = layout.dot_columns * per;
    dot_colours dots{layout.dot_columns, layout.dot_rows, {}, {}};
    dots.class_of_dot.assign(static_cast<std::size_t>(dots.width) * dots.height, no_class);
    dots.lines = blank_bits(dots.width, dots.height);
    std::vector<int> votes(static_cast<std::size_t>(class_count));
    for (int y = 0; y < dots.height; ++y) {
        for (int x = 0; x < dots.width; ++x) {
            std::fill(votes.begin(), votes.end(), 0);
            bool dark_line = false;
            for (int cy = y * per; cy < y * per + per; ++cy) {
                for (int cx = x * per; cx < x * per + per; ++cx) {
                    const std::size_t cell =
                        static_cast<std::size_t>(cy) * cell_width + static_cast<std::size_t>(cx);
                    if (line_hat.values[cell] >= line_contrast) dark_line = true;
                    ++votes[found.class_of_cell[cell]];
                }
            }
            const auto most = std::max_element(votes.begin(), votes.end()) - votes.begin();
            dots.class_of_dot[static_cast<std::size_t>(y) * dots.width + x] =
                static_cast<int>(most);
            if (dark_line) dots.lines.on[dots.lines.index(x, y)] = 1;
        }
    }
    return dots;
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

// Dots of parts too small to be areas take the class of the nearest area, reached by steps
// across or down, so that only areas meet areas. With no area at all, no dot has a class.
std::vector<int> area_classes(const dot_colours& dots, int class_count, bool& failed) {
    std::vector<int> label(dots.class_of_dot.size(), no_class);
    for (int c = 0; c < class_count; ++c) {
        bit_grid members = blank_bits(dots.width, dots.height);
        for (std::size_t i = 0; i < members.on.size(); ++i) {
            members.on[i] = dots.class_of_dot[i] == c ? 1 : 0;
        }
        const bit_grid areas = parts_holding_square(members, smallest_area);
        if (areas.on.size() != members.on.size()) {
            failed = true;
            return label;
        }
        for (std::size_t i = 0; i < areas.on.size(); ++i) {
            if (areas.on[i] != 0) label[i] = c;
        }
    }
    std::deque<std::size_t> waiting;
    for (std::size_t i = 0; i < label.size(); ++i) {
        if (label[i] != no_class) waiting.push_back(i);
    }
    const auto width = static_cast<std::size_t>(dots.width);
    while (!waiting.empty()) {
        const std::size_t at = waiting.front();
        waiting.pop_front();
        const std::size_t x = at % width;
        const std::size_t y = at / width;
        const auto reach = [&](std::size_t next) {
            if (label[next] != no_class) return;
            label[next] = label[at];
            waiting.push_back(next);
        };
        if (x > 0) reach(at - 1);
        if (x + 1 < width) reach(at + 1);
        if (y > 0) reach(at - width);
        if (y + 1 < static_cast<std::size_t>(dots.height)) reach(at + width);
    }
    return label;
}

// Where two areas of different classes meet across or down, the dot of the darker one is
// raised: one line along the boundary, on the side of the area it belongs to.
void add_outlines(const std::vector<int>& label, bit_grid& lines) {
    for (int y = 0; y < lines.height; ++y) {
        for (int x = 0; x < lines.width; ++x) {
            const int here = label[lines.index(x, y)];
            if (here == no_class) continue;
            for (const auto& [nx, ny] : {std::pair{x + 1, y}, std::pair{x, y + 1}}) {
                if (nx >= lines.width || ny >= lines.height) continue;
                const int there = label[lines.index(nx, ny)];
                if (there == no_class || there == here) continue;
                if (here < there) {
                    lines.on[lines.index(x, y)] = 1;
                } else {
                    lines.on[lines.index(nx, ny)] = 1;
                }
            }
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
    // A group starts at each raised neighbour whose ring predecessor is blank, except that a
    // corner also joins the two sides beside it, which are its predecessor and successor.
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

// The textures by darkness: the darkest class that is not a background and has an area to fill
// gets the grid, the next lines across, the next dots; lighter ones stay blank inside their
// outlines.
constexpr texture textures_by_darkness[] = {texture::grid, texture::lines_across, texture::dots};

// Fills the areas of the textured classes that hold a square of 8 x 8 dots, leaving a blank
// dot beside every line; gives how many classes got a texture, or -1 when the library fails.
int add_textures(const std::vector<int>& label, const std::vector<colour_class>& classes,
                 const bit_grid& lines, tavrel& image) {
    int textured = 0;
    std::size_t next_texture = 0;
    for (int c = 0; c < static_cast<int>(classes.size()); ++c) {
        if (classes[static_cast<std::size_t>(c)].background) continue;
        if (next_texture == std::size(textures_by_darkness)) break;
        bit_grid members = blank_bits(lines.width, lines.height);
        for (std::size_t i = 0; i < members.on.size(); ++i) {
            members.on[i] = label[i] == c ? 1 : 0;
        }
        const bit_grid areas = parts_holding_square(members, smallest_textured_area);
        if (areas.on.size() != members.on.size()) return -1;
        dot_path area;
        for (int y = 0; y < lines.height; ++y) {
            for (int x = 0; x < lines.width; ++x) {
                if (areas.at(x, y) && !lines.at(x, y)) area.push_back({x, y});
            }
        }
        // A class with no area large enough (the colour of lines, of small marks) takes no
        // texture from the lighter classes.
        if (area.empty()) continue;
        const dot_path raised = texture_dots(area, textures_by_darkness[next_texture++]);
        for (const dot_point p : raised) image.row(p.y)[static_cast<std::size_t>(p.x)] = 1;
        if (!raised.empty()) ++textured;
    }
    return textured;
}

void clear_boxes(const std::vector<dot_box>& boxes, tavrel& image) {
    for (const dot_box& box : boxes) {
        for (int y = std::max(0, box.top); y <= std::min(box.bottom, image.height - 1); ++y) {
            for (int x = std::max(0, box.left); x <= std::min(box.right, image.width - 1); ++x) {
                image.row(y)[static_cast<std::size_t>(x)] = 0;
            }
        }
    }
}

// Removing a speck can leave another alone that it kept company, so the removal goes on
// until nothing loose is left; the texture's dots count as company but are never removed.
void remove_loose_dots(tavrel& image, tavrel& lines) {
    for (;;) {
        const std::vector<dot_path> loose = find_loose_dots(image, lines);
        if (loose.empty()) return;
        remove_dots(image, loose);
        remove_dots(lines, loose);
    }
}

int raised_count(const tavrel& image) {
    int raised = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) raised += image.row(y)[static_cast<std::size_t>(x)];
    }
    return raised;
}

}  // namespace

std::optional<tactile_summary> draw_tactile(const picture_cells& cells,
                                            const std::vector<dot_box>& blank_boxes,
                                            tavrel& image) {
    const cell_layout& layout = cells.layout();
    const grey_grid hat = dark_top_hat(cells.darkest_lightness(), line_window(layout));
    colour_grid means = cells.mean_colours();
    const grey_grid light_hat = light_top_hat(lightness_of(means), line_window(layout));
    if (hat.values.size() * 3 != means.rgb.size() || light_hat.values.size() != hat.values.size())
        return std::nullopt;
    without_lines(hat, light_hat, means);
    const std::optional<colour_classes> found = classify_colours(means, cells.border());
    if (!found) return std::nullopt;
    const int class_count = static_cast<int>(found->classes.size());
    const dot_colours dots = dots_of(layout, *found, hat, class_count);
    bool failed = false;
    const std::vector<int> label = area_classes(dots, class_count, failed);
    if (failed) return std::nullopt;
    bit_grid lines = dots.lines;
    const std::optional<std::vector<dot_point>> spots = take_out_spots(lines);
    if (!spots) return std::nullopt;
    add_outlines(label, lines);
    lines = thinned(lines);
    if (lines.on.size() != label.size()) return std::nullopt;
    open_squares(lines);
    add_rings(*spots, lines);

    auto drawing = std::make_unique<tavrel>(image);
    clear_dots(*drawing);
    auto line_dots = std::make_unique<tavrel>(*drawing);
    for (int y = 0; y < lines.height; ++y) {
        for (int x = 0; x < lines.width; ++x) {
            if (lines.at(x, y)) line_dots->row(y)[static_cast<std::size_t>(x)] = 1;
        }
    }
    *drawing = *line_dots;
    const int textured = add_textures(label, found->classes, lines, *drawing);
    if (textured < 0) return std::nullopt;
    clear_boxes(blank_boxes, *drawing);
    clear_boxes(blank_boxes, *line_dots);
    remove_loose_dots(*drawing, *line_dots);

    tactile_summary summary;
    summary.classes = class_count;
    for (const colour_class& c : found->classes) summary.backgrounds += c.background ? 1 : 0;
    summary.textures = textured;
    summary.raised = raised_count(*drawing);
    image = *drawing;
    return summary;
}

}  // namespace tg
