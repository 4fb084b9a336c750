// Decoding UTF-8, malformed bytes included.
#include "base/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tg {
namespace {

// Runs the decoder over short byte strings and compares what comes out. The helper calls next_utf8
// until position reaches the end, so a case checks the step of each call as well as its value. The
// second test covers both forms of utf32_of, the one that refuses bad text and the one that
// replaces bad bytes.
std::vector<int32_t> characters(std::string_view text) {
    std::vector<int32_t> found;
    std::size_t position = 0;
    while (position < text.size()) found.push_back(next_utf8(text, position));
    return found;
}

TEST(Utf8, CharactersAndMalformedBytes) {
    struct utf8_case {
        const char* title;
        std::string text;
        std::vector<int32_t> expected;
    };
    // Some literals are split because a hexadecimal escape takes in every hex digit that follows:
    // "\x80a" would be one escape, not the byte 80 and the letter a. A malformed sequence expects
    // one not_utf8 for each of its bytes.
    const std::vector<utf8_case> cases{
        {"ASCII", "a~", {0x61, 0x7e}},
        {"braille patterns", "\xe2\xa0\x80\xe2\xa3\xbf", {0x2800, 0x28ff}},
        {"two and four bytes", "\xc3\xa9\xf0\x9f\x98\x80", {0xe9, 0x1f600}},
        {"stray continuation byte",
         "\x80"
         "a",
         {not_utf8, 0x61}},
        {"overlong slash", "\xc0\xaf", {not_utf8, not_utf8}},
        {"overlong three bytes", "\xe0\x80\xaf", {not_utf8, not_utf8, not_utf8}},
        {"surrogate", "\xed\xa0\x80", {not_utf8, not_utf8, not_utf8}},
        {"above U+10FFFF", "\xf4\x90\x80\x80", {not_utf8, not_utf8, not_utf8, not_utf8}},
        {"cut at the end", "\xe2\xa0", {not_utf8, not_utf8}},
        {"cut by an ASCII byte",
         "\xe2"
         "a\x80",
         {not_utf8, 0x61, not_utf8}},
    };
    for (const utf8_case& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(characters(c.text), c.expected);
    }
}

TEST(Utf8, TextIsReadWholeOrWithAStandInForEachBadByte) {
    EXPECT_EQ(utf32_of("caf\xc3\xa9"), std::u32string(U"caf\u00e9"));
    EXPECT_EQ(utf32_of("caf\xc3"), std::nullopt);
    EXPECT_EQ(utf32_of("\xc0\xaf"
                       "a",
                       U'?'),
              std::u32string(U"??a"));
    // Empty text gives an empty string, as the loop never runs.
    EXPECT_EQ(utf32_of("", U'?'), std::u32string());
}

}  // namespace
}  // namespace tg
