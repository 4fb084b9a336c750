// Opening the printer device named by the setting: a file or device appended to, or a command
// run by the shell that takes the bytes on its standard input.
#include "platform/printer_device.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include "platform/host_file_system.h"
#include "platform/text_streams.h"

extern char** environ;

namespace tg {
namespace {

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

// The bytes go to the command's standard input; the job has succeeded only when the command
// ends with status 0 after reading them.
class command_output : public output_file {
public:
    command_output(std::unique_ptr<output_file> raw, pid_t child)
        : raw(std::move(raw)), child(child) {}
    ~command_output() override { close(); }
    bool put(uint8_t byte) override { return raw->put(byte); }
    bool flush() override { return raw->flush(); }
    bool close() override {
        if (finished) return succeeded;
        finished = true;
        // Closing the pipe gives the command its end of input.
        const bool written = raw->close();
        int status = 0;
        pid_t ended = 0;
        do {
            ended = ::waitpid(child, &status, 0);
        } while (ended < 0 && errno == EINTR);
        succeeded = written && ended == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        return succeeded;
    }

private:
    // Declared first: ignored before the first write, restored after the command has ended.
    sigpipe_ignored guard;
    std::unique_ptr<output_file> raw;
    pid_t child;
    bool finished = false;
    bool succeeded = false;
};

bool is_blank(const std::string& text) {
    return text.find_first_not_of(" \t") == std::string::npos;
}

// Runs the command with "sh -c". Its standard output and error go to /dev/null, since the
// screen belongs to the program; its exit status tells whether the job went through.
std::unique_ptr<output_file> open_command(const std::string& command) {
    if (is_blank(command)) return nullptr;
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) return nullptr;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[0], STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    // The program ignores a broken pipe for itself; the command gets the usual behaviour.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

    std::string shell = "sh";
    std::string option = "-c";
    std::string text = command;
    char* arguments[] = {shell.data(), option.data(), text.data(), nullptr};
    pid_t child = 0;
    const int failed = ::posix_spawn(&child, "/bin/sh", &actions, &attributes, arguments, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[0]);
    if (failed != 0) {
        ::close(ends[1]);
        return nullptr;
    }
    std::FILE* stream = ::fdopen(ends[1], "wb");
    if (!stream) {
        ::close(ends[1]);
        ::waitpid(child, nullptr, 0);
        return nullptr;
    }
    return std::make_unique<command_output>(stdio_output(stream), child);
}

// Opened without waiting, so that a FIFO without a reader or a serial line without its carrier
// fails at once instead of hanging; writing then waits for the device as usual.
std::unique_ptr<output_file> open_device(const std::string& path, bool create) {
    const int flags = O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC | (create ? O_CREAT : 0);
    const int descriptor = ::open(path.c_str(), flags, 0666);
    if (descriptor < 0) return nullptr;
    const int status = ::fcntl(descriptor, F_GETFL);
    if (status < 0 || ::fcntl(descriptor, F_SETFL, status & ~O_NONBLOCK) != 0) {
        ::close(descriptor);
        return nullptr;
    }
    std::FILE* stream = ::fdopen(descriptor, "ab");
    if (!stream) {
        ::close(descriptor);
        return nullptr;
    }
    return stdio_output(stream);
}

}  // namespace

std::string printer_device_name(const char* setting) {
    if (setting == nullptr || *setting == '\0') return default_printer_device;
    return setting;
}

std::unique_ptr<output_file> open_printer_device(const char* setting) {
    const std::string device = printer_device_name(setting);
    std::unique_ptr<output_file> raw;
    if (device[0] == '|') {
        // Running the command is the point of the setting: the user names the print queue.
        raw = open_command(device.substr(1));
    } else {
        // A file the user named is created when missing; the default device never is, or a
        // missing embosser would print into a plain file and seem to have worked.
        const bool named = setting != nullptr && *setting != '\0';
        raw = open_device(device, named);
    }
    if (!raw) return nullptr;
    return text_output(std::move(raw));
}

}  // namespace tg
