// No child outlives the program, whatever ends it: a printer command (a shell and what it
// started) and a page renderer, stand-ins that write their process ids and sleep, are gone
// after the program is ended by SIGTERM, SIGHUP, SIGINT or SIGKILL.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/program_file.h"

namespace tg {
namespace {

using namespace std::chrono_literals;

// The process id written in the file, or 0 while it is not there yet.
pid_t written_pid(const scratch_folder& folder, const std::string& name) {
    std::ifstream in(folder / name);
    long pid = 0;
    in >> pid;
    return static_cast<pid_t>(pid);
}

// Gone: no such process, or one that has ended and waits for its parent to take its status.
bool gone(pid_t pid) {
    if (::kill(pid, 0) != 0) return true;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string field;
    for (int i = 0; i < 3 && stat >> field; ++i) {
    }
    return field == "Z";
}

template <typename done>
bool within(std::chrono::milliseconds limit, done is_done) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!is_done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

struct child_case {
    const char* name;
    std::vector<std::string> arguments;
    // The files the children write their process ids to.
    std::vector<std::string> pid_files;
};

TEST(ChildrenEnd, NoChildOutlivesTheProgramWhateverEndsIt) {
    const std::vector<child_case> cases{
        {"printer command",
         {"emboss", "corner.dot", "--printer",
          "|echo $$ > shell.pid; sleep 30 & echo $! > sleep.pid; wait"},
         {"shell.pid", "sleep.pid"}},
        {"page renderer", {"show", "page.pdf"}, {"renderer.pid"}},
    };
    for (const child_case& c : cases) {
        for (const int signal_number : {SIGTERM, SIGHUP, SIGINT, SIGKILL}) {
            SCOPED_TRACE(std::string(c.name) + ", signal " + std::to_string(signal_number));
            const scratch_folder folder;
            folder.write("corner.dot", ".\r\n");
            folder.write("page.pdf", "%PDF-1.4\n");
            // The stand-in for poppler's pdfinfo, found first on the search path.
            std::filesystem::create_directory(folder.path() / "bin");
            folder.write("bin/pdfinfo", "#!/bin/sh\necho $$ > renderer.pid\nexec sleep 30\n");
            std::filesystem::permissions(folder.path() / "bin/pdfinfo",
                                         std::filesystem::perms(0755));
            program_file_run run;
            run.arguments = c.arguments;
            run.folder = folder.path();
            const char* path = std::getenv("PATH");
            run.environment = {{"PATH", folder / "bin" + ":" + (path ? path : "/usr/bin:/bin")}};
            const pid_t program = start_program_file(run);
            ASSERT_GT(program, 0);
            std::vector<pid_t> children;
            const bool started = within(5000ms, [&] {
                children.clear();
                for (const std::string& name : c.pid_files) {
                    const pid_t pid = written_pid(folder, name);
                    if (pid != 0) children.push_back(pid);
                }
                return children.size() == c.pid_files.size();
            });
            ::kill(program, signal_number);
            int status = 0;
            ::waitpid(program, &status, 0);
            ASSERT_TRUE(started);
            for (const pid_t child : children) {
                EXPECT_TRUE(within(4000ms, [child] { return gone(child); })) << child;
                // A stand-in that was left behind must not outlast the test.
                if (!gone(child)) ::kill(child, SIGKILL);
            }
        }
    }
}

}  // namespace
}  // namespace tg
