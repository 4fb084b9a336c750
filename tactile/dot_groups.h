// The groups of raised dots that touch across, down or diagonally, as the fingers feel them:
// one dot, a speck, a line, a solid block. Positions are 0-based columns and rows.
#pragma once

#include <vector>

#include "draw/dot_path.h"
#include "image/tavrel.h"

namespace tg {

struct dot_groups {
    // Each group's dots in reading order (row by row, left to right); the groups in the
    // reading order of their first dots.
    std::vector<dot_path> groups;
    // For every cell of the grid, row by row with the grid's stride: the index of the group
    // that holds the dot, or no_group for a blank dot or one outside the image.
    std::vector<int> group_at;

    static constexpr int no_group = -1;
    int at(int x, int y) const;
};

// Every dot other than 0 is raised.
dot_groups find_dot_groups(const tavrel& image);

}  // namespace tg
