// VBG files: the bytes written for small images and what the reader makes of any text.
#include "files/vbg_file.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/memory_file_system.h"
#include "tests/image_builders.h"

namespace tg {
namespace {

TEST(WriteVbg, FourBySixImageIsTwoLinesOfTwoCells) {
    memory_file_system disk;
    tavrel image = four_by_six_image();
    ASSERT_TRUE(write_vbg(disk, image, "pic.vbg").saved());
    EXPECT_EQ(disk.contents["pic.vbg"], "f \r\n ,\r\n");
}

TEST(WriteVbg, BlankImageIsAnEmptyFile) {
    memory_file_system disk;
    tavrel image = sized_image(126, 126);
    ASSERT_TRUE(write_vbg(disk, image, "blank.vbg").saved());
    ASSERT_TRUE(disk.exists("blank.vbg"));
    EXPECT_EQ(disk.contents["blank.vbg"], "");
}

TEST(ReadVbg, CellsLandOnAnImageOfThePageSize) {
    const tavrel image = read_text_image(read_vbg, "f \r\n ,\r\n", page_size{4, 6});
    EXPECT_EQ(image.width, 4);
    EXPECT_EQ(image.height, 6);
    int raised = 0;
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 4; ++x) {
            raised += get_dot(image, static_cast<int16_t>(x), static_cast<int16_t>(y));
        }
    }
    EXPECT_EQ(raised, 4);
    EXPECT_EQ(get_dot(image, 0, 0), 1);
    EXPECT_EQ(get_dot(image, 1, 0), 1);
    EXPECT_EQ(get_dot(image, 0, 1), 1);
    EXPECT_EQ(get_dot(image, 3, 5), 1);
}

TEST(ReadVbg, UnknownCharactersKeepTheirPlace) {
    // "A" is not in the table: an empty cell, and the "a" after it is still the second cell.
    const tavrel image = read_text_image(read_vbg, "Aa\n", page_size{10, 10});
    EXPECT_EQ(get_dot(image, 0, 0), 0);
    EXPECT_EQ(get_dot(image, 2, 0), 1);
}

TEST(ReadVbg, WhatLiesBeyondThePageIsDropped) {
    // A page 5 wide takes the cells at columns 0, 2 and 4 (of which only the left half of the
    // last); 6 high takes two lines.
    const tavrel image = read_text_image(read_vbg, "====\n====\n====\n", page_size{5, 6});
    EXPECT_EQ(get_dot(image, 4, 0), 1);
    EXPECT_EQ(image.dots[5], 0);
    EXPECT_EQ(get_dot(image, 0, 5), 1);
    EXPECT_EQ(image.row(6)[0], 0);
}

TEST(ReadVbg, ALineLongerThanThe16BitRangeDoesNotWrapIntoTheImage) {
    // Cell 32768 of a line starts at column 65536, which as a 16-bit number would be column 0.
    const tavrel image =
        read_text_image(read_vbg, "a" + std::string(40000, ' ') + "\n", page_size{126, 126});
    EXPECT_EQ(get_dot(image, 0, 0), 1);
}

TEST(ReadVbg, TextAfterCtrlZIsNotRead) {
    const tavrel image = read_text_image(read_vbg, "a\x1a\na", page_size{10, 10});
    EXPECT_EQ(get_dot(image, 0, 0), 1);
    EXPECT_EQ(get_dot(image, 0, 3), 0);
}

TEST(ReadVbg, EmptyFileGivesACleanImage) {
    const tavrel image = read_text_image(read_vbg, "", page_size{200, 0});
    // The page size is limited to what an image holds.
    EXPECT_EQ(image.width, 180);
    EXPECT_EQ(image.height, 1);
    EXPECT_EQ(image.row(6)[6], 0);
}

}  // namespace
}  // namespace tg
