// Running a helper program for one piece of work: a file on its standard input, its standard
// output read back through a pipe, under a time limit and a memory limit. Its standard error
// is only looked at for the word that memory ran out, since the screen belongs to the program.
// The child never outlives the program.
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
    // The most address space the program may take, in bytes; 0 for no limit.
    std::size_t memory_limit = 0;
    // NAME=value entries that the program gets beside (or in place of) the program's own.
    std::vector<std::string> environment{};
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
    // It failed under its memory limit and said that memory ran out.
    out_of_memory,
};

struct child_result {
    child_end end = child_end::not_started;
    std::string output;
};

// Whether a program's words say that an allocation failed ("out of memory", "memory
// exhausted", "failed to allocate", "cannot allocate memory", MemoryError).
bool says_memory_ran_out(std::string text);

// Runs the program on the host and waits for it.
child_result run_host_child(const child_request& request);

}  // namespace tg
