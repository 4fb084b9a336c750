// A printer that does not take the job: the keys go on being read while it waits, ESCAPE
// cancels the job, and after 30 s the program says once that the printer is not taking it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/program.h"
#include "tests/session_keys.h"
#include "tests/test_platform.h"

namespace tg {
namespace {

using lines = std::vector<std::string>;

std::vector<int> keys(const std::string& text) {
    return keys_of(text);
}

// The script goes on after a number of seconds without a key.
std::vector<int> operator+(std::vector<int> first, const std::vector<int>& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

std::vector<int> seconds(int count) {
    return std::vector<int>(static_cast<std::size_t>(count), key_second_passes);
}

// Print or Save, Print image A (a blank image: only its form feed), ENTER when ready.
const std::string print_a = "31a\r";

TEST(PrinterCancel, EscapeCancelsAJobThatIsNotTaken) {
    test_platform io{keys(print_a) + seconds(3) + keys("\x1b\x1b" + leave_program)};
    io.printer_wait_seconds = -1;
    run_program(io);
    EXPECT_EQ(io.report_lines, lines{"Printer output was cancelled."});
    EXPECT_EQ(io.printed, "");
    // Back in the Print or Save menu, which the next ESCAPE leaves.
    EXPECT_EQ(io.screen_at_key(io.keys_read() - 1).text(25, 2, 34),
              "Exit from Tavrel Graphics? (Y/N): ");
}

TEST(PrinterCancel, AfterThirtySecondsTheWaitIsSaidOnceAndGoesOn) {
    struct wait_case {
        const char* title;
        long printer_wait;
        std::vector<int> during_job;
        lines said;
        std::string printed;
    };
    const std::vector<wait_case> cases = {
        {"cancelled after a minute",
         -1,
         seconds(60) + keys("\x1b"),
         {"The printer is not taking the job; ESCAPE cancels it.", "Printer output was cancelled."},
         ""},
        {"taken after 45 s",
         45,
         seconds(45),
         {"The printer is not taking the job; ESCAPE cancels it.", "Printer output is complete."},
         "\x0c"},
        {"taken after 29 s, before the notice",
         29,
         seconds(29),
         {"Printer output is complete."},
         "\x0c"},
    };
    for (const wait_case& c : cases) {
        SCOPED_TRACE(c.title);
        test_platform io{keys(print_a) + c.during_job + keys("\x1b" + leave_program)};
        io.printer_wait_seconds = c.printer_wait;
        run_program(io);
        EXPECT_EQ(io.report_lines, c.said);
        EXPECT_EQ(io.printed, c.printed);
    }
}

TEST(PrinterCancel, KeysTypedDuringTheJobAreKeptForAfterIt) {
    // "q" while the printer waits leaves the Print or Save menu once the job is over.
    test_platform io{keys(print_a) + seconds(2) + keys("q") + seconds(3) + keys(leave_program)};
    io.printer_wait_seconds = 5;
    run_program(io);
    EXPECT_EQ(io.report_lines, lines{"Printer output is complete."});
    EXPECT_EQ(io.printed, "\x0c");
}

TEST(PrinterCancel, AControlCodeIsCancelledToo) {
    test_platform io{keys("322") + seconds(31) +
                     keys("\x1b\x1b\x1b"
                          "y")};
    io.printer_wait_seconds = -1;
    run_program(io);
    EXPECT_EQ(io.report_lines, (lines{"The printer is not taking the job; ESCAPE cancels it.",
                                      "Printer output was cancelled."}));
    EXPECT_EQ(io.printed, "");
}

}  // namespace
}  // namespace tg
