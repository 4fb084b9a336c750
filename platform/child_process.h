// Running a helper program for one piece of work: a file on its standard input, its standard
// output read back through a pipe, under a time limit. Its standard error is discarded, since
// the screen belongs to the program.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tg {

struct child_request {
    // The program (found on the search path) and its arguments.
    std::vector<std::string> command;
    // The file that the program reads on its standard input.
    std::string input_name;
    // The program is ended after this many seconds.
    int seconds = 20;
    // The program is ended when its output grows past this many bytes.
    std::size_t output_limit = 0;
};

enum class child_end {
    // Ended by itself with status 0.
    finished,
    // Ended with another status or by a signal.
    failed,
    // Could not be started (not installed).
    not_started,
    timed_out,
    too_much_output,
    // The input file could not be opened.
    no_input,
};

struct child_result {
    child_end end = child_end::not_started;
    std::string output;
};

// Runs the program on the host and waits for it.
child_result run_host_child(const child_request& request);

}  // namespace tg
