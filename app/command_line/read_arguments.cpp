// The arguments are parsed by CLI11, which is given every command and option of the tables in
// options.cpp; only this file includes it, and its errors become the arguments' problem.
#include "app/command_line/read_arguments.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <set>

namespace tg {
namespace {

// Where the parser puts what it reads for one option, the same for every command.
struct option_slot {
    bool flag = false;
    std::string value;
    std::vector<std::string> values;
};

void add_option(CLI::App& command, const option_entry& entry, option_slot& slot) {
    const std::string name(entry.name);
    switch (entry.form) {
        case option_form::flag:
            command.add_flag(name, slot.flag);
            return;
        case option_form::value: {
            CLI::Option* option = command.add_option(name, slot.value);
            if (!entry.choices.empty()) {
                option->check(CLI::IsMember(
                    std::set<std::string>(entry.choices.begin(), entry.choices.end())));
            }
            return;
        }
        case option_form::repeated:
            // Each takes one argument and may be given again.
            command.add_option(name, slot.values)
                ->expected(1)
                ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
            return;
    }
}

}  // namespace

typed_arguments read_arguments(const std::vector<std::string>& arguments) {
    CLI::App app{"Tavrel Graphics", "tavrel"};
    // The usage is the program's own text; CLI11 only reads the arguments.
    app.set_help_flag();
    typed_arguments typed;
    bool command_help = false;
    app.add_flag("--help", typed.help);
    app.add_flag("--version", typed.version);
    const std::span<const option_entry> options = command_line_options();
    std::vector<option_slot> slots(options.size());
    std::vector<CLI::App*> parsers;
    for (const command_entry& entry : command_line_commands()) {
        CLI::App* command = app.add_subcommand(std::string(entry.name));
        command->set_help_flag();
        command->add_option("FILE", typed.input)->required();
        for (std::size_t i = 0; i < options.size(); ++i) {
            const std::span<const command_kind> only = options[i].only;
            if (only.empty() || std::find(only.begin(), only.end(), entry.kind) != only.end()) {
                add_option(*command, options[i], slots[i]);
            }
        }
        command->add_flag("--help", command_help);
        if (entry.takes_out) command->add_option("OUT", typed.output)->required();
        parsers.push_back(command);
    }
    app.require_subcommand(0, 1);

    // CLI11 takes the arguments last first.
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::ParseError& error) {
        // A --help among otherwise incomplete arguments still asks for the usage.
        typed.help = typed.help || command_help ||
                     std::find(arguments.begin(), arguments.end(), "--help") != arguments.end();
        if (!typed.help) typed.problem = error.what();
        return typed;
    }
    typed.help = typed.help || command_help;
    const std::span<const command_entry> commands = command_line_commands();
    for (std::size_t c = 0; c < commands.size(); ++c) {
        if (!parsers[c]->parsed()) continue;
        typed.command = &commands[c];
        for (std::size_t i = 0; i < options.size(); ++i) {
            const CLI::Option* option =
                parsers[c]->get_option_no_throw(std::string(options[i].name));
            typed_option& out = typed.options.emplace_back();
            if (option == nullptr) continue;
            switch (options[i].form) {
                case option_form::flag:
                    out.given = slots[i].flag;
                    break;
                case option_form::value:
                    out.given = option->count() > 0;
                    if (out.given) out.values.push_back(slots[i].value);
                    break;
                case option_form::repeated:
                    out.values = slots[i].values;
                    out.given = !out.values.empty();
                    break;
            }
        }
    }
    typed.options.resize(options.size());
    return typed;
}

}  // namespace tg
