// Opening the printer device named by the setting: a file or device appended to, or a command
// run by the shell that takes the bytes on its standard input. The bytes are written without
// blocking, so that the keyboard is read while the printer does not take them.
#include "platform/printer_device.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <memory>
#include <string>
#include <utility>

#include "platform/child_start.h"

namespace tg {
namespace {

// How often a wait looks at the clock and the command while nothing else happens.
constexpr int wait_step_ms = 10;
// Bytes gathered before they are written out.
constexpr std::size_t chunk_size = 4096;

// The process group of the running printer command, or 0; read by the signal handler.
volatile std::sig_atomic_t running_command = 0;

void pause_ms(long ms) {
    timespec pause{ms / 1000, (ms % 1000) * 1'000'000};
    ::nanosleep(&pause, nullptr);
}

// Ends the command's whole process group (a shell and whatever it started): SIGTERM, then
// SIGKILL when it has not ended within the grace time. Uses only async-signal-safe calls.
void end_command(pid_t child, long long grace_ms) {
    ::kill(-child, SIGTERM);
    for (long long waited = 0; waited < grace_ms; waited += 20) {
        if (::waitpid(child, nullptr, WNOHANG) == child) {
            ::kill(-child, SIGKILL);
            return;
        }
        pause_ms(20);
    }
    ::kill(-child, SIGKILL);
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
}

// A command that ended before it read everything makes later writes fail; without this the
// signal for a broken pipe would end the whole program instead.
class sigpipe_ignored {
public:
    sigpipe_ignored() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        sigaction(SIGPIPE, &ignore, &previous);
    }
    ~sigpipe_ignored() { sigaction(SIGPIPE, &previous, nullptr); }
    sigpipe_ignored(const sigpipe_ignored&) = delete;
    sigpipe_ignored& operator=(const sigpipe_ignored&) = delete;

private:
    struct sigaction previous {};
};

// One job on a descriptor opened without blocking, and the command behind it when there is
// one (child 0 for a file or device). Every wait also watches the keyboard and the clock.
class device_job : public printer_job {
public:
    device_job(int descriptor, pid_t child, job_watch* watch, printer_notice not_taking,
               long long patience_ms, long long grace_ms = printer_grace_ms)
        : descriptor(descriptor),
          child(child),
          watch(watch),
          stall(job_clock_ms(), std::move(not_taking), patience_ms),
          grace_ms(grace_ms) {
        if (child != 0) running_command = child;
    }
    ~device_job() override { close(); }
    device_job(const device_job&) = delete;
    device_job& operator=(const device_job&) = delete;

    bool put(uint8_t byte) override {
        if (!usable()) return false;
        if (byte == '\n') pending.push_back('\r');
        pending.push_back(static_cast<char>(byte));
        if (pending.size() >= chunk_size) drain();
        return usable();
    }
    bool flush() override {
        drain();
        return usable();
    }
    bool close() override {
        if (closed) return succeeded;
        drain();
        closed = true;
        if (descriptor >= 0) {
            if (::close(descriptor) != 0 && errno != EINTR) failed = true;
            descriptor = -1;
        }
        if (child != 0) {
            // The end of its input: the command finishes its job and ends.
            int status = 0;
            const bool ended = !cancelled_job && wait_for_command(status);
            if (ended && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) failed = true;
        }
        succeeded = usable();
        return succeeded;
    }
    bool cancelled() const override { return cancelled_job; }

private:
    bool usable() const { return !failed && !cancelled_job; }

    void drain() {
        std::size_t sent = 0;
        while (usable() && sent < pending.size()) {
            const ssize_t wrote = ::write(descriptor, pending.data() + sent, pending.size() - sent);
            if (wrote > 0) {
                sent += static_cast<std::size_t>(wrote);
            } else if (wrote < 0 && (errno == EAGAIN || errno == EINTR)) {
                wait_for(POLLOUT);
            } else {
                failed = true;
            }
        }
        pending.clear();
    }

