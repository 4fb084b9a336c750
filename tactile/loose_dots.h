// The stray dots and specks that fingers take for dirt on the paper, and their removal.
// Positions are 0-based columns and rows.
#pragma once

#include <vector>

#include "draw/dot_path.h"
#include "image/tavrel.h"
#include "tactile/dot_groups.h"

namespace tg {

// How far another raised dot may lie, across and down, for a dot not to be alone: 3, the
// 7 x 7 square around it. Dots beyond the image's edge are never raised.
constexpr int loose_reach = 3;
// A group of up to this many touching dots with nothing else near is a speck; one dot alone
// is a stray dot.
constexpr int largest_speck = 3;

// The groups of 1 to 3 raised dots touching across, down or diagonally with no other raised
// dot within 3 dots of any of their dots, each in reading order, the groups in the reading
// order of their first dots. Every dot other than 0 is raised.
std::vector<dot_path> find_loose_dots(const tavrel& image);
// The same judged in the whole image, keeping only the groups all of whose dots are raised in
// the removable image too: a drawing passes its outlines as removable and leaves out its
// texture, whose dots are alone by design but still count as neighbours of the others.
std::vector<dot_path> find_loose_dots(const tavrel& image, const tavrel& removable);
// The same from the image's groups, for a caller that has found them already.
std::vector<dot_path> find_loose_dots(const dot_groups& found);

// Clears every dot of the groups; gives how many dots were raised before.
int remove_dots(tavrel& image, const std::vector<dot_path>& groups);

}  // namespace tg
