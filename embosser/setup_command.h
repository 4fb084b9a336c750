// Saving the setup from the Options menu.
#pragma once

#include "embosser/printer.h"
#include "screen/dialogue.h"

namespace tg {

// Writes the setup file and says "Configuration saved."; a failure gets its own line and
// leaves the old file as it was. True when the file was written.
bool save_setup(dialogue& ui, const printer& setup);

}  // namespace tg
