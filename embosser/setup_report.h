// The setup report of the Statistics menu.
#pragma once

#include <string>
#include <vector>

#include "embosser/printer.h"

namespace tg {

std::vector<std::string> setup_report_lines(const printer& setup);

}  // namespace tg
