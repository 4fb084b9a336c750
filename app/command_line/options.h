// The command line's commands and options, declared once each in the tables of options.cpp.
// An option's entry says how it is typed, what --help says of it, which command takes it and
// how what was typed becomes part of the job: adding an option is adding its entry (and, for a
// new change to the picture, its field in picture_options and its step in run_command.cpp).
// read_arguments.cpp hands these tables to the argument parser; --help is made from them.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/command_line/job.h"

namespace tg {

struct command_entry {
    std::string_view name;
    command_kind kind;
    // Its files: FILE alone, or IN and OUT (the parser calls them FILE and OUT).
    bool takes_out = false;
    // Its line of --help.
    std::string_view usage;
};

// A flag stands alone; a value takes one argument; a repeated value may be given again.
enum class option_form { flag, value, repeated };

struct option_entry {
    std::string_view name;
    option_form form = option_form::flag;
    // The only words a value may be, checked by the parser; empty for any.
    std::span<const std::string_view> choices;
    // The commands that take it; none for every command.
    std::span<const command_kind> only;
    // Its line of --help.
    std::string_view usage;
    // Puts what was typed (empty for a flag) into the job; gives the sentence of the usage error
    // when it is not what the option takes. Called once for each time a value was given.
    std::optional<std::string> (*into_job)(const std::string& typed, command_request& job);
};

// In the order --help lists them.
std::span<const command_entry> command_line_commands();
// In the order --help lists them, which is the order their changes are applied in.
std::span<const option_entry> command_line_options();

// The text of --help: every command and option, one line each.
std::string usage_text();

}  // namespace tg
