// The TAV bytes of a few images, and the reader on good files and on each way one can be wrong.
#include "files/tav_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/memory_file_system.h"
#include "tests/image_builders.h"

namespace tg {
namespace {

// What the reader did with a file of these bytes: its lines, with no panel to write them on.
std::vector<outcome_line> read_bytes(tavrel& image, const std::string& bytes) {
    // The stream belongs to this local, which therefore has to live until read_tav has returned.
    // Raw mode matters because a text stream ends at Ctrl-Z, a value that may well occur among the
    // dot bytes.
    file_of_bytes file(bytes, file_mode::raw);
    return read_tav(image, *file.stream).lines;
}

using lines = std::vector<outcome_line>;

TEST(TavBytes, StoreOnlyTheContentBox) {
    struct dot {
        int x, y, value;
    };
    struct test_case {
        const char* name;
        std::vector<dot> dots;
        std::string expected;
    };
    // Each string is given its length because the bytes contain zeros, at which a plain literal
    // would be cut off. The blank image has a 0 by 0 block whose corner is its width and height,
    // 126 and 126 (0x7e). In the gray case the dots span columns 10 to 12 and rows 20 to 21, so
    // six bytes follow the header, and 300 (0x12c) is stored as 0x2c.
    const std::vector<test_case> cases{
        {"blank", {}, std::string("TAV\x0a\x7e\x7e\x00\x00\x7e\x7e", 10)},
        {"one dot", {{5, 7, 1}}, std::string("TAV\x0a\x7e\x7e\x01\x01\x05\x07\x01", 11)},
        {"gray values keep their low byte",
         {{10, 20, 255}, {12, 21, 300}},
         std::string("TAV\x0a\x7e\x7e\x03\x02\x0a\x14"
                     "\xff\x00\x00"
                     "\x00\x00\x2c",
                     16)},
    };
    for (const test_case& c : cases) {
        SCOPED_TRACE(c.name);
        tavrel image = sized_image(126, 126);
        for (const dot& d : c.dots) {
            set_dot(image, static_cast<int16_t>(d.x), static_cast<int16_t>(d.y),
                    static_cast<int16_t>(d.value));
        }
        EXPECT_EQ(tav_bytes(image), c.expected);
    }
}

// Two opposite corners are enough to stretch the block over the whole image: 10 header bytes and
// 180 * 180 dots make 32410.
TEST(TavBytes, DotsOnAllFourEdgesStoreTheWholeImage) {
    tavrel image = sized_image(180, 180);
    set_dot(image, 0, 0, 1);
    set_dot(image, 179, 179, 2);
    const std::string bytes = tav_bytes(image);
    ASSERT_EQ(bytes.size(), 32410u);
    EXPECT_EQ(bytes.substr(0, 11), std::string("TAV\x0a\xb4\xb4\xb4\xb4\x00\x00\x01", 11));
    EXPECT_EQ(bytes.back(), '\x02');
}

// tav_bytes is called here for its side effect on the image. The margins count the blank columns
// and rows outside the dots: 126 - 1 - 5 = 120 on the right and 126 - 1 - 7 = 118 at the bottom.
TEST(TavBytes, WritingScansTheMargins) {
    tavrel image = sized_image(126, 126);
    set_dot(image, 5, 7, 1);
    tav_bytes(image);
    EXPECT_EQ(image.margin_left, 5);
    EXPECT_EQ(image.margin_top, 7);
    EXPECT_EQ(image.margin_right, 120);
    EXPECT_EQ(image.margin_bottom, 118);
}

TEST(ReadTav, RestoresSizeBorderAndGrayValues) {
    tavrel image = sized_image(100, 100);
    // This dot lies inside the new 12 by 9 image but outside the stored block, so only the
    // clearing before the block is read can remove it.
    set_dot(image, 0, 0, 9);
    image.row(179)[179] = 7;  // beyond the used area: cleared too
    // The block is 2 by 2 with its corner at (3, 4), row by row. The bytes 0xff and 0x80 must come
    // back as 255 and 128, not as negative numbers.
    const auto messages = read_bytes(image, std::string("TAV\x0a\x0c\x09\x02\x02\x03\x04"
                                                        "\xff\x01"
                                                        "\x00\x80",
                                                        14));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(image.width, 12);
    EXPECT_EQ(image.height, 9);
    EXPECT_EQ(get_dot(image, 3, 4), 255);
    EXPECT_EQ(get_dot(image, 4, 4), 1);
    EXPECT_EQ(get_dot(image, 3, 5), 0);
    EXPECT_EQ(get_dot(image, 4, 5), 128);
    EXPECT_EQ(get_dot(image, 0, 0), 0);
    EXPECT_EQ(image.row(179)[179], 0);
}

TEST(ReadTav, RefusedFilesLeaveTheImageAsItWas) {
    struct test_case {
        const char* name;
        std::string bytes;
    };
    // Each case breaks one condition. Nine bytes end the stream while the header is still being
    // read; the other non-empty cases have a whole header, so their letters or size alone cause
    // the refusal.
    const std::vector<test_case> cases{
        {"empty", ""},
        {"nine bytes", std::string("TAV\x0a\x7e\x7e\x00\x00\x7e", 9)},
        {"lower-case magic", std::string("tav\x0a\x7e\x7e\x00\x00\x7e\x7e", 10)},
        {"other magic", std::string("TAB\x0a\x7e\x7e\x00\x00\x7e\x7e", 10)},
        {"width 0", std::string("TAV\x0a\x00\x7e\x00\x00\x00\x7e", 10)},
        {"height 0", std::string("TAV\x0a\x7e\x00\x00\x00\x7e\x00", 10)},
        {"width 181", std::string("TAV\x0a\xb5\x7e\x01\x01\x00\x00\x01", 11)},
        {"height 255", std::string("TAV\x0a\x7e\xff\x01\x01\x00\x00\x01", 11)},
    };
    for (const test_case& c : cases) {
        SCOPED_TRACE(c.name);
        // The size and the dot differ from anything in the files, so a reader that changed the
        // image before finishing its checks would show up here.
        tavrel image = sized_image(50, 60);
        set_dot(image, 2, 3, 4);
        // A failure, which the command line makes its error.
        EXPECT_EQ(read_bytes(image, c.bytes),
                  (lines{{line_role::failure, "Sorry, this file is not a Tavrel image file."}}));
        EXPECT_EQ(image.width, 50);
        EXPECT_EQ(image.height, 60);
        EXPECT_EQ(get_dot(image, 2, 3), 4);
    }
}

TEST(ReadTav, TheLargestSizeIsTaken) {
    tavrel image = sized_image(10, 10);
    // 0xb4 is 180, the largest side, and the single dot sits at 0xb3, or 179, the last column and
    // row.
    EXPECT_TRUE(read_bytes(image, std::string("TAV\x0a\xb4\xb4\x01\x01\xb3\xb3\x05", 11)).empty());
    EXPECT_EQ(image.width, 180);
    EXPECT_EQ(image.height, 180);
    EXPECT_EQ(get_dot(image, 179, 179), 5);
}

TEST(ReadTav, OtherVersionIsReportedAndStillRead) {
    tavrel image = sized_image(10, 10);
    // The version byte is 11 where the reader expects 10, which adds a remark but does not stop
    // the reading.
    EXPECT_EQ(read_bytes(image, std::string("TAV\x0b\x08\x08\x01\x01\x05\x07\x03", 11)),
              (lines{{line_role::remark, "Difference found in Tavrel version number."}}));
    EXPECT_EQ(get_dot(image, 5, 7), 3);
}

TEST(ReadTav, ShortBlockKeepsWhatWasReadAndSaysSo) {
    tavrel image = sized_image(10, 10);
    // A 2 by 2 block of which three bytes are there.
    EXPECT_EQ(read_bytes(image, std::string("TAV\x0a\x08\x08\x02\x02\x01\x01\x04\x05\x06", 13)),
              (lines{{line_role::remark, "Unexpected end of file."}}));
    EXPECT_EQ(image.width, 8);
    EXPECT_EQ(get_dot(image, 1, 1), 4);
    EXPECT_EQ(get_dot(image, 2, 1), 5);
    EXPECT_EQ(get_dot(image, 1, 2), 6);
    // The fourth position is visited after the end of the stream and keeps the 0 from clearing.
    EXPECT_EQ(get_dot(image, 2, 2), 0);
}

TEST(ReadTav, ExtraBytesAndABlockPastTheEdgeAreIgnored) {
    tavrel image = sized_image(10, 10);
    // A 3 by 1 block from column 6 of an image 8 wide: the third dot falls outside.
    EXPECT_TRUE(read_bytes(image, std::string("TAV\x0a\x08\x08\x03\x01\x06\x00\x01\x02\x03xyz", 16))
                    .empty());
    EXPECT_EQ(get_dot(image, 6, 0), 1);
    EXPECT_EQ(get_dot(image, 7, 0), 2);
    // Column 8 of the first row, looked up directly in the grid because it lies just beyond the
    // image.
    EXPECT_EQ(image.dots[8], 0);
}

TEST(WriteTav, FailedWriteLeavesTheOldFile) {
    memory_file_system disk;
    disk.contents["pic.tav"] = "old bytes";
    // A blank image takes ten bytes, so this limit makes the write fail partway.
    disk.write_limit = 5;
    tavrel image = sized_image(126, 126);
    EXPECT_FALSE(write_tav(disk, image, "pic.tav").saved());
    EXPECT_EQ(disk.contents["pic.tav"], "old bytes");
    // No partly written file may stay behind beside the old one.
    EXPECT_EQ(disk.contents.size(), 1u);
    disk.write_limit = -1;
    EXPECT_TRUE(write_tav(disk, image, "pic.tav").saved());
    EXPECT_EQ(disk.contents["pic.tav"], std::string("TAV\x0a\x7e\x7e\x00\x00\x7e\x7e", 10));
}

}  // namespace
}  // namespace tg
