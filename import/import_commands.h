// The Create menu's clip-art and scanner commands and the Statistics menu's reports of the
// open files. Each open file stays open between commands until the user asks for another.
#pragma once

#include <memory>

#include "image/page_size.h"
#include "import/clipart.h"
#include "import/scanner.h"
#include "screen/dialogue.h"

namespace tg {

void clipart_command(dialogue& ui, std::unique_ptr<clipart>& current, page_size page);
void scanner_command(dialogue& ui, std::unique_ptr<scanner>& current, page_size page);

void clipart_report_command(dialogue& ui, const clipart* current);
void scanner_report_command(dialogue& ui, const scanner* current);

}  // namespace tg
