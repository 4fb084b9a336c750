// Counted words and lines that fit the Report Panel.
#include "base/format_text.h"

#include <gtest/gtest.h>

namespace tg {
namespace {

// Checks the wording of counts and the two ways of fitting text to 78 characters. The tables
// concentrate on the edge, where a blank at index 78 still allows a full line. panel_lines must
// keep all the words over several lines, while panel_line_cut keeps just the first line's worth.
TEST(Counted, OneIsSingularEveryOtherCountPlural) {
    EXPECT_EQ(counted(1, "dot", "dots"), "1 dot");
    EXPECT_EQ(counted(0, "dot", "dots"), "0 dots");
    EXPECT_EQ(counted(180, "dot", "dots"), "180 dots");
}

TEST(PanelLines, LongTextIsSplitAtTheLastBlankThatFits) {
    using lines = std::vector<std::string>;
    // Exactly the panel's width, the longest text that must come back unsplit.
    const std::string seventy_eight(78, 'x');
    struct split_case {
        const char* title;
        std::string text;
        lines expected;
    };
    // In the third case the first line is 74 characters, and " read-only." would make it 85. In
    // the case of the long word, the blank at index 4 ends "Name"; the 90 letters then have no
    // blank within 78, so the cut falls at the blank after them.
    const split_case cases[] = {
        {"short", "File output complete.", {"File output complete."}},
        {"exactly 78", seventy_eight, {seventy_eight}},
        {"one word past the edge",
         "Could not save the image in pictures/holiday/beach.tav: the file system is read-only.",
         {"Could not save the image in pictures/holiday/beach.tav: the file system is",
          "read-only."}},
        {"a blank right at the edge", std::string(78, 'a') + " b c", {std::string(78, 'a'), "b c"}},
        {"a word longer than a line has a line of its own",
         "Name " + std::string(90, 'n') + " end",
         {"Name", std::string(90, 'n'), "end"}},
        {"empty", "", {""}},
    };
    for (const split_case& c : cases) {
        // Names the table row in a failure, since all rows share one assertion.
        SCOPED_TRACE(c.title);
        EXPECT_EQ(panel_lines(c.text), c.expected);
    }
}

TEST(PanelLineCut, LongTextKeepsTheWholeWordsThatFitOneLine) {
    const std::string seventy_eight(78, 'x');
    struct cut_case {
        const char* title;
        std::string text;
        std::string expected;
    };
    // "separated" ends at 73 characters and " image" would reach 79, one too many. In the case of
    // the blanks, the cut is found at index 78 and then moves back over them to the colon. In the
    // last one the first blank is at index 80, out of reach, so the word is cut at 78.
    const cut_case cases[] = {
        {"short", "The file ends before the picture does.",
         "The file ends before the picture does."},
        {"exactly 78",
         "This program was built without compressed TIFF pictures (libtiff was missing).",
         "This program was built without compressed TIFF pictures (libtiff was missing)."},
        {"a word across the edge goes with the rest",
         "This kind of TIFF picture cannot be read: Sorry, can not handle separated image with "
         "InkSet=2.",
         "This kind of TIFF picture cannot be read: Sorry, can not handle separated"},
        {"a blank right after the edge", seventy_eight + " more", seventy_eight},
        {"the blanks before the cut go too", "Reason:" + std::string(75, ' ') + "more", "Reason:"},
        {"a first word longer than a line is cut at its end", seventy_eight + "yz and more",
         seventy_eight},
    };
    for (const cut_case& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(panel_line_cut(c.text), c.expected);
    }
}

}  // namespace
}  // namespace tg
