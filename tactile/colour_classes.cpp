// Median cut gives a handful of representative colours; they are joined in Lab, where a
// distance is about what the eye sees, until the rules on their number and size hold.
#include "tactile/colour_classes.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tg {
namespace {

// Many more colours than classes come from the median cut, so that the joining, not the cut,
// decides which colours go together: the cut gives its boxes to the most populous colours
// first, and with few of them two areas of unlike colour can share one.
constexpr int cut_colours = 64;
// Colours nearer than this in Lab are one colour to the eye: the noise of a compressed
// picture's flat areas, which the cut splits, joins again whatever its share.
constexpr double alike = 2.0;
// A class of less than one cell in a hundred joins its nearest; one of a quarter of the
// cells or more is a background.
constexpr uint64_t smallest_share = 100;
constexpr uint64_t background_share = 4;

struct group {
    lab_colour colour;
    uint64_t cells = 0;
    bool alive = true;
};

double distance(const lab_colour& a, const lab_colour& b) {
    const double dl = a.lightness - b.lightness;
    const double da = a.a - b.a;
    const double db = a.b - b.b;
    return std::sqrt(dl * dl + da * da + db * db);
}

// Joins group from into group into: their colour is the mean weighed by their cells.
void join(std::vector<group>& groups, std::vector<int>& owner, int from, int into) {
    group& a = groups[static_cast<std::size_t>(into)];
    group& b = groups[static_cast<std::size_t>(from)];
    const double total = static_cast<double>(a.cells + b.cells);
    if (total > 0) {
        const double wa = static_cast<double>(a.cells) / total;
        const double wb = static_cast<double>(b.cells) / total;
        a.colour = {a.colour.lightness * wa + b.colour.lightness * wb,
                    a.colour.a * wa + b.colour.a * wb, a.colour.b * wa + b.colour.b * wb};
    }
    a.cells += b.cells;
    b.alive = false;
    b.cells = 0;
    for (int& o : owner) {
        if (o == from) o = into;
    }
}

int nearest_alive(const std::vector<group>& groups, int to) {
    int best = -1;
    double best_distance = 0;
    for (int i = 0; i < static_cast<int>(groups.size()); ++i) {
        if (i == to || !groups[static_cast<std::size_t>(i)].alive) continue;
        const double d = distance(groups[static_cast<std::size_t>(i)].colour,
                                  groups[static_cast<std::size_t>(to)].colour);
        if (best < 0 || d < best_distance) {
            best = i;
            best_distance = d;
        }
    }
    return best;
}

int alive_count(const std::vector<group>& groups) {
    return static_cast<int>(
        std::count_if(groups.begin(), groups.end(), [](const group& g) { return g.alive; }));
}

void join_small_groups(std::vector<group>& groups, std::vector<int>& owner, uint64_t total) {
    while (alive_count(groups) > 1) {
        int smallest = -1;
        for (int i = 0; i < static_cast<int>(groups.size()); ++i) {
            const group& g = groups[static_cast<std::size_t>(i)];
            if (!g.alive || g.cells * smallest_share >= total) continue;
            if (smallest < 0 || g.cells < groups[static_cast<std::size_t>(smallest)].cells) {
                smallest = i;
            }
        }
        if (smallest < 0) return;
        join(groups, owner, smallest, nearest_alive(groups, smallest));
    }
}

// Joins the nearest pair while there are more than most groups or the nearest are alike.
void join_nearest_pairs(std::vector<group>& groups, std::vector<int>& owner, int most,
                        double closer_than) {
    while (alive_count(groups) > 1) {
        int best_a = -1;
        int best_b = -1;
        double best_distance = 0;
        for (int a = 0; a < static_cast<int>(groups.size()); ++a) {
            for (int b = a + 1; b < static_cast<int>(groups.size()); ++b) {
                if (!groups[static_cast<std::size_t>(a)].alive ||
                    !groups[static_cast<std::size_t>(b)].alive)
                    continue;
                const double d = distance(groups[static_cast<std::size_t>(a)].colour,
                                          groups[static_cast<std::size_t>(b)].colour);
                if (best_a < 0 || d < best_distance) {
                    best_a = a;
                    best_b = b;
                    best_distance = d;
                }
            }
        }
        if (alive_count(groups) <= most && best_distance >= closer_than) return;
        // The smaller joins the larger, so the larger keeps most of its colour.
        if (groups[static_cast<std::size_t>(best_a)].cells <
            groups[static_cast<std::size_t>(best_b)].cells) {
            std::swap(best_a, best_b);
        }
        join(groups, owner, best_b, best_a);
    }
}

int nearest_class(const std::vector<colour_class>& classes, const lab_colour& colour) {
    int best = 0;
    for (int i = 1; i < static_cast<int>(classes.size()); ++i) {
        if (distance(classes[static_cast<std::size_t>(i)].colour, colour) <
            distance(classes[static_cast<std::size_t>(best)].colour, colour)) {
            best = i;
        }
    }
    return best;
}

}  // namespace

