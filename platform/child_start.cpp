// Children are started with fork and exec, so that the child can ask the kernel for a signal
// when the program ends (PR_SET_PDEATHSIG), which posix_spawn cannot. Between fork and exec
// only async-signal-safe calls are made, since a library of the program may run threads:
// everything the child needs (the program's path, the arguments) is made before the fork.
#include "platform/child_start.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

extern char** environ;

namespace tg {
namespace {

// The watcher's signal that the program has gone; the program's own handler for it never runs
// in the watcher, which waits for it blocked.
constexpr int program_gone = SIGUSR1;
// The time a printer command has to end on SIGTERM before its group is killed.
constexpr long group_grace_ms = 2'000;
constexpr long grace_step_ms = 20;
// The exit status of a child that could not become the program.
constexpr int not_started_status = 127;

struct prepared {
    std::string path;
    std::vector<std::string> words;
    std::vector<char*> arguments;
    std::vector<std::string> settings;
    std::vector<char*> environment;
};

// The program's file: the command as given when it holds a "/", else the first executable
// ordinary file of that name on the search path. Empty when there is none.
std::string program_path(const std::string& name) {
    if (name.empty()) return "";
    const auto runnable = [](const std::string& path) {
        struct stat seen {};
        return ::stat(path.c_str(), &seen) == 0 && S_ISREG(seen.st_mode) &&
               ::access(path.c_str(), X_OK) == 0;
    };
    if (name.find('/') != std::string::npos) return runnable(name) ? name : "";
    const char* search = std::getenv("PATH");
    const std::string folders = search != nullptr ? search : "/usr/local/bin:/usr/bin:/bin";
    for (std::size_t start = 0; start <= folders.size();) {
        std::size_t end = folders.find(':', start);
        if (end == std::string::npos) end = folders.size();
        // An empty entry is the current folder.
        const std::string folder = end == start ? "." : folders.substr(start, end - start);
        const std::string path = folder + "/" + name;
        if (runnable(path)) return path;
        start = end + 1;
    }
    return "";
}

// The program's environment with the given NAME=value entries in place of its own of those
// names.
std::vector<std::string> with_settings(const std::vector<std::string>& given) {
    const auto name_of = [](const std::string& setting) {
        return setting.substr(0, setting.find('='));
    };
    std::vector<std::string> settings;
    for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
        const std::string setting = *entry;
        const bool replaced = std::any_of(given.begin(), given.end(), [&](const std::string& g) {
            return name_of(g) == name_of(setting);
        });
        if (!replaced) settings.push_back(setting);
    }
    settings.insert(settings.end(), given.begin(), given.end());
    return settings;
}

void pause_ms(long ms) {
    timespec pause{ms / 1000, (ms % 1000) * 1'000'000};
    ::nanosleep(&pause, nullptr);
}

// Every signal back to its usual action; ignored ones would stay ignored through exec, and
// caught ones would run the program's handlers in a copy of it.
void default_signals() {
    struct sigaction usual {};
    usual.sa_handler = SIG_DFL;
    sigemptyset(&usual.sa_mask);
    for (int number = 1; number < NSIG; ++number) {
        if (number != SIGKILL && number != SIGSTOP) ::sigaction(number, &usual, nullptr);
    }
}

void ignore_signal(int number) {
    struct sigaction ignored {};
    ignored.sa_handler = SIG_IGN;
    sigemptyset(&ignored.sa_mask);
    ::sigaction(number, &ignored, nullptr);
}

// The three descriptors in place and every other one closed. The given ones are first moved
// above the standard three, so that none is overwritten before it is copied.
bool set_descriptors(const child_start& start) {
    const int given[3] = {start.input, start.output, start.error};
    int moved[3] = {-1, -1, -1};
    for (int i = 0; i < 3; ++i) {
        moved[i] = given[i] >= 0 ? ::fcntl(given[i], F_DUPFD, 3)
                                 : ::open("/dev/null", i == 0 ? O_RDONLY : O_WRONLY);
        if (moved[i] < 0) return false;
        if (moved[i] < 3) {
            moved[i] = ::fcntl(moved[i], F_DUPFD, 3);
            if (moved[i] < 0) return false;
        }
    }
    for (int i = 0; i < 3; ++i) {
        if (::dup2(moved[i], i) != i) return false;
    }
    if (::close_range(3, ~0U, 0) != 0) {
        rlimit open_files{};
        ::getrlimit(RLIMIT_NOFILE, &open_files);
        const rlim_t last = open_files.rlim_cur == RLIM_INFINITY ? 65536 : open_files.rlim_cur;
        for (rlim_t fd = 3; fd < last; ++fd) ::close(static_cast<int>(fd));
    }
    return true;
}

// Asks the kernel to end this child when its parent goes; a parent that has already gone ends
// it now.
void end_with_parent(pid_t parent) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent) ::_exit(not_started_status);
}

// The most address space the child may take (0 for no limit), and no signal blocked any more:
// the last steps before the child's own work.
void limit_and_unblock(std::size_t memory_limit) {
    if (memory_limit > 0) {
        const rlimit limit{memory_limit, memory_limit};
        ::setrlimit(RLIMIT_AS, &limit);
    }
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
}

[[noreturn]] void become_program(const prepared& program, const child_start& start) {
    limit_and_unblock(start.memory_limit);
    ::execve(program.path.c_str(), program.arguments.data(),
             program.environment.empty() ? environ : program.environment.data());
    ::_exit(not_started_status);
}

