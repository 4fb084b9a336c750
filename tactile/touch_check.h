// The check for what fingers cannot read on a black and white image: stray dots, specks, solid
// areas and crowding, each named by place, and the lines that report them.
#pragma once

#include <string>
#include <vector>

#include "draw/dot_path.h"
#include "image/tavrel.h"

namespace tg {

// A fully raised square this many dots across and down makes its group a solid area.
constexpr int solid_side = 6;

struct touch_findings {
    // Groups of 1 dot (stray dots) and of 2 or 3 (specks), as find_loose_dots gives them.
    std::vector<dot_path> loose;
    // The groups that hold a fully raised 6 x 6 square, in the reading order of their first
    // dots, each in reading order.
    std::vector<dot_path> solid;
    // The image's raised dots and all its dots.
    long raised = 0;
    long dots = 0;

    // More than half of the dots are raised.
    bool crowded() const { return raised * 2 > dots; }
};

// Every dot other than 0 is raised.
touch_findings check_touch(const tavrel& image);

// One line a finding, positions 1-based: the stray dots, then the specks, then the solid areas,
// then the crowding, and last the summary line.
std::vector<std::string> touch_check_lines(const touch_findings& findings);
// How many finding lines there are, the summary not counted.
int finding_count(const touch_findings& findings);

}  // namespace tg
