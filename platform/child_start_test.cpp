// What a started helper program finds: a broken pipe that ends it as usual even while the
// program ignores one, for a printer command a process group of its own led by its watcher,
// and for a page renderer its memory limit.
#include "platform/child_start.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "platform/child_process.h"
#include "platform/printer_device.h"
#include "tests/time_allowance.h"

namespace tg {
namespace {

// Whether the SigIgn line of /proc/PID/status has the bit of SIGPIPE.
bool ignores_broken_pipe(const std::string& status_line) {
    const std::size_t colon = status_line.find(':');
    if (colon == std::string::npos) return true;
    const unsigned long long mask = std::strtoull(status_line.c_str() + colon + 1, nullptr, 16);
    return (mask >> (SIGPIPE - 1) & 1) != 0;
}

// Ignores a broken pipe while it lives, as the program does around its writes.
struct broken_pipe_ignored {
    broken_pipe_ignored() { before = ::signal(SIGPIPE, SIG_IGN); }
    ~broken_pipe_ignored() { ::signal(SIGPIPE, before); }
    sighandler_t before;
};

TEST(ChildStart, HelperProgramGetsTheUsualBrokenPipe) {
    char name[] = "/tmp/tavrel_spawn_XXXXXX";
    const int made = ::mkstemp(name);
    ASSERT_GE(made, 0);
    ::close(made);
    child_request request;
    request.command = {"sh", "-c", "grep '^SigIgn:' /proc/$$/status"};
    request.input_name = name;
    request.output_limit = 4096;
    child_result result;
    {
        broken_pipe_ignored ignored;
        result = run_host_child(request);
    }
    std::remove(name);
    ASSERT_EQ(result.end, child_end::finished);
    EXPECT_EQ(result.output.rfind("SigIgn:", 0), 0u) << result.output;
    EXPECT_FALSE(ignores_broken_pipe(result.output)) << result.output;
}

TEST(ChildStart, PrinterCommandGetsTheUsualBrokenPipeAndAGroupOfItsOwn) {
    char folder[] = "/tmp/tavrel_spawn_XXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    const std::string name = std::string(folder) + "/seen";
    const std::string setting = "|cat >/dev/null; cut -d' ' -f4,5 /proc/$$/stat > " + name +
                                "; grep '^SigIgn:' /proc/$$/status >> " + name;
    {
        broken_pipe_ignored ignored;
        auto out = open_printer_device(setting.c_str());
        ASSERT_NE(out, nullptr);
        EXPECT_TRUE(out->write("x"));
        EXPECT_TRUE(out->close());
    }
    std::ifstream in(name);
    std::string watcher, group, status_line;
    in >> watcher >> group;
    in.ignore();
    std::getline(in, status_line);
    std::remove(name.c_str());
    ::rmdir(folder);
    // The shell's parent is the watcher, which leads a group that is not the program's.
    ASSERT_FALSE(watcher.empty());
    EXPECT_EQ(group, watcher);
    EXPECT_NE(group, std::to_string(::getpgrp()));
    EXPECT_EQ(status_line.rfind("SigIgn:", 0), 0u) << status_line;
    EXPECT_FALSE(ignores_broken_pipe(status_line)) << status_line;
}

// A program that asks for more address space than its limit fails and says so; the same
// failure without that word, or a small one under the limit, is not taken for memory.
TEST(ChildStart, APageRendererRunsUnderItsMemoryLimit) {
    struct test_case {
        std::vector<std::string> command;
        child_end end;
    };
    const test_case cases[] = {
        {{"dd", "if=/dev/zero", "of=/dev/null", "bs=1500M", "count=1"}, child_end::out_of_memory},
        {{"dd", "if=/dev/zero", "of=/dev/null", "bs=1M", "count=1"}, child_end::finished},
        {{"sh", "-c", "echo damaged >&2; exit 3"}, child_end::failed},
    };
    for (const test_case& c : cases) {
        SCOPED_TRACE(c.command[4 % c.command.size()]);
        child_request request;
        request.command = c.command;
        request.input_name = "/dev/null";
        request.output_limit = 4096;
        request.memory_limit = std::size_t{1} << 30;
        EXPECT_EQ(run_host_child(request).end, c.end);
    }
}

// A trial whose work ends at once is answered about as soon: every braille table is first loaded
// in one, so each labelled picture or chart of the command line waits for it.
TEST(ChildStart, AQuickTrialIsAnsweredSoon) {
    long fastest = 1'000'000;
    for (int run = 0; run < 3; ++run) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(run_trial([] { return true; }, 10'000, 0), trial_end::succeeded);
        const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - start);
        fastest = std::min(fastest, static_cast<long>(took.count()));
    }
    EXPECT_LT(static_cast<double>(fastest), 20 * time_allowance());
    EXPECT_EQ(run_trial([] { return false; }, 10'000, 0), trial_end::failed);
}

// The copy takes the harm: a crash fails the trial, work that never ends is cut off at its
// time, and the program goes on.
TEST(ChildStart, ATrialThatCrashesOrHangsHarmsOnlyItsCopy) {
    EXPECT_EQ(run_trial([]() -> bool { std::abort(); }, 10'000, 0), trial_end::failed);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(run_trial(
                  [] {
                      ::pause();
                      return true;
                  },
                  100, 0),
              trial_end::timed_out);
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - start);
    EXPECT_LT(static_cast<double>(took.count()), 2'000 * time_allowance());
    EXPECT_EQ(run_trial([] { return true; }, 10'000, 0), trial_end::succeeded);
}

}  // namespace
}  // namespace tg
