// Caret notation to bytes.
#include "embosser/control_codes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tg {
namespace {

TEST(ControlCodeBytes, CaretNotationGivesTheseBytes) {
    struct caret_case {
        std::string code;
        std::string bytes;
    };
    const std::vector<caret_case> cases = {
        {"^L", "\x0c"},
        {"^[1", "\x1b\x31"},
        {"^[]", "\x1b\x5d"},
        {"^[i@", "\x1b\x69\x40"},
        {"^[ia", "\x1b\x69\x61"},
        {"^[^a", std::string("\x1b\x01")},
        {"^[^b", "\x1b\x02"},
        {"^A", "\x01"},
        {"^a", "\x01"},
        {"^z^Z", "\x1a\x1a"},
        {"^@", std::string(1, '\0')},
        {"^\\^]^^^_", "\x1c\x1d\x1e\x1f"},
        {"^^", "\x1e"},
        {"^J", "\n"},
        {"^1", ""},
        {"^ ^?^`^{^~", ""},
        {"^\x05", "\x05"},
        {"^\xc1^\x81", ""},  // bytes above 127 after a caret
        {"AB^", "AB"},       // a lone caret at the end
        {"^", ""},
        {"x\xe9y", "x\xe9y"},  // characters outside a caret pair go as they are
        {"", ""},
    };
    for (const caret_case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(control_code_bytes(c.code), c.bytes);
    }
}

}  // namespace
}  // namespace tg
