// The setup report of the Statistics menu.
#pragma once

#include <string>
#include <vector>

#include "embosser/printer.h"
#include "screen/dialogue.h"

namespace tg {

std::vector<std::string> setup_report_lines(const printer& setup);
// Writes the setup report lines to the Report Panel.
void report_setup(dialogue& ui, const printer& setup);

}  // namespace tg
