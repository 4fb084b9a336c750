// The image statistics report and the free-memory line.
#pragma once

#include <string>
#include <vector>

#include "image/tavrel.h"

namespace tg {

// The report's lines; runs scan_margins, so the image's margins are brought up to date.
std::vector<std::string> image_statistics_lines(tavrel& image);
std::string free_memory_line(unsigned long bytes);

}  // namespace tg
