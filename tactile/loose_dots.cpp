// Stray dots and specks: small groups with nothing raised near any of their dots.
#include "tactile/loose_dots.h"

namespace tg {

namespace {

// No dot of another group lies within reach of any of the group's dots.
bool alone(const dot_groups& found, int index) {
    for (const dot_point p : found.groups[static_cast<std::size_t>(index)]) {
        for (int y = p.y - loose_reach; y <= p.y + loose_reach; ++y) {
            for (int x = p.x - loose_reach; x <= p.x + loose_reach; ++x) {
                // The square around p also holds p itself and perhaps the rest of its own group,
                // so a hit counts against the group only when it carries another index.
                const int other = found.at(x, y);
                if (other != dot_groups::no_group && other != index) return false;
            }
        }
    }
    return true;
}

// A dot outside the image counts as not raised and refuses the whole path. The inside test has to
// come first, since row and the column index are used only once it has passed. An empty path gives
// true.
bool all_raised(const tavrel& image, const dot_path& dots) {
    for (const dot_point p : dots) {
        if (!image.inside(p.x, p.y) || image.row(p.y)[static_cast<std::size_t>(p.x)] == 0)
            return false;
    }
    return true;
}

// The size test comes first because it is cheap: a group that passes it has at most 3 dots, so
// alone looks up at most 3 x 49 = 147 positions. The groups keep the order they have in found, and
// a null removable leaves out the last test.
std::vector<dot_path> loose_groups(const dot_groups& found, const tavrel* removable) {
    std::vector<dot_path> loose;
    for (std::size_t i = 0; i < found.groups.size(); ++i) {
        const dot_path& group = found.groups[i];
        if (group.size() > static_cast<std::size_t>(largest_speck)) continue;
        if (!alone(found, static_cast<int>(i))) continue;
        if (removable != nullptr && !all_raised(*removable, group)) continue;
        loose.push_back(group);
    }
    return loose;
}

}  // namespace

std::vector<dot_path> find_loose_dots(const tavrel& image) {
    return loose_groups(find_dot_groups(image), nullptr);
}

std::vector<dot_path> find_loose_dots(const tavrel& image, const tavrel& removable) {
    return loose_groups(find_dot_groups(image), &removable);
}

std::vector<dot_path> find_loose_dots(const dot_groups& found) {
    return loose_groups(found, nullptr);
}

int remove_dots(tavrel& image, const std::vector<dot_path>& groups) {
    int removed = 0;
    for (const dot_path& group : groups) {
        for (const dot_point p : group) {
            if (!image.inside(p.x, p.y)) continue;
            uint16_t& dot = image.row(p.y)[static_cast<std::size_t>(p.x)];
            // Counted before the dot is cleared, so a dot listed twice, or one already 0, does not
            // add to the total again.
            if (dot != 0) ++removed;
            dot = 0;
        }
    }
    return removed;
}

}  // namespace tg
