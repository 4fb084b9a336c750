// The in-memory files: block reads, text mode, failed writes and the search.
#include "platform/memory_file_system.h"

#include <gtest/gtest.h>

#include <array>

namespace tg {
namespace {

// Each test builds its own disk and sets up its files and faults directly in the public maps. It
// then checks what opening, reading, writing or searching gives back.
TEST(MemoryFiles, BlockReadsStopAtTheEndAndAnEmptyReadNeedsNoBuffer) {
    memory_file_system disk;
    disk.contents["a"] = "abcde";
    auto in = disk.open_read("a", file_mode::raw);
    ASSERT_NE(in, nullptr);
    std::array<uint8_t, 8> buffer{};
    EXPECT_EQ(in->read(buffer.data(), 3), 3u);
    // Only d and e are left after the first three bytes, so asking for eight gives two, and e
    // lands in buffer[1].
    EXPECT_EQ(in->read(buffer.data(), 8), 2u);
    EXPECT_EQ(buffer[1], 'e');
    // Found by fuzzing: a read at the end, with no buffer, must be harmless.
    EXPECT_EQ(in->read(nullptr, 0), 0u);
    EXPECT_EQ(in->read(nullptr, 4), 0u);
    // The position just past the fifth byte can be sought, the one after it cannot.
    EXPECT_TRUE(in->seek(5));
    EXPECT_FALSE(in->seek(6));
}

TEST(MemoryFiles, TextModeDropsCarriageReturnsAndEndsAtCtrlZ) {
    memory_file_system disk;
    // The literal is split because \x1ad would take the d as another hex digit. The length of 8
    // counts the d after Ctrl-Z, which must not be read.
    disk.contents["t"] = std::string(
        "a\r\nb\rc\x1a"
        "d",
        8);
    auto in = disk.open_read("t", file_mode::text);
    std::string text;
    for (int byte = in->get(); byte != end_of_file; byte = in->get()) {
        text.push_back(static_cast<char>(byte));
    }
    EXPECT_EQ(text, "a\nbc");
    auto out = disk.open_write("w", file_mode::text);
    EXPECT_TRUE(out->write("x\ny\n"));
    EXPECT_TRUE(out->close());
    EXPECT_EQ(disk.contents["w"], "x\r\ny\r\n");
}

TEST(MemoryFiles, DirectoriesAndUnwritableNamesDoNotOpen) {
    memory_file_system disk;
    // The name has bytes too, so the null comes from the directory entry and not from a missing
    // file.
    disk.contents["d"] = "";
    disk.directories.insert("d");
    disk.folder_faults["locked/"] = file_error::no_permission;
    EXPECT_EQ(disk.open_read("d", file_mode::raw), nullptr);
    EXPECT_EQ(disk.open_read("missing", file_mode::raw), nullptr);
    EXPECT_EQ(disk.open_write("locked/u", file_mode::raw), nullptr);
    disk.write_limit = 2;
    auto out = disk.open_write("short", file_mode::raw);
    EXPECT_FALSE(out->write("abc"));
    // The third byte went over the limit of 2, and close still reports that failure.
    EXPECT_FALSE(out->close());
}

TEST(MemoryFiles, SearchListsVisibleFilesOfTheDirectoryInNameOrder) {
    memory_file_system disk;
    for (const char* name : {"pics/b.wpg", "pics/a.wpg", "pics/.hidden.wpg", "pics/sub/c.wpg",
                             "a.wpg", "pics/a.tif"}) {
        disk.contents[name] = "";
    }
    EXPECT_EQ(disk.find_files("pics/*.wpg"), (std::vector<std::string>{"a.wpg", "b.wpg"}));
    // Without a slash the pattern covers only names outside any folder, so "pics/a.wpg" does not
    // match.
    EXPECT_EQ(disk.find_files("?.wpg"), std::vector<std::string>{"a.wpg"});
}

}  // namespace
}  // namespace tg
