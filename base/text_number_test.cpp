// The conversion of typed numbers.
#include "base/text_number.h"

#include <gtest/gtest.h>

namespace tg {
namespace {

// Checks where parsing stops and that only the low 16 bits survive, read as signed or unsigned.
TEST(TextNumber, DecimalTextToItsLowSixteenBits) {
    struct number_case {
        const char* text;
        int16_t value;
    };
    // 40000 - 65536 = -25536. The last text saturates at the largest long, whose low 16 bits are
    // all ones: -1.
    const number_case cases[] = {
        {"12", 12},
        {"  -7", -7},
        {"+5x", 5},
        {"", 0},
        {"abc", 0},
        {"\x1b"
         "5",
         0},
        {"65536", 0},
        {"65530", -6},
        {"40000", -25536},
        {"3 4", 3},
        {"- 3", 0},
        {"99999999999999999999999", -1},
    };
    for (const number_case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(text_number(c.text), c.value);
    }
    EXPECT_EQ(text_number_unsigned("-6"), 65530);
}

}  // namespace
}  // namespace tg
