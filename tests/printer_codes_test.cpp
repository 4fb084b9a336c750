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
    return "3"
           "2" +
           codes +
           "\x1b"
           "\x1b"
           "y";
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

TEST(PrinterCodes, KnownEmbosserCodesSendTheseBytes) {
    struct embosser_case {
        const char* typed;
        std::string bytes;
        int undefined;
    };
    const std::vector<embosser_case> cases = {
        {"Romeo", "\x1b\x31\x1b\x5d", 2},
        {"VERSAPOINT", "\x1b\x31\x1b\x5d", 2},
        {"Index", "\x1b\x01\x1b\x02", 2},
        {"everest", "\x1b\x01\x1b\x02", 2},
        {"JuLiEt", "\x1b\x31\x1b\x5d\x1b\x69\x40\x1b\x69\x61", 0},
        {"bookmaker", "\x1b\x31\x1b\x5d\x1b\x69\x40\x1b\x69\x61", 0},
    };
    for (const embosser_case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Options "1", change the name, keep it, leave Options; then send codes 2 to 5.
        test_platform io{std::string("6"
                                     "1"
                                     "c") +
                         c.typed +
                         "\r"
                         "k"
                         "\x1b" +
                         "3"
                         "2"
                         "2345" +
                         "\x1b"
                         "\x1b"
                         "y"};
        run_program(io);
        EXPECT_EQ(io.printed, c.bytes);
        EXPECT_EQ(std::count(io.report_lines.begin(), io.report_lines.end(),
                             "Control code is not defined."),
                  c.undefined);
    }
}

TEST(PrinterCodes, EditedCodesSendTheirBytes) {
    struct edited_case {
        const char* typed;
        std::string bytes;
        int undefined;
    };
    const std::vector<edited_case> cases = {
        {"^J", "\r\n", 0},  // a line feed reaches the device as CR LF
        {"^j", "\r\n", 0}, {"^^", "\x1e", 0}, {"AB^", "AB", 0}, {"^1", "", 0}, {"", "", 1},
    };
    for (const edited_case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Options "3" (graphics code), change, keep, leave; then send the graphics code.
        test_platform io{std::string("6"
                                     "3"
                                     "c") +
                         c.typed +
                         "\r"
                         "k"
                         "\x1b" +
                         send_codes("2")};
        run_program(io);
        EXPECT_EQ(io.printed, c.bytes);
        EXPECT_EQ(std::count(io.report_lines.begin(), io.report_lines.end(),
                             "Control code is not defined."),
                  c.undefined);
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
