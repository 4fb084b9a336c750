// A helper program run with posix_spawn: the input file opened for it, a pipe for its output,
// poll for the time limit, and SIGKILL when it runs over.
#include "platform/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>

#include "platform/spawn_setup.h"

// Runs one helper program from start to end: it is spawned with the input file and a pipe in
// place, its output is gathered until the pipe closes or a limit is passed, and then it is waited
// for. The parent's copies of the descriptors are closed at set points, since the end of the
// output is recognised by the pipe closing. Partial output is never returned.
extern char** environ;

namespace tg {
namespace {

// Closes a descriptor when it goes.
class descriptor {
public:
    explicit descriptor(int fd = -1) : fd(fd) {}
    ~descriptor() { reset(); }
    descriptor(const descriptor&) = delete;
    descriptor& operator=(const descriptor&) = delete;
    int get() const { return fd; }
    // Closes the old descriptor before taking the new one; -1 means none, so a second reset does
    // nothing.
    void reset(int other = -1) {
        if (fd >= 0) ::close(fd);
        fd = other;
    }

private:
    int fd;
};

// A signal can interrupt waitpid, so it is repeated on EINTR; otherwise the child would be left
// unreaped and status would stay 0, which reads as success.
int wait_for(pid_t child) {
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

}  // namespace

child_result run_host_child(const child_request& request) {
    // The result starts as not_started, which is what the early returns for an empty command, a
    // failed pipe or a failed spawn give back.
    child_result result;
    if (request.command.empty()) return result;
    descriptor input(::open(request.input_name.c_str(), O_RDONLY | O_CLOEXEC));
    if (input.get() < 0) {
        result.end = child_end::no_input;
        return result;
    }
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) return result;
    descriptor reading(ends[0]);
    descriptor writing(ends[1]);

    // posix_spawnp wants writable char pointers ended by a null, so they point into a copy of the
    // words that must outlive the call.
    std::vector<std::string> words = request.command;
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid_t child = 0;
    int failed = 0;
    {
        spawn_setup setup;
        // The copies made by dup2 lose the close-on-exec flag, while the originals keep it; the
        // child is left with the standard descriptors and not with a spare end of the pipe.
        posix_spawn_file_actions_adddup2(&setup.actions, input.get(), STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&setup.actions, writing.get(), STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&setup.actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        failed = ::posix_spawnp(&child, arguments[0], &setup.actions, &setup.attributes,
                                arguments.data(), environ);
    }
    // While the parent holds a writing end, read would never report the end of the output.
    writing.reset();
    input.reset();
    if (failed != 0) return result;

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(request.seconds);
    std::array<char, 65536> chunk{};
    child_end end = child_end::finished;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            end = child_end::timed_out;
            break;
        }
        pollfd watched{reading.get(), POLLIN, 0};
        const int ready = ::poll(&watched, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        // Nothing came in time; the check at the top of the loop then decides whether the deadline
        // has passed.
        if (ready == 0) continue;
        const ssize_t got = ::read(reading.get(), chunk.data(), chunk.size());
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        if (result.output.size() + static_cast<std::size_t>(got) > request.output_limit) {
            end = child_end::too_much_output;
            break;
        }
        result.output.append(chunk.data(), static_cast<std::size_t>(got));
    }
    // Killed before the wait below, which would otherwise last as long as the child chose to run.
    if (end != child_end::finished) ::kill(child, SIGKILL);
    reading.reset();
    const int status = wait_for(child);
    if (end == child_end::finished && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
        // 127: the shell's and posix_spawnp's word for a program that is not there.
        end = WIFEXITED(status) && WEXITSTATUS(status) == 127 ? child_end::not_started
                                                              : child_end::failed;
    }
    result.end = end;
    if (end != child_end::finished) result.output.clear();
    return result;
}

}  // namespace tg
