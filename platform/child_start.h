// Starting a helper program so that it never outlives the program, whatever ends the program:
// SIGKILL included. The kernel is asked to end the child when the program goes; a printer
// command, which may start programs of its own, runs in a process group of its own under a
// small watcher that ends the whole group then.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace tg {

struct child_start {
    // The program (a path, or a name found on the search path) and its arguments.
    std::vector<std::string> command;
    // The descriptors that become its standard input, output and error; -1 for /dev/null.
    int input = -1;
    int output = -1;
    int error = -1;
    // A process group of its own, whose leader is the watcher: ending the group (kill with
    // the negated process id) ends whatever the command started, and when the program ends
    // the watcher ends the group, SIGTERM first and SIGKILL 2 s later.
    bool own_group = false;
    // The most address space the program may take, in bytes; 0 for no limit.
    std::size_t memory_limit = 0;
    // NAME=value entries that the program gets beside (or in place of) the program's own.
    std::vector<std::string> environment{};
};

// The child's process id (the watcher's for own_group, whose exit status is the command's,
// 128 + the signal for a command ended by one); -1 when the program is not found or cannot be
// started. The child starts with every signal at its usual action and none blocked, and with
// no descriptor of the program's but the three it is given.
pid_t start_child(const child_start& start);

enum class trial_end { succeeded, failed, timed_out };

// Runs the work in a copy of the program made by fork, which cannot harm the program itself:
// a crash, an endless loop or a runaway allocation ends only the copy. The copy gets at most
// the milliseconds, and extra_memory bytes of address space beyond what the program has now;
// it ends with the program. Succeeded when the work gave true.
trial_end run_trial(const std::function<bool()>& work, long milliseconds, std::size_t extra_memory);

}  // namespace tg
