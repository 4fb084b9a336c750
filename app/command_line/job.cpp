// The arguments as typed become the job: each given option's entry puts its value into it.
#include "app/command_line/job.h"

#include "app/command_line/read_arguments.h"
#include "screen/prompt_line.h"

namespace tg {
namespace {

// Turns parsed arguments into one command_request, or into a usage error holding one sentence.
// read_command_line first settles help, parse problems and version, then copies the files and runs
// the into_job function of each given option. Those run in table order, not typed order, and the
// first problem discards the half-filled job.
command_request request_of(command_kind kind) {
    command_request request;
    request.kind = kind;
    return request;
}

command_request usage_error(std::string problem) {
    command_request request;
    request.kind = command_kind::usage_error;
    request.problem = std::move(problem);
    return request;
}

}  // namespace

command_request read_command_line(const std::vector<std::string>& arguments) {
    const typed_arguments typed = read_arguments(arguments);
    if (typed.help) return request_of(command_kind::help);
    // This comes before the version and command tests, because a failed parse leaves the command
    // null and its own message says more.
    if (typed.problem) return usage_error(*typed.problem);
    if (typed.version) return request_of(command_kind::version);
    if (typed.command == nullptr) return usage_error("No command was given.");

    command_request job = request_of(typed.command->kind);
    job.input = typed.input;
    job.output = typed.output;
    if (holds_control_character(job.output)) {
        return usage_error("a file name cannot hold control characters.");
    }
    const std::span<const option_entry> options = command_line_options();
    for (std::size_t i = 0; i < options.size(); ++i) {
        const typed_option& given = typed.options[i];
        if (!given.given) continue;
        if (options[i].form == option_form::flag) {
            // A flag's values stay empty, so it is applied here and the loop below does nothing
            // for it.
            if (const auto problem = options[i].into_job("", job)) return usage_error(*problem);
        }
        for (const std::string& value : given.values) {
            if (const auto problem = options[i].into_job(value, job)) return usage_error(*problem);
        }
    }
    return job;
}

}  // namespace tg
