// Solid areas are found through sums of raised dots over every rectangle from the top-left
// corner, so that each 6 x 6 square is judged in four look-ups.
#include "tactile/touch_check.h"

#include "base/format_text.h"
#include "tactile/dot_groups.h"
#include "tactile/loose_dots.h"

namespace tg {

namespace {

constexpr const char* stray_line = "Stray dot at column %d, row %d.";
constexpr const char* speck_line = "Speck of %d dots at column %d, row %d.";
constexpr const char* solid_line =
    "Solid area of %d dots at column %d, row %d: a texture reads better.";
// The doubled percent sign prints as a single one, as in "51% of the dots are raised".
constexpr const char* crowded_line = "%d%% of the dots are raised: too dense to read.";
constexpr const char* nothing_line = "Nothing found that fingers cannot read.";

// Marks the group of every fully raised square, then copies the marked groups in the order
// find_dot_groups gave them. The flags keep a group from being listed twice: an area 7 dots wide
// and 6 high holds two such squares but is one finding.
std::vector<dot_path> solid_groups(const tavrel& image, const dot_groups& found) {
    const int w = image.width;
    const int h = image.height;
    // sums[(y) * (w + 1) + x]: the raised dots of columns 0 to x - 1 in rows 0 to y - 1.
    std::vector<int> sums(static_cast<std::size_t>((w + 1) * (h + 1)), 0);
    // Both coordinates may run one past the image, to w and h, because the table has an extra row
    // and column.
    const auto sum = [&sums, w](int x, int y) -> int& {
        return sums[static_cast<std::size_t>(y * (w + 1) + x)];
    };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int dot = image.row(y)[static_cast<std::size_t>(x)] != 0 ? 1 : 0;
            // The rectangle above and the one to the left overlap in sum(x, y), which is therefore
            // taken off once. Row 0 and column 0 of the table stay 0, so dots on the top and left
            // edges need no special case.
            sum(x + 1, y + 1) = sum(x, y + 1) + sum(x + 1, y) - sum(x, y) + dot;
        }
    }
    std::vector<bool> solid(found.groups.size(), false);
    // An image narrower or lower than the square never enters the inner body, so it has no solid
    // area.
    for (int y = 0; y + solid_side <= h; ++y) {
        for (int x = 0; x + solid_side <= w; ++x) {
            // The strips left of and above the square are taken off the large rectangle, and their
            // shared corner, taken off twice, is added back. A full square gives 36.
            const int raised = sum(x + solid_side, y + solid_side) - sum(x, y + solid_side) -
                               sum(x + solid_side, y) + sum(x, y);
            // The top-left dot can stand for the whole square: it is known to be raised here, and
            // the 36 dots touch, so they share one group.
            if (raised == solid_side * solid_side)
                solid[static_cast<std::size_t>(found.at(x, y))] = true;
        }
    }
    std::vector<dot_path> groups;
    for (std::size_t i = 0; i < found.groups.size(); ++i) {
        if (solid[i]) groups.push_back(found.groups[i]);
    }
    return groups;
}

}  // namespace

touch_findings check_touch(const tavrel& image) {
    touch_findings findings;
    // One walk of the image finds the groups both judgements look at.
    const dot_groups found = find_dot_groups(image);
    findings.loose = find_loose_dots(found);
    findings.solid = solid_groups(image, found);
    findings.dots = static_cast<long>(image.width) * image.height;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.row(y)[static_cast<std::size_t>(x)] != 0) ++findings.raised;
        }
    }
    return findings;
}

// Crowding counts as one finding for the whole image, which keeps this number equal to the lines
// touch_check_lines writes before its summary.
int finding_count(const touch_findings& findings) {
    return static_cast<int>(findings.loose.size() + findings.solid.size()) +
           (findings.crowded() ? 1 : 0);
}

std::vector<std::string> touch_check_lines(const touch_findings& findings) {
    std::vector<std::string> lines;
    // The loose groups are walked twice, because single dots and specks come mixed in one list
    // while the report puts the strays first.
    for (const dot_path& group : findings.loose) {
        if (group.size() == 1)
            lines.push_back(format_text(stray_line, group[0].x + 1, group[0].y + 1));
    }
    for (const dot_path& group : findings.loose) {
        if (group.size() == 1) continue;
        lines.push_back(format_text(speck_line, static_cast<int>(group.size()), group[0].x + 1,
                                    group[0].y + 1));
    }
    for (const dot_path& group : findings.solid) {
        // The size is that of the whole group, so dots attached to the square are counted as well.
        lines.push_back(format_text(solid_line, static_cast<int>(group.size()), group[0].x + 1,
                                    group[0].y + 1));
    }
    // An image without dots is never crowded, since 0 is not more than 0, so the division below
    // cannot meet a zero.
    if (findings.crowded()) {
        // Rounded down: a picture only just over half raised reads 50 %.
        lines.push_back(
            format_text(crowded_line, static_cast<int>(findings.raised * 100 / findings.dots)));
    }
    const int count = finding_count(findings);
    if (count == 0) {
        lines.push_back(nothing_line);
    } else {
        lines.push_back(counted(count, "finding", "findings") + ".");
    }
    return lines;
}

}  // namespace tg
