// A helper program started by start_child: the input file opened for it, pipes for its output
// and its error, poll for the time limit, and SIGKILL when it runs over.
#include "platform/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <chrono>

#include "platform/child_start.h"

namespace tg {
namespace {

// Enough of the standard error for the line that says why a program failed.
constexpr std::size_t error_kept = 4096;
// How often the end of a program that closed its output is looked for.
constexpr int wait_step_ms = 10;

// Closes a descriptor when it goes.
class descriptor {
public:
    explicit descriptor(int fd = -1) : fd(fd) {}
    ~descriptor() { reset(); }
    descriptor(const descriptor&) = delete;
    descriptor& operator=(const descriptor&) = delete;
    int get() const { return fd; }
    // Closes the descriptor held so far before taking the other; -1 holds none. The destructor
    // comes through here too, so one that was reset early is not closed a second time.
    void reset(int other = -1) {
        if (fd >= 0) ::close(fd);
        fd = other;
    }

private:
    int fd;
};

// Reaps the child, starting again when a signal interrupts the wait.
int wait_for(pid_t child) {
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

// Close-on-exec keeps both ends out of other programs started meanwhile; the copies that the child
// makes with dup2 onto 0 to 2 do not inherit that flag.
bool make_pipe(descriptor& reading, descriptor& writing) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) return false;
    reading.reset(ends[0]);
    writing.reset(ends[1]);
    return true;
}

}  // namespace

bool says_memory_ran_out(std::string text) {
    // The lambda takes unsigned char because tolower is undefined for negative values, which a
    // plain char may hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text.find("memory") != std::string::npos || text.find("alloc") != std::string::npos;
}

// Works in three steps: read both pipes until they close, wait for the exit, then turn the status
// into a child_end. One deadline covers the reading and the waiting. Returns before the child runs
// leave end at not_started, except for an input file that cannot be opened.
child_result run_host_child(const child_request& request) {
    child_result result;
    if (request.command.empty()) return result;
    descriptor input(::open(request.input_name.c_str(), O_RDONLY | O_CLOEXEC));
    if (input.get() < 0) {
        result.end = child_end::no_input;
        return result;
    }
    descriptor reading;
    descriptor writing;
    descriptor error_reading;
    descriptor error_writing;
    if (!make_pipe(reading, writing) || !make_pipe(error_reading, error_writing)) return result;

    child_start start;
    start.command = request.command;
    start.input = input.get();
    start.output = writing.get();
    start.error = error_writing.get();
    start.memory_limit = request.memory_limit;
    start.environment = request.environment;
    const pid_t child = start_child(start);
    // The program's own copies of the writing ends must go: while one is open, read never reports
    // the end of the output and the loop below would run until the deadline.
    writing.reset();
    error_writing.reset();
    input.reset();
    if (child < 0) return result;

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(request.seconds);
    std::array<char, 65536> chunk{};
    std::string error_text;
    child_end end = child_end::finished;
    // Both pipes are served in one loop, since a child blocked on a full error pipe would never
    // finish its output.
    while (reading.get() >= 0 || error_reading.get() >= 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            end = child_end::timed_out;
            break;
        }
        // A pipe already closed has descriptor -1 here, which poll passes over with revents 0.
        pollfd watched[2] = {{reading.get(), POLLIN, 0}, {error_reading.get(), POLLIN, 0}};
        const int ready = ::poll(watched, 2, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) continue;
        // Any event counts, not just POLLIN: a hang-up alone makes read return 0, which closes
        // this end.
        if (watched[1].revents != 0) {
            const ssize_t got = ::read(error_reading.get(), chunk.data(), chunk.size());
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) {
                error_reading.reset();
            } else if (error_text.size() < error_kept) {
                // Text past error_kept is still read but dropped, so the child is not held up.
                // With 4000 bytes kept and 500 read, 96 are added.
                error_text.append(chunk.data(), std::min(static_cast<std::size_t>(got),
                                                         error_kept - error_text.size()));
            }
        }
        if (watched[0].revents == 0) continue;
        const ssize_t got = ::read(reading.get(), chunk.data(), chunk.size());
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            reading.reset();
            continue;
        }
        // Checked before appending, so output never exceeds the limit: at a limit of 4096 with
        // 4000 held, 96 more bytes fit and 97 end the run.
        if (result.output.size() + static_cast<std::size_t>(got) > request.output_limit) {
            end = child_end::too_much_output;
            break;
        }
        result.output.append(chunk.data(), static_cast<std::size_t>(got));
    }
    reading.reset();
    error_reading.reset();
    // A program that closed its output may still run: it is given the rest of its time.
    int status = 0;
    while (end == child_end::finished && ::waitpid(child, &status, WNOHANG) != child) {
        if (std::chrono::steady_clock::now() >= deadline) {
            end = child_end::timed_out;
            break;
        }
        ::poll(nullptr, 0, wait_step_ms);
    }
    // On this path the child has not been reaped, so its process id cannot have passed to another
    // process before the kill.
    if (end != child_end::finished) {
        ::kill(child, SIGKILL);
        status = wait_for(child);
    }
    if (end == child_end::finished && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
        // 127: the shell's word for a program that is not there.
        end = WIFEXITED(status) && WEXITSTATUS(status) == 127 ? child_end::not_started
              : request.memory_limit > 0 && says_memory_ran_out(error_text)
                  ? child_end::out_of_memory
                  : child_end::failed;
    }
    result.end = end;
    // Partial output is never handed back with a failure.
    if (end != child_end::finished) result.output.clear();
    return result;
}

}  // namespace tg
