// UTF-8 text shown in the screen's CP437 codes.
#include "platform/cp437.h"

#include <gtest/gtest.h>

namespace tg {
namespace {

// Checks both ways between UTF-8 and other forms: a table of strings goes through cp437_from_utf8,
// and one string is built by append_utf8. Malformed input costs one question mark per byte, so the
// surrogate gives three, while a well-formed character without a code gives one.
TEST(Cp437FromUtf8, CharactersBecomeTheirCodesAndTheRestQuestionMarks) {
    struct text_case {
        const char* title;
        std::string utf8;
        std::string shown;
    };
    const text_case cases[] = {
        {"ASCII", "pic 1.tav", "pic 1.tav"},
        {"two-byte characters", "caf\xc3\xa9 \xc3\x9f", "caf\x82 \xe1"},
        {"three-byte box and shade", "\xe2\x95\x90\xe2\x96\x93", "\xcd\xb2"},
        {"no CP437 code", "\xe6\x97\xa5\xe6\x9c\xac.tav", "??.tav"},
        {"four-byte character", "\xf0\x9f\x98\x80!", "?!"},
        {"a stray continuation byte", "a\x80z", "a?z"},
        {"cut short", "ab\xc3", "ab?"},
        {"overlong slash", "\xc0\xaf", "??"},
        {"a surrogate", "\xed\xa0\x80", "???"},
    };
    for (const text_case& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(cp437_from_utf8(c.utf8), c.shown);
    }
}

TEST(Utf8, EncodesEachLength) {
    std::string text;
    // These take one, two, three and four bytes, ten in all.
    for (char32_t c : {U'a', U'\u00e9', U'\u65e5', U'\U0001f600'}) append_utf8(text, c);
    EXPECT_EQ(text, "a\xc3\xa9\xe6\x97\xa5\xf0\x9f\x98\x80");
}

}  // namespace
}  // namespace tg
