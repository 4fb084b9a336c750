// The command line: one command on one picture, with nothing asked on the terminal.
// Its files: options.cpp declares each command and option once, in a table (its entry also
// says how what was typed becomes part of the job); read_arguments.cpp hands the tables to the
// argument parser; job.cpp turns what it read into the job (job.h); output_formats.cpp is the
// table of what convert writes; read_picture.cpp reads a file with its kind's reader (the kinds
// are the table of import/input_formats.h); and run_command.cpp does the job, every reader,
// change and printer job giving what it did as a value (base/outcome.h).
#pragma once

#include <string>
#include <vector>

#include "platform/command_line_platform.h"

namespace tg {

// Runs the command that the arguments (those after the program's name) ask for; returns the
// exit status: 0 done, 1 when a file or the printer failed, 2 for a usage error.
int run_command_line(command_line_platform& io, const std::vector<std::string>& arguments);

}  // namespace tg