// Ends the watcher's group: SIGTERM, the grace time for the command, then SIGKILL for all
// that is left, the watcher with it.
[[noreturn]] void end_group(pid_t command) {
    ::kill(0, SIGTERM);
    for (long waited = 0; waited < group_grace_ms; waited += grace_step_ms) {
        if (::waitpid(command, nullptr, WNOHANG) == command) break;
        pause_ms(grace_step_ms);
    }
    ::kill(0, SIGKILL);
    ::_exit(not_started_status);
}

// The watcher: leader of the printer command's group, it starts the command, passes on its
// exit status, and ends the group when the program goes.
[[noreturn]] void watch_group(const prepared& program, const child_start& start, pid_t parent) {
    ::setpgid(0, 0);
    sigset_t awaited;
    sigemptyset(&awaited);
    sigaddset(&awaited, SIGCHLD);
    sigaddset(&awaited, program_gone);
    ::sigprocmask(SIG_BLOCK, &awaited, nullptr);
    ::prctl(PR_SET_PDEATHSIG, program_gone);
    // The program may have gone before the request was made.
    if (::getppid() != parent) ::_exit(not_started_status);
    const pid_t watcher = ::getpid();
    const pid_t command = ::fork();
    if (command == 0) {
        end_with_parent(watcher);
        become_program(program, start);
    }
    if (command < 0) ::_exit(not_started_status);
    // Signals for the group are the command's to act on; the watcher goes when it ends.
    for (int number : {SIGTERM, SIGHUP, SIGINT, SIGQUIT}) ignore_signal(number);
    // The command's descriptors are not the watcher's: a command that ends leaves no reader
    // of the printer's pipe behind.
    for (int fd = 0; fd < 3; ++fd) ::close(fd);
    for (;;) {
        siginfo_t info{};
        const int number = ::sigwaitinfo(&awaited, &info);
        if (number == program_gone) end_group(command);
        if (number != SIGCHLD) continue;
        int status = 0;
        if (::waitpid(command, &status, WNOHANG) != command) continue;
        ::_exit(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
    }
}

// The child's side of start_child, its signals still blocked from before the fork.
[[noreturn]] void start_in_child(const prepared& program, const child_start& start, pid_t parent) {
    default_signals();
    if (!set_descriptors(start)) ::_exit(not_started_status);
    if (start.own_group) watch_group(program, start, parent);
    end_with_parent(parent);
    become_program(program, start);
}

// The program's address space now, in bytes: the first field of /proc/self/statm, in pages.
std::size_t address_space() {
    const int statm = ::open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
    if (statm < 0) return 0;
    char text[64] = {};
    const ssize_t got = ::read(statm, text, sizeof text - 1);
    ::close(statm);
    if (got <= 0) return 0;
    return static_cast<std::size_t>(std::strtoull(text, nullptr, 10)) *
           static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

// Blocks every signal until it goes, so that no handler of the program runs in a child
// before its signals are back at their usual actions.
class signals_held {
public:
    signals_held() {
        sigset_t all;
        sigfillset(&all);
        ::sigprocmask(SIG_SETMASK, &all, &before);
    }
    ~signals_held() { ::sigprocmask(SIG_SETMASK, &before, nullptr); }
    signals_held(const signals_held&) = delete;
    signals_held& operator=(const signals_held&) = delete;

private:
    sigset_t before;
};

}  // namespace

trial_end run_trial(const std::function<bool()>& work, long milliseconds,
                    std::size_t extra_memory) {
    const std::size_t limit = address_space() + extra_memory;
    const pid_t parent = ::getpid();
    pid_t child = 0;
    {
        // The copy's signals stay blocked until they are back at their usual actions.
        const signals_held held;
        child = ::fork();
        if (child == 0) {
            default_signals();
            child_start quiet;
            if (!set_descriptors(quiet)) ::_exit(not_started_status);
            end_with_parent(parent);
            limit_and_unblock(limit);
            ::_exit(work() ? 0 : 1);
        }
    }
    if (child < 0) return trial_end::failed;
    int status = 0;
    // The copy mostly ends within a few milliseconds, and the program waits for it: it is
    // looked at every millisecond.
    const long step = 1;
    for (long waited = 0;; waited += step) {
        const pid_t ended = ::waitpid(child, &status, WNOHANG);
        if (ended == child) break;
        if (ended < 0 && errno != EINTR) return trial_end::failed;
        if (waited >= milliseconds) {
            ::kill(child, SIGKILL);
            while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
            }
            return trial_end::timed_out;
        }
        pause_ms(std::min(step, milliseconds - waited + 1));
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? trial_end::succeeded : trial_end::failed;
}

pid_t start_child(const child_start& start) {
    if (start.command.empty()) return -1;
    prepared program;
    program.path = program_path(start.command[0]);
    if (program.path.empty()) return -1;
    program.words = start.command;
    for (std::string& word : program.words) program.arguments.push_back(word.data());
    program.arguments.push_back(nullptr);
    if (!start.environment.empty()) {
        program.settings = with_settings(start.environment);
        for (std::string& setting : program.settings) program.environment.push_back(setting.data());
        program.environment.push_back(nullptr);
    }
    const pid_t parent = ::getpid();
    const signals_held held;
    const pid_t child = ::fork();
    if (child == 0) start_in_child(program, start, parent);
    return child;
}

}  // namespace tg
