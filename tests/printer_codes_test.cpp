// The Printer codes menu: the bytes each code sends, with the default setup, after naming a known
// embosser and after editing a code, and a printer that cannot be opened or written.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/program.h"
#include "tests/test_platform.h"

namespace tg {
namespace {

// Level 1 "3", Print or Save "2", then the codes; ESCAPE leaves to level 1, and the program ends.
std::string send_codes(const std::string& codes) {
    return "32" + codes + "\x1b\x1by";
}

struct codes_sent {
    std::string printed;
    long undefined;
};

// First the Options keys (which end where the Options menu comes back), then the codes.
codes_sent send_after_options(const std::string& options_keys, const std::string& codes) {
    test_platform io{"6" + options_keys + "\x1b" + send_codes(codes)};
    run_program(io);
    return {io.printed, std::count(io.report_lines.begin(), io.report_lines.end(),
                                   "Control code is not defined.")};
}

TEST(PrinterCodes, DefaultCodesSendTheseBytes) {
    struct code_case {
        const char* key;
        std::string bytes;
    };
    const std::vector<code_case> cases = {
        {"1", "\x0c"},         {"2", "\x1b\x31"},     {"3", "\x1b\x5d"},
        {"4", "\x1b\x69\x40"}, {"5", "\x1b\x69\x61"},
    };
    for (const code_case& c : cases) {
        SCOPED_TRACE(c.key);
        test_platform io{send_codes(c.key)};
        run_program(io);
        EXPECT_EQ(io.printed, c.bytes);
        EXPECT_TRUE(io.report_lines.empty());
        // The Printer codes menu comes back after the code.
        EXPECT_EQ(io.screen_at_key(3).text(6, 2, 28), "* Menu Level 3. Select from:");
        EXPECT_EQ(io.screen_at_key(3).text(7, 2, 13), " 1. FormFeed.");
    }
}

TEST(PrinterCodes, CodesSetThroughOptionsSendTheseBytes) {
    struct options_case {
        std::string options_keys;
        const char* codes;
        std::string bytes;
        long undefined;
    };
    const std::vector<options_case> cases = {
        // Options 1: a known embosser's name in any case; its graphics, text and side codes.
        {"1cRomeo\rk", "2345", "\x1b\x31\x1b\x5d", 2},
        {"1cVERSAPOINT\rk", "2345", "\x1b\x31\x1b\x5d", 2},
        {"1cIndex\rk", "2345", "\x1b\x01\x1b\x02", 2},
        {"1ceverest\rk", "2345", "\x1b\x01\x1b\x02", 2},
        {"1cJuLiEt\rk", "2345", "\x1b\x31\x1b\x5d\x1b\x69\x40\x1b\x69\x61", 0},
        {"1cbookmaker\rk", "2345", "\x1b\x31\x1b\x5d\x1b\x69\x40\x1b\x69\x61", 0},
        // Options 3: the graphics code as typed. A line feed reaches the device as CR LF.
        {"3c^J\rk", "2", "\r\n", 0},
        {"3c^j\rk", "2", "\r\n", 0},
        {"3c^^\rk", "2", "\x1e", 0},
        {"3cAB^\rk", "2", "AB", 0},
        {"3c^1\rk", "2", "", 0},
        {"3c\rk", "2", "", 1},
        // The form feed code cannot be changed.
        {"1cIndex\rk", "1", "\x0c", 0},
    };
    for (const options_case& c : cases) {
        SCOPED_TRACE(c.options_keys);
        const codes_sent sent = send_after_options(c.options_keys, c.codes);
        EXPECT_EQ(sent.printed, c.bytes);
        EXPECT_EQ(sent.undefined, c.undefined);
    }
}

TEST(PrinterCodes, FailedPrinterIsNamed) {
    {
        test_platform io{send_codes("2")};
        io.printer_fails = true;
        run_program(io);
        EXPECT_EQ(io.report_lines,
                  std::vector<std::string>{"Cannot open the printer test printer."});
        EXPECT_EQ(io.screen_at_key(3).text(6, 2, 28), "* Menu Level 3. Select from:");
    }
    {
        test_platform io{send_codes("4")};
        io.printer_limit = 1;
        run_program(io);
        EXPECT_EQ(io.printed, "\x1b");
        EXPECT_EQ(io.report_lines,
                  std::vector<std::string>{"Cannot write to the printer test printer."});
    }
}

}  // namespace
}  // namespace tg
