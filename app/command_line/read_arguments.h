// The arguments as typed, read by the argument parser from the tables of options.h, before
// any option is checked or becomes part of the job (that is job.cpp's).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/command_line/options.h"

namespace tg {

// What was typed for one option: a flag's given alone, a value's in values (one, or one for
// each time a repeated value was given).
struct typed_option {
    bool given = false;
    std::vector<std::string> values;
};

struct typed_arguments {
    bool help = false;
    bool version = false;
    // Null when no command was given.
    const command_entry* command = nullptr;
    // FILE, or IN of convert.
    std::string input;
    // OUT of convert.
    std::string output;
    // One for each entry of command_line_options(), in its order.
    std::vector<typed_option> options;
    // The parser's own sentence when the arguments do not fit the tables.
    std::optional<std::string> problem;
};

// Reads the arguments after the program's name.
typed_arguments read_arguments(const std::vector<std::string>& arguments);

}  // namespace tg
