// What a started helper program finds: a broken pipe that ends it as usual even while the
// program ignores one, and for a printer command a process group of its own.
#include "platform/spawn_setup.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "platform/child_process.h"
#include "platform/printer_device.h"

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

TEST(SpawnSetup, HelperProgramGetsTheUsualBrokenPipe) {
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

TEST(SpawnSetup, PrinterCommandGetsTheUsualBrokenPipeAndAGroupOfItsOwn) {
    char folder[] = "/tmp/tavrel_spawn_XXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    const std::string name = std::string(folder) + "/seen";
    const std::string setting = "|cat >/dev/null; cut -d' ' -f1,5 /proc/$$/stat > " + name +
                                "; grep '^SigIgn:' /proc/$$/status >> " + name;
    {
        broken_pipe_ignored ignored;
        auto out = open_printer_device(setting.c_str());
        ASSERT_NE(out, nullptr);
        EXPECT_TRUE(out->write("x"));
        EXPECT_TRUE(out->close());
    }
    std::ifstream in(name);
    std::string process, group, status_line;
    in >> process >> group;
    in.ignore();
    std::getline(in, status_line);
    std::remove(name.c_str());
    ::rmdir(folder);
    ASSERT_FALSE(process.empty());
    EXPECT_EQ(group, process);
    EXPECT_EQ(status_line.rfind("SigIgn:", 0), 0u) << status_line;
    EXPECT_FALSE(ignores_broken_pipe(status_line)) << status_line;
}

}  // namespace
}  // namespace tg