    // Waits until the descriptor is ready for events (or none: only the keyboard and the
    // clock), a key arrives or a step has passed.
    void wait_for(short events) {
        pollfd watched[2] = {{descriptor, events, 0}, {-1, POLLIN, 0}};
        if (watch) watched[1].fd = watch->key_descriptor();
        const long long due = stall.due_in(job_clock_ms());
        const int timeout = static_cast<int>(std::min<long long>(wait_step_ms, due));
        const int ready = ::poll(watched, 2, timeout);
        if (ready > 0 && watched[1].revents != 0 && watch && watch->escape_taken()) cancel();
        if (!cancelled_job && watch && watch->time_is_up()) cancel();
        stall.look(job_clock_ms());
    }

    bool wait_for_command(int& status) {
        for (;;) {
            const pid_t ended = ::waitpid(child, &status, WNOHANG);
            if (ended == child) {
                running_command = 0;
                child = 0;
                return true;
            }
            if (ended < 0 && errno != EINTR) {
                running_command = 0;
                child = 0;
                failed = true;
                return false;
            }
            wait_for(0);
            if (cancelled_job) return false;
        }
    }

    void cancel() {
        cancelled_job = true;
        pending.clear();
        if (descriptor >= 0) {
            ::close(descriptor);
            descriptor = -1;
        }
        if (child != 0) {
            end_command(child, grace_ms);
            running_command = 0;
            child = 0;
        }
    }

    // Declared first: ignored before the first write, restored after the command has ended.
    sigpipe_ignored guard;
    int descriptor;
    pid_t child;
    job_watch* watch;
    stall_watch stall;
    long long grace_ms;
    std::string pending;
    bool failed = false;
    bool cancelled_job = false;
    bool closed = false;
    bool succeeded = false;
};

bool is_blank(const std::string& text) {
    return text.find_first_not_of(" \t") == std::string::npos;
}

// Runs the command with "sh -c" in a process group of its own, so that a cancel ends whatever
// it started, as does the end of the program. Its standard output and error go to /dev/null, since
// the screen belongs to the program; its exit status tells whether the job went through.
std::unique_ptr<printer_job> open_command(const std::string& command, job_watch* watch,
                                          printer_notice not_taking, long long patience_ms,
                                          long long grace_ms) {
    if (is_blank(command)) return nullptr;
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) return nullptr;

    child_start start;
    start.command = {"/bin/sh", "-c", command};
    start.input = ends[0];
    start.own_group = true;
    const pid_t child = start_child(start);
    ::close(ends[0]);
    if (child < 0 || ::fcntl(ends[1], F_SETFL, O_NONBLOCK) != 0) {
        ::close(ends[1]);
        if (child >= 0) end_command(child, grace_ms);
        return nullptr;
    }
    return std::make_unique<device_job>(ends[1], child, watch, std::move(not_taking), patience_ms,
                                        grace_ms);
}

// Opened without waiting, so that a FIFO without a reader or a serial line without its carrier
// fails at once instead of hanging; the writes do not wait either, so the keyboard is watched.
std::unique_ptr<printer_job> open_device(const std::string& path, bool create, job_watch* watch,
                                         printer_notice not_taking, long long patience_ms) {
    const int flags = O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC | (create ? O_CREAT : 0);
    const int descriptor = ::open(path.c_str(), flags, 0666);
    if (descriptor < 0) return nullptr;
    return std::make_unique<device_job>(descriptor, 0, watch, std::move(not_taking), patience_ms);
}

}  // namespace

std::string printer_device_name(const char* setting) {
    if (setting == nullptr || *setting == '\0') return default_printer_device;
    return setting;
}

std::unique_ptr<printer_job> open_printer_device(const char* setting, job_watch* watch,
                                                 printer_notice not_taking, long long patience_ms,
                                                 long long grace_ms) {
    const std::string device = printer_device_name(setting);
    if (device[0] == '|') {
        // Running the command is the point of the setting: the user names the print queue.
        return open_command(device.substr(1), watch, std::move(not_taking), patience_ms, grace_ms);
    }
    // A file the user named is created when missing; the default device never is, or a
    // missing embosser would print into a plain file and seem to have worked.
    const bool named = setting != nullptr && *setting != '\0';
    return open_device(device, named, watch, std::move(not_taking), patience_ms);
}

void end_printer_command() {
    const pid_t child = static_cast<pid_t>(running_command);
    if (child == 0) return;
    running_command = 0;
    end_command(child, printer_grace_ms);
}

}  // namespace tg
