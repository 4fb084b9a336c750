// What saving the setup did, as a value with no panel.
#include "embosser/setup_command.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/memory_file_system.h"

namespace tg {
namespace {

using lines = std::vector<outcome_line>;

// Both saves use one disk: the first has no limit set, the second fails once the limit is 10.
// Comparing the whole list of lines shows that neither save reports anything more.
TEST(SaveSetupFile, SavedIsProgressAndAFailureIsOneLineThatNamesTheFile) {
    memory_file_system disk;
    printer setup;
    setup.setup_file_name = "/opt/tavrel/tavrel.cfg";
    EXPECT_EQ(save_setup_file(disk, setup).lines,
              (lines{{line_role::progress, "Configuration saved."}}));
    disk.write_limit = 10;
    EXPECT_EQ(
        save_setup_file(disk, setup).lines,
        (lines{{line_role::failure,
                "Could not save the configuration in /opt/tavrel/tavrel.cfg: the disk is full.",
                panel_fit::at_blanks}}));
}

}  // namespace
}  // namespace tg
