// Saving the setup from the Options menu.
#pragma once

#include "base/outcome.h"
#include "embosser/printer.h"
#include "platform/file_system.h"
#include "screen/dialogue.h"

namespace tg {

// Writes the setup file: "Configuration saved." (progress), or the failure "Could not save the
// configuration in NAME: CAUSE.", the old file left as it was.
outcome save_setup_file(file_system& files, const printer& setup);

// Saves the setup and says what became of it. True when the file was written.
bool save_setup(dialogue& ui, const printer& setup);

}  // namespace tg
