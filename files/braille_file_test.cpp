// Telling PEF from BRF by the start of a file.
#include "files/braille_file.h"

#include <gtest/gtest.h>

#include "tests/image_builders.h"

namespace tg {
namespace {

// Runs small byte strings through the kind test and through the whole reader, with one table of
// cases for each. The first table checks both the kind found and that the stream is back at its
// start, which read_braille_file needs because it hands the same stream on to a reader. The second
// compares the outcome lines in order and checks the image after a refusal.
TEST(BrailleFileKind, PefStartsWithAnXmlDeclarationOrThePefTag) {
    struct test_case {
        const char* title;
        std::string start;
        braille_file_kind kind;
    };
    // The UTF-16 cases hold zero bytes, so their length is given: a two-byte mark and five
    // characters of two bytes make 12. Without it the string would end at the first zero. Tags are
    // matched by exact case, so "<PEF" is BRF.
    const std::vector<test_case> cases{
        {"declaration", "<?xml version=\"1.0\"?><pef/>", braille_file_kind::pef},
        {"pef tag", "<pef xmlns=\"x\"/>", braille_file_kind::pef},
        {"byte-order mark and white space", "\xef\xbb\xbf \t\r\n\n<?xml", braille_file_kind::pef},
        {"UTF-16, low byte first", std::string("\xff\xfe \0<\0p\0e\0f\0", 12),
         braille_file_kind::pef},
        {"UTF-16, high byte first", std::string("\xfe\xff\0<\0?\0x\0m\0l", 12),
         braille_file_kind::pef},
        {"a prefix on the tag", "<p:pef xmlns:p=\"x\"/>", braille_file_kind::brf},
        {"a cut tag", "<pe", braille_file_kind::brf},
        {"braille text in capitals", "<PEF IS A WORD\r\n", braille_file_kind::brf},
        {"braille text with another start", "A <?XML", braille_file_kind::brf},
        {"a mark alone", "\xef\xbb\xbf", braille_file_kind::brf},
        {"empty", "", braille_file_kind::brf},
    };
    for (const test_case& c : cases) {
        SCOPED_TRACE(c.title);
        file_of_bytes file(c.start, file_mode::raw);
        EXPECT_EQ(braille_kind_of(*file.stream), c.kind);
        // The stream is back at its start.
        EXPECT_EQ(file.stream->get(),
                  c.start.empty() ? end_of_file : static_cast<uint8_t>(c.start[0]));
    }
}

// What either reader did, as a value with no panel: the lines that say what was left out are
// remarks, and a refusal is the failure, the image left as it was.
TEST(BrailleFileOutcome, LeftOutPartsAreRemarksAndARefusalIsTheFailure) {
    using lines = std::vector<outcome_line>;
    struct test_case {
        const char* title;
        std::string bytes;
        lines expected;
    };
    // In the second case the tab becomes one blank cell and is counted, the form feed ends the
    // page, and the C after it brings the second remark. The third case has two line ends but no
    // cell, so its longest line is 0 and it is refused.
    const std::vector<test_case> cases{
        {"plain cells", "AB\r\n", {}},
        {"a tab and a second page",
         "A\tB\fC",
         {{line_role::remark, "1 characters that are not braille were read as blank cells."},
          {line_role::remark, "Only the first page was read."}}},
        {"no cell",
         "\r\n\r\n",
         {{line_role::failure, "There are no braille cells on the first page of this file."}}},
        {"a PEF document that is not one",
         "<?xml version=\"1.0\"?><html/>",
         {{line_role::failure, "This is not a PEF file."}}},
    };
    for (const test_case& c : cases) {
        SCOPED_TRACE(c.title);
        // The size and the one raised dot are marks to look for later: a refusal that had resized
        // or cleared the image would lose them.
        tavrel image = sized_image(10, 12);
        set_dot(image, 1, 2, 1);
        file_of_bytes file(c.bytes, file_mode::raw);
        const outcome read = read_braille_file(image, *file.stream);
        EXPECT_EQ(read.lines, c.expected);
        // Remarks alone are no failure, so the expected result is read from the role of the last
        // line.
        EXPECT_EQ(read.failed(),
                  !c.expected.empty() && c.expected.back().role == line_role::failure);
        // A read that succeeds does resize the image, "AB" to 4 by 3 dots, so the old size and dot
        // are checked only after a refusal.
        if (read.failed()) {
            EXPECT_EQ(image.width, 10);
            EXPECT_EQ(get_dot(image, 1, 2), 1);
        }
    }
}

}  // namespace
}  // namespace tg
