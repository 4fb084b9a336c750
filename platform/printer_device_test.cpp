// The printer device on the host: files appended to, commands fed, failures seen.
#include "platform/printer_device.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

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

}  // namespace
}  // namespace tg
