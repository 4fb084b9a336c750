// The printer device on the host: files appended to, commands fed, failures seen.
#include "platform/printer_device.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace tg {
namespace {

// A fresh directory under /tmp, removed with everything in it at the end of the test.
class scratch_directory {
public:
    scratch_directory() {
        char pattern[] = "/tmp/tavrel_printer_XXXXXX";
        const char* made = ::mkdtemp(pattern);
        if (made != nullptr) path = made;
    }
    ~scratch_directory() {
        if (!path.empty()) std::system(("rm -rf '" + path + "'").c_str());
    }
    std::string path;
};

std::string file_bytes(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(PrinterDevice, NameIsTheSettingOrTheUsbDevice) {
    EXPECT_EQ(printer_device_name(nullptr), "/dev/usb/lp0");
    EXPECT_EQ(printer_device_name(""), "/dev/usb/lp0");
    EXPECT_EQ(printer_device_name("|lp -o raw"), "|lp -o raw");
}

TEST(PrinterDevice, FileIsCreatedThenAppendedToWithLineFeedsAsCrLf) {
    scratch_directory scratch;
    ASSERT_FALSE(scratch.path.empty());
    const std::string name = scratch.path + "/printer";
    for (const std::string& job : {std::string("\x1b"
                                               "1"),
                                   std::string("a \"\n\n\x0c")}) {
        auto out = open_printer_device(name.c_str());
        ASSERT_NE(out, nullptr);
        EXPECT_TRUE(out->write(job));
        EXPECT_TRUE(out->flush());
        EXPECT_TRUE(out->close());
    }
    EXPECT_EQ(file_bytes(name),
              "\x1b"
              "1a \"\r\n\r\n\x0c");
}

TEST(PrinterDevice, CommandReceivesTheBytesOnItsInput) {
    scratch_directory scratch;
    ASSERT_FALSE(scratch.path.empty());
    const std::string name = scratch.path + "/from_cat";
    const std::string setting = "|cat > " + name;
    auto out = open_printer_device(setting.c_str());
    ASSERT_NE(out, nullptr);
    EXPECT_TRUE(out->write("  \"\n"));
    EXPECT_TRUE(out->flush());
    EXPECT_TRUE(out->write("\x0c"));
    EXPECT_TRUE(out->close());
    EXPECT_EQ(file_bytes(name), "  \"\r\n\x0c");
}

TEST(PrinterDevice, DeviceThatCannotBeOpenedGivesNone) {
    scratch_directory scratch;
    ASSERT_FALSE(scratch.path.empty());
    const std::string fifo = scratch.path + "/fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::vector<std::string> settings = {
        scratch.path + "/missing/printer",  // no such directory
        scratch.path,                       // a directory
        fifo,                               // nobody reads it: must not wait
        "|",                                // no command
        "|   ",
    };
    for (const std::string& setting : settings) {
        SCOPED_TRACE(setting);
        EXPECT_EQ(open_printer_device(setting.c_str()), nullptr);
    }
}

TEST(PrinterDevice, LostBytesMakeTheJobFail) {
    struct failing_case {
        std::string setting;
        std::size_t bytes;
    };
    const std::vector<failing_case> cases = {
        {"|exit 3", 10},     // the command fails
        {"|true", 1 << 20},  // the command ends without reading: a broken pipe
        {"|cat > /nonexistent_dir/x", 10},
    };
    for (const failing_case& c : cases) {
        SCOPED_TRACE(c.setting);
        auto out = open_printer_device(c.setting.c_str());
        ASSERT_NE(out, nullptr);
        out->write(std::string(c.bytes, 'a'));
        out->flush();
        EXPECT_FALSE(out->close());
    }
    if (::access("/dev/full", W_OK) == 0) {
        auto out = open_printer_device("/dev/full");
        ASSERT_NE(out, nullptr);
        out->write("abc\n");
        EXPECT_FALSE(out->flush());
        EXPECT_FALSE(out->close());
    }
}

// A keyboard on a pipe: the test writes the keys; ESCAPE (27) among them cancels the job.
class piped_keys : public job_watch {
public:
    piped_keys() {
        if (::pipe(ends) != 0) ends[0] = ends[1] = -1;
    }
    ~piped_keys() override {
        ::close(ends[0]);
        ::close(ends[1]);
    }
    void type(const std::string& keys) const {
        EXPECT_EQ(::write(ends[1], keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
    }
    int key_descriptor() override { return ends[0]; }
    bool escape_taken() override {
        char key = 0;
        if (::read(ends[0], &key, 1) != 1) return true;
        if (key == 27) return true;
        kept += key;
        return false;
    }
    std::string kept;

private:
    int ends[2];
};

// Whether the process is gone (a zombie not yet reaped by its new parent counts as gone).
bool process_gone(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    if (!std::getline(stat, text)) return true;
    const std::size_t close = text.rfind(')');
    return close != std::string::npos && text.compare(close + 2, 1, "Z") == 0;
}

bool gone_within_a_second(pid_t pid) {
    for (int i = 0; i < 100; ++i) {
        if (process_gone(pid)) return true;
        ::usleep(10'000);
    }
    return false;
}

// The process number that the command wrote into the file, once it is there.
pid_t pid_in(const std::string& name) {
    for (int i = 0; i < 200; ++i) {
        std::ifstream in(name);
        pid_t pid = 0;
        if (in >> pid) return pid;
        ::usleep(10'000);
    }
    return 0;
}

TEST(PrinterDevice, EscapeCancelsAStuckCommandAndNothingIsLeftRunning) {
    // One command never reads its input (the job fills the pipe and waits to write); the
    // other reads it all and never ends (the job waits for its end). Each runs its sleep in
    // a further process, which the cancel must end too.
    struct stuck_case {
        const char* title;
        const char* command;
        std::size_t bytes;
    };
    const stuck_case cases[] = {
        {"never reads", "sh -c 'echo $$ > %s; exec sleep 100000'; true", 1 << 20},
        {"never ends", "sh -c 'echo $$ > %s; exec sleep 100000' & cat > /dev/null; wait", 10},
    };
    for (const stuck_case& c : cases) {
        SCOPED_TRACE(c.title);
        scratch_directory scratch;
        ASSERT_FALSE(scratch.path.empty());
        const std::string pid_file = scratch.path + "/pid";
        char setting[512];
        std::snprintf(setting, sizeof setting, (std::string("|") + c.command).c_str(),
                      pid_file.c_str());
        piped_keys keys;
        int notices = 0;
        auto job = open_printer_device(setting, &keys, [&notices] { ++notices; });
        ASSERT_NE(job, nullptr);
        const pid_t sleeper = pid_in(pid_file);
        ASSERT_NE(sleeper, 0);
        // Other keys are kept for later; ESCAPE ends the wait.
        keys.type("x\x1b");
        const auto started = std::chrono::steady_clock::now();
        job->write(std::string(c.bytes, 'a'));
        EXPECT_FALSE(job->close());
        EXPECT_TRUE(job->cancelled());
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(3));
        EXPECT_EQ(keys.kept, "x");
        EXPECT_EQ(notices, 0);
        EXPECT_TRUE(gone_within_a_second(sleeper));
    }
}

TEST(PrinterDevice, ACommandThatIgnoresTheEndSignalIsKilledAfterTheGraceTime) {
    scratch_directory scratch;
    ASSERT_FALSE(scratch.path.empty());
    const std::string pid_file = scratch.path + "/pid";
    const std::string setting =
        "|trap '' TERM; echo $$ > " + pid_file + "; while :; do sleep 1; done";
    piped_keys keys;
    // A grace time of 300 ms instead of the 2 s a real cancel gives.
    auto job = open_printer_device(setting.c_str(), &keys, {}, printer_patience_ms, 300);
    ASSERT_NE(job, nullptr);
    // Once the signal is ignored.
    const pid_t shell = pid_in(pid_file);
    ASSERT_NE(shell, 0);
    keys.type("\x1b");
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(job->close());
    const auto waited = std::chrono::steady_clock::now() - started;
    EXPECT_TRUE(job->cancelled());
    EXPECT_GE(waited, std::chrono::milliseconds(280));
    EXPECT_LT(waited, std::chrono::milliseconds(1500));
    // Killed with its group; the kernel may take a moment to end it.
    EXPECT_TRUE(gone_within_a_second(shell));
}

}  // namespace
}  // namespace tg