std::optional<colour_classes> classify_colours(const colour_grid& cells,
                                               const std::vector<rgb_colour>& border) {
    std::vector<uint8_t> palette_index;
    const std::vector<rgb_colour> palette = median_cut_colours(cells, cut_colours, palette_index);
    if (palette.empty()) return std::nullopt;
    std::vector<group> groups(palette.size());
    for (std::size_t i = 0; i < palette.size(); ++i) groups[i].colour = lab_of(palette[i]);
    for (const uint8_t index : palette_index) {
        if (index < groups.size()) ++groups[index].cells;
    }
    const uint64_t total = palette_index.size();
    std::vector<int> owner(palette.size());
    std::iota(owner.begin(), owner.end(), 0);
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (groups[i].cells == 0) groups[i].alive = false;
    }
    // The small ones first, so that the shades between two colours (the smoothing of their
    // edges) cannot chain them together as alike.
    join_small_groups(groups, owner, total);
    join_nearest_pairs(groups, owner, static_cast<int>(groups.size()), alike);
    join_nearest_pairs(groups, owner, most_colour_classes, 0);

    // The classes darkest first, ties by the order of the cut's colours.
    std::vector<int> order;
    for (int i = 0; i < static_cast<int>(groups.size()); ++i) {
        if (groups[static_cast<std::size_t>(i)].alive) order.push_back(i);
    }
    std::stable_sort(order.begin(), order.end(), [&groups](int a, int b) {
        return groups[static_cast<std::size_t>(a)].colour.lightness <
               groups[static_cast<std::size_t>(b)].colour.lightness;
    });
    std::vector<int> class_of_group(groups.size(), 0);
    colour_classes result;
    for (std::size_t c = 0; c < order.size(); ++c) {
        const group& g = groups[static_cast<std::size_t>(order[c])];
        class_of_group[static_cast<std::size_t>(order[c])] = static_cast<int>(c);
        result.classes.push_back({g.colour, g.cells, g.cells * background_share >= total});
    }
    result.class_of_cell.resize(palette_index.size());
    for (std::size_t i = 0; i < palette_index.size(); ++i) {
        const int index = std::min<int>(palette_index[i], static_cast<int>(owner.size()) - 1);
        result.class_of_cell[i] = static_cast<uint8_t>(
            class_of_group[static_cast<std::size_t>(owner[static_cast<std::size_t>(index)])]);
    }
    if (!border.empty() && !result.classes.empty()) {
        std::vector<uint64_t> votes(result.classes.size(), 0);
        for (const rgb_colour colour : border) {
            ++votes[static_cast<std::size_t>(nearest_class(result.classes, lab_of(colour)))];
        }
        const auto most = std::max_element(votes.begin(), votes.end()) - votes.begin();
        result.classes[static_cast<std::size_t>(most)].background = true;
    }
    return result;
}

}  // namespace tg
