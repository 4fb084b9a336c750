// The steps of the drawing, at the dot scale once the cells have told each dot its colour and
// whether a thin dark line crosses it: areas, their outlines, the lines, the textures, the
// blank boxes, and last the stray dots and specks.
#include "tactile/tactile_drawing.h"

#include <algorithm>
#include <deque>
#include <memory>

#include "draw/texture_fill.h"
#include "tactile/colour_classes.h"
#include "tactile/drawing_lines.h"
#include "tactile/loose_dots.h"

namespace tg {
namespace {

// An area is outlined when it holds a square of 3 x 3 dots, and textured when it holds one of
// 8 x 8.
constexpr int smallest_area = 3;
constexpr int smallest_textured_area = 8;
constexpr int no_class = -1;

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

// The dots of the class, from the class of every dot row by row.
bit_grid members_of(const std::vector<int>& class_of_dot, int c, int width, int height) {
    bit_grid members = blank_bits(width, height);
    for (std::size_t i = 0; i < members.on.size(); ++i) {
        members.on[i] = class_of_dot[i] == c ? 1 : 0;
    }
    return members;
}

// Dots of parts too small to be areas take the class of the nearest area, reached by steps
// across or down, so that only areas meet areas. With no area at all, no dot has a class.
std::vector<int> area_classes(const dot_colours& dots, int class_count, bool& failed) {
    std::vector<int> label(dots.class_of_dot.size(), no_class);
    for (int c = 0; c < class_count; ++c) {
        const bit_grid members = members_of(dots.class_of_dot, c, dots.width, dots.height);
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
        const bit_grid members = members_of(label, c, lines.width, lines.height);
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

    auto line_dots = std::make_unique<tavrel>(image);
    clear_dots(*line_dots);
    for (int y = 0; y < lines.height; ++y) {
        for (int x = 0; x < lines.width; ++x) {
            if (lines.at(x, y)) line_dots->row(y)[static_cast<std::size_t>(x)] = 1;
        }
    }
    auto drawing = std::make_unique<tavrel>(*line_dots);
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
