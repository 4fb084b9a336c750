// The command line's printer jobs: no keyboard, the notice when the printer is slow to take a
// job, and the end of a job whose wait has run out.
#include "platform/command_line_platform.h"

#include <gtest/gtest.h>

#include <string>

namespace tg {
namespace {

TEST(CommandLinePrinter, ASlowPrinterIsSaidOnceAndTheJobGoesOn) {
    command_line_platform io("tavrel");
    io.printer_target = "|cat > /dev/null; sleep 0.5";
    io.printer_patience = 100;
    int notices = 0;
    auto job = io.open_printer_job([&notices] { ++notices; });
    ASSERT_NE(job, nullptr);
    EXPECT_TRUE(job->write("x"));
    EXPECT_TRUE(job->close());
    EXPECT_EQ(notices, 1);
    EXPECT_FALSE(job->cancelled());
    EXPECT_FALSE(io.printer_gave_up);
}

TEST(CommandLinePrinter, AJobWhoseWaitRunsOutIsCancelled) {
    command_line_platform io("tavrel");
    io.printer_target = "|sleep 30";
    io.printer_wait = 1;
    int notices = 0;
    auto job = io.open_printer_job([&notices] { ++notices; });
    ASSERT_NE(job, nullptr);
    EXPECT_TRUE(job->write("x"));
    EXPECT_FALSE(job->close());
    // The wait ran out before the 30 s of patience.
    EXPECT_EQ(notices, 0);
    EXPECT_TRUE(job->cancelled());
    EXPECT_TRUE(io.printer_gave_up);
}

}  // namespace
}  // namespace tg
