// Groups of touching raised dots, found by one walk of the image in reading order.
#include "tactile/dot_groups.h"

#include <algorithm>

namespace tg {

int dot_groups::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= max_side || y >= max_side) return no_group;
    return group_at[static_cast<std::size_t>(y * max_side + x)];
}

dot_groups find_dot_groups(const tavrel& image) {
    dot_groups found;
    found.group_at.assign(grid_cells, dot_groups::no_group);
    const auto cell = [](int x, int y) { return static_cast<std::size_t>(y * max_side + x); };
    const auto raised = [&image](int x, int y) {
        return image.inside(x, y) && image.row(y)[static_cast<std::size_t>(x)] != 0;
    };
    std::vector<dot_point> waiting;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (!raised(x, y) || found.group_at[cell(x, y)] != dot_groups::no_group) continue;
            // The first dot met in reading order starts the group, so the groups come out in
            // the reading order of their first dots.
            const int index = static_cast<int>(found.groups.size());
            dot_path group;
            found.group_at[cell(x, y)] = index;
            waiting.push_back({x, y});
            while (!waiting.empty()) {
                const dot_point p = waiting.back();
                waiting.pop_back();
                group.push_back(p);
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = p.x + dx;
                        const int ny = p.y + dy;
                        if (!raised(nx, ny) || found.group_at[cell(nx, ny)] != dot_groups::no_group)
                            continue;
                        found.group_at[cell(nx, ny)] = index;
                        waiting.push_back({nx, ny});
                    }
                }
            }
            std::sort(group.begin(), group.end(),
                      [](dot_point a, dot_point b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
            found.groups.push_back(std::move(group));
        }
    }
    return found;
}

}  // namespace tg
