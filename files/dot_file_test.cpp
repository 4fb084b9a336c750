// DOT files: the bytes written for small images and what the reader makes of any text.
#include "files/dot_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/memory_file_system.h"
#include "tests/dot_pictures.h"
#include "tests/image_builders.h"

namespace tg {
namespace {

// Checks the exact bytes that the DOT writer leaves on a disk in memory, and the dots that the
// reader makes of given text. Expected text has CR LF because files are written in text mode, and
// pictures show a raised dot as "#".
TEST(WriteDot, FourBySixImageKeepsTrailingSpaces) {
    memory_file_system disk;
    tavrel image = four_by_six_image();
    ASSERT_TRUE(write_dot(disk, image, "pic.dot").saved());
    EXPECT_EQ(disk.contents["pic.dot"], "..  \r\n.   \r\n    \r\n    \r\n    \r\n   .\r\n");
}

TEST(WriteDot, BlankMarginsAboveAndLeftOnlyAreWritten) {
    struct test_case {
        const char* name;
        int width, height, x, y;
        std::string expected;
    };
    // The blank case uses -1, -1, which lies outside the image, so no dot is raised and no line is
    // written.
    const std::vector<test_case> cases{
        {"blank image", 126, 126, -1, -1, ""},
        {"dot at column 2, row 1", 10, 10, 2, 1, "\r\n  .\r\n"},
        {"gray dot", 10, 10, 0, 0, ".\r\n"},
    };
    for (const test_case& c : cases) {
        SCOPED_TRACE(c.name);
        memory_file_system disk;
        tavrel image = sized_image(c.width, c.height);
        // The value 7 shows that any dot other than 0 is written as the same ".".
        set_dot(image, static_cast<int16_t>(c.x), static_cast<int16_t>(c.y), 7);
        ASSERT_TRUE(write_dot(disk, image, "pic.dot").saved());
        EXPECT_EQ(disk.contents["pic.dot"], c.expected);
    }
}

TEST(ReadDot, AnyCharacterButASpaceIsADot) {
    // The tab fills one column and is a dot, as is the x, so the fourth row is "#.#."; the lone
    // line feed makes the empty third row.
    const tavrel image = read_text_image(read_dot, "..  \r\n.\r\n\n\t x\n", page_size{4, 6});
    EXPECT_EQ(picture_of(image), (dot_picture{"##..", "#...", "....", "#.#.", "....", "...."}));
}

TEST(ReadDot, LoneLineFeedsAndStrayCarriageReturnsReadTheSame) {
    const auto expected = dot_picture{"#..#", ".##."};
    EXPECT_EQ(picture_of(read_text_image(read_dot, ".  .\n .. \n", page_size{4, 2})), expected);
    // Each stray carriage return must take no column: ". ", CR, " ." reads as ".  .", the same row
    // as above.
    EXPECT_EQ(picture_of(read_text_image(read_dot, ". \r .\r\n .\r. \r\n", page_size{4, 2})),
              expected);
}

TEST(ReadDot, WhatLiesBeyondThePageOrAfterCtrlZIsDropped) {
    EXPECT_EQ(picture_of(read_text_image(read_dot, "......\n..\n..\n", page_size{3, 2})),
              (dot_picture{"###", "##."}));
    // Ctrl-Z ends the whole text, not just its line, so the second row stays blank too.
    EXPECT_EQ(picture_of(read_text_image(read_dot, ".\x1a.\n..", page_size{2, 2})),
              (dot_picture{"#.", ".."}));
}

TEST(ReadDot, ALineLongerThanThe16BitRangeDoesNotWrapIntoTheImage) {
    // Character 65536 of a line is column 65536, which as a 16-bit number would be column 0.
    const tavrel image =
        read_text_image(read_dot, std::string(65536, ' ') + ".\n", page_size{10, 10});
    // The 65536 characters before the dot are spaces, which raise nothing, so a dot here could
    // come only from a wrapped column.
    EXPECT_EQ(get_dot(image, 0, 0), 0);
}

}  // namespace
}  // namespace tg
