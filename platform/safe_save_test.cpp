// The whole-or-nothing save on the in-memory files with the faults a real disk has: links,
// hard links, folders that cannot be written and each cause of a failure.
#include <gtest/gtest.h>

#include "platform/file_system.h"
#include "platform/memory_file_system.h"

namespace tg {
namespace {

using names = std::vector<std::string>;

// Lists the files in contents; links are kept apart in disk.links and do not appear. A temporary
// file left in contents would show up as an extra name, so many tests end with this list. The
// comparison depends on order, and the expected names stand in alphabetical order.
names names_on(const memory_file_system& disk) {
    names found;
    for (const auto& [name, bytes] : disk.contents) found.push_back(name);
    return found;
}

TEST(SafeSave, ALinkAtTheNameIsSavedThroughAndStays) {
    memory_file_system disk;
    disk.contents["pics/real.tav"] = "old";
    disk.links["pic.tav"] = "pics/real.tav";
    // A link inside a folder is read relative to that folder.
    disk.links["pics/again.tav"] = "real.tav";
    // The write has to land on the link's target: replacing the name itself would leave
    // pics/real.tav at "old" and put a second file beside it.
    EXPECT_TRUE(save_whole_file(disk, "pic.tav", file_mode::raw, "new").saved());
    EXPECT_EQ(disk.contents["pics/real.tav"], "new");
    // From pics/again.tav the text "real.tav" leads to pics/real.tav. Read from the top folder it
    // would make a new file real.tav, which the list of names below would show.
    EXPECT_TRUE(save_whole_file(disk, "pics/again.tav", file_mode::raw, "newer").saved());
    EXPECT_EQ(disk.contents["pics/real.tav"], "newer");
    EXPECT_EQ(disk.links.at("pic.tav"), "pics/real.tav");
    EXPECT_EQ(disk.links.at("pics/again.tav"), "real.tav");
    EXPECT_EQ(names_on(disk), names{"pics/real.tav"});
}

TEST(SafeSave, ADanglingLinkCreatesItsTargetAndALoopIsRefused) {
    memory_file_system disk;
    disk.links["pic.tav"] = "/home/user/target.tav";
    // The target does not exist yet, so the link's text alone decides where the new file is made.
    EXPECT_TRUE(save_whole_file(disk, "pic.tav", file_mode::raw, "new").saved());
    EXPECT_EQ(disk.contents["/home/user/target.tav"], "new");
    disk.links["first"] = "second";
    disk.links["second"] = "first";
    const save_result loop = save_whole_file(disk, "first", file_mode::raw, "x");
    EXPECT_EQ(save_failure_words(loop), "its links go round in a loop");
    // The one file is the dangling link's target from above; the refused save added none, neither
    // under a link's name nor under a temporary one.
    EXPECT_EQ(disk.contents.size(), 1u);
}

TEST(SafeSave, ALinkAtTheTemporaryNameIsNeverFollowed) {
    memory_file_system disk;
    disk.contents["pic.tav"] = "old";
    disk.contents["precious"] = "keep me";
    // The first temporary name the save would take is already a link elsewhere.
    disk.links[".pic.tav.1"] = "precious";
    // The save must succeed although its first temporary name is taken. Writing through that link
    // would put "new" into the file precious, which the check of its bytes would catch.
    EXPECT_TRUE(save_whole_file(disk, "pic.tav", file_mode::raw, "new").saved());
    EXPECT_EQ(disk.contents["pic.tav"], "new");
    EXPECT_EQ(disk.contents["precious"], "keep me");
    EXPECT_EQ(names_on(disk), (names{"pic.tav", "precious"}));
}

TEST(SafeSave, PermissionsAreKeptAndANewFileGetsTheUsualOnes) {
    memory_file_system disk;
    disk.contents["script.dot"] = "old";
    disk.permissions["script.dot"] = 0640;
    EXPECT_TRUE(save_whole_file(disk, "script.dot", file_mode::text, "a\n").saved());
    // Text mode writes the line feed as CR LF, so the two bytes of "a\n" become three.
    EXPECT_EQ(disk.contents["script.dot"], "a\r\n");
    // 0640 differs from the 0644 that a new file gets, so a save that swapped in a new file
    // without carrying the permissions over would fail here.
    EXPECT_EQ(disk.permissions.at("script.dot"), 0640u);
    EXPECT_TRUE(save_whole_file(disk, "fresh.dot", file_mode::text, "b\n").saved());
    EXPECT_EQ(disk.permissions.at("fresh.dot"), 0644u);
}

// Putting a new file in the place of pic.tav would part the two names: copy.tav would go on
// showing "old". The link is entered once from each side, so two entries must remain afterwards.
TEST(SafeSave, AHardLinkedFileIsWrittenInPlaceSoEveryNameSeesIt) {
    memory_file_system disk;
    disk.contents["pic.tav"] = "old";
    disk.contents["copy.tav"] = "old";
    disk.hard_links["pic.tav"] = "copy.tav";
    disk.hard_links["copy.tav"] = "pic.tav";
    EXPECT_TRUE(save_whole_file(disk, "pic.tav", file_mode::raw, "new").saved());
    EXPECT_EQ(disk.contents["copy.tav"], "new");
    EXPECT_EQ(disk.hard_links.size(), 2u);
    EXPECT_EQ(names_on(disk), (names{"copy.tav", "pic.tav"}));
}

TEST(SafeSave, AWritableFileInAFolderThatCannotBeWrittenIsWrittenInPlace) {
    memory_file_system disk;
    disk.contents["shared/pic.tav"] = "old";
    // Folder keys end in a slash, and the empty key used further down stands for the folder of
    // names without one. The fault concerns the folder alone, so the existing file still takes
    // writes.
    disk.folder_faults["shared/"] = file_error::no_permission;
    EXPECT_TRUE(save_whole_file(disk, "shared/pic.tav", file_mode::raw, "new").saved());
    EXPECT_EQ(disk.contents["shared/pic.tav"], "new");
    // A new file cannot be made there at all.
    const save_result fresh = save_whole_file(disk, "shared/new.tav", file_mode::raw, "x");
    EXPECT_EQ(save_failure_words(fresh), "there is no permission");
    EXPECT_EQ(names_on(disk), names{"shared/pic.tav"});
}

// Each case starts from pic.tav holding "old", sets its fault and saves "new" under the case's
// name. The bytes of pic.tav are checked even when the save was aimed at another name.
TEST(SafeSave, EachFailureGivesItsCauseAndLeavesNothingBehind) {
    struct test_case {
        const char* title;
        const char* name;
        void (*fault)(memory_file_system&);
        const char* words;
        const char* old_bytes_after;
    };
    const test_case cases[] = {
        {"full disk", "pic.tav", [](memory_file_system& d) { d.write_limit = 2; },
         "the disk is full", "old"},
        {"read-only file system", "pic.tav",
         [](memory_file_system& d) { d.folder_faults[""] = file_error::read_only; },
         "the file system is read-only", "old"},
        {"no permission for folder or file", "pic.tav",
         [](memory_file_system& d) {
             // Both faults are needed: with the folder's alone, the save would write the existing
             // file in place and succeed, as in the test before.
             d.folder_faults[""] = file_error::no_permission;
             d.write_faults["pic.tav"] = file_error::no_permission;
         },
         "there is no permission", "old"},
        {"a folder", "pics", [](memory_file_system& d) { d.directories.insert("pics"); },
         "it is a folder", "old"},
        {"a missing folder", "gone/pic.tav",
         [](memory_file_system& d) { d.folder_faults["gone/"] = file_error::no_folder; },
         "the folder does not exist", "old"},
        {"full disk while writing in place", "pic.tav",
         [](memory_file_system& d) {
             // The folder's fault forces the write in place, so the limit of 2 cuts "new" to "ne"
             // in the file itself. In the first case the same limit leaves "old" untouched.
             d.folder_faults[""] = file_error::no_permission;
             d.write_limit = 2;
         },
         "the disk is full, and the old contents may be damaged", "ne"},
    };
    for (const test_case& c : cases) {
        SCOPED_TRACE(c.title);
        memory_file_system disk;
        disk.contents["pic.tav"] = "old";
        c.fault(disk);
        const save_result result = save_whole_file(disk, c.name, file_mode::raw, "new");
        EXPECT_FALSE(result.saved());
        EXPECT_EQ(save_failure_words(result), c.words);
        EXPECT_EQ(disk.contents["pic.tav"], c.old_bytes_after);
        EXPECT_EQ(names_on(disk), names{"pic.tav"});
    }
}

}  // namespace
}  // namespace tg
