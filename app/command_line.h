// The command line: one command on one picture, with nothing asked on the terminal.
#pragma once

#include <string>
#include <vector>

#include "platform/command_line_platform.h"

namespace tg {

// Runs the command that the arguments (those after the program's name) ask for; returns the
// exit status: 0 done, 1 when a file or the printer failed, 2 for a usage error.
int run_command_line(command_line_platform& io, const std::vector<std::string>& arguments);

}  // namespace tg
