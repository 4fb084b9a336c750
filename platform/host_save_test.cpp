// Saves on the host's own files: links, hard links and permissions kept, and a user without
// root rights saving a writable file in a folder that he cannot write.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/host_file_system.h"

namespace tg {
namespace {

// Runs save_whole_file against a real temporary folder and then looks at the folder itself:
// contents, permissions and the number of names. Each test owns a scratch_folder, whose path stays
// empty if it could not be made, so the tests assert on it first. The destructor gives the folder
// mode 0700 before removing it, since one test can take away write permission. That test forks,
// because giving up root rights cannot be undone, and the child reports through its exit status.
class scratch_folder {
public:
    scratch_folder() {
        char pattern[] = "/tmp/tavrel_save_XXXXXX";
        const char* made = ::mkdtemp(pattern);
        if (made != nullptr) path = made;
    }
    ~scratch_folder() {
        if (path.empty()) return;
        ::chmod(path.c_str(), 0700);
        std::filesystem::remove_all(path);
    }
    std::string operator/(const std::string& name) const { return path + "/" + name; }
    std::string path;
};

std::string bytes_of(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void put_file(const std::string& name, const std::string& bytes, mode_t permissions) {
    std::ofstream(name, std::ios::binary) << bytes;
    ::chmod(name.c_str(), permissions);
}

mode_t permissions_of(const std::string& name) {
    struct stat status {};
    ::stat(name.c_str(), &status);
    return status.st_mode & 07777;
}

// The iterator also gives names that begin with a dot, so a hidden temporary file left behind by a
// save would be counted.
int entries_in(const std::string& folder) {
    int count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++count;
    return count;
}

TEST(HostSave, LinkHardLinkAndPermissionsAreKept) {
    scratch_folder scratch;
    ASSERT_FALSE(scratch.path.empty());
    host_file_system disk;
    put_file(scratch / "real.tav", "old", 0640);
    ASSERT_EQ(::symlink("real.tav", (scratch / "link.tav").c_str()), 0);
    ASSERT_EQ(::link((scratch / "real.tav").c_str(), (scratch / "twin.tav").c_str()), 0);

    // final_name leads from the link to real.tav, whose link count is 2, so the save writes in
    // place.
    EXPECT_TRUE(save_whole_file(disk, scratch / "link.tav", file_mode::raw, "new").saved());
    EXPECT_TRUE(std::filesystem::is_symlink(scratch / "link.tav"));
    EXPECT_EQ(bytes_of(scratch / "real.tav"), "new");
    // Written in place: the other name of the file sees the new bytes too.
    EXPECT_EQ(bytes_of(scratch / "twin.tav"), "new");
    EXPECT_EQ(permissions_of(scratch / "real.tav"), 0640u);

    ::unlink((scratch / "twin.tav").c_str());
    // With twin.tav gone the link count is 1, so this save goes through a temporary file and a
    // rename, and the mode has to be copied to the new file.
    EXPECT_TRUE(save_whole_file(disk, scratch / "real.tav", file_mode::text, "a\n").saved());
    EXPECT_EQ(bytes_of(scratch / "real.tav"), "a\r\n");
    EXPECT_EQ(permissions_of(scratch / "real.tav"), 0640u);
    EXPECT_EQ(entries_in(scratch.path), 2);
}

TEST(HostSave, CausesOfFailureInPlainWords) {
    scratch_folder scratch;
    ASSERT_FALSE(scratch.path.empty());
    host_file_system disk;
    std::filesystem::create_directory(scratch / "pics");
    struct test_case {
        std::string name;
        const char* words;
    };
    const test_case cases[] = {
        {scratch / "pics", "it is a folder"},
        {scratch / "gone/pic.tav", "the folder does not exist"},
        {"/dev/null", "it is not an ordinary file"},
    };
    for (const test_case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(save_failure_words(save_whole_file(disk, c.name, file_mode::raw, "x")), c.words);
    }
    EXPECT_EQ(entries_in(scratch.path), 1);
}

// What the saving user without root rights found, one bit each, as the child's exit status.
enum found_bit {
    kept_in_place = 1,
    new_file_refused = 2,
    unreadable_said = 4,
};

TEST(HostSave, AUserWhoCannotWriteTheFolderStillSavesAWritableFileInPlace) {
    scratch_folder scratch;
    ASSERT_FALSE(scratch.path.empty());
    put_file(scratch / "shared.tav", "old", 0666);
    put_file(scratch / "secret.tav", "hidden", 0600);
    // Anyone may pass through the folder; only its owner may create files in it.
    ::chmod(scratch.path.c_str(), 0755);
    const bool root = ::geteuid() == 0;
    // Without root the child stays the folder's owner, so the owner's write bit has to go too.
    if (!root) ::chmod(scratch.path.c_str(), 0555);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // Both ways out are _exit, so the child does not run scratch's destructor, which would delete
    // the folder the parent still checks.
    if (child == 0) {
        if (root) {
            const gid_t nobody_group = 65534;
            const uid_t nobody = 65534;
            // Groups go before the user, since the right to change them is lost with root.
            if (::setgroups(0, nullptr) != 0 ||
                ::setresgid(nobody_group, nobody_group, nobody_group) != 0 ||
                ::setresuid(nobody, nobody, nobody) != 0) {
                ::_exit(100);
            }
        }
        host_file_system disk;
        int found = 0;
        // The folder refuses the temporary file, and because shared.tav exists the save falls back
        // to writing in place; new.tav below has no old file, so its refusal stands.
        if (save_whole_file(disk, scratch / "shared.tav", file_mode::raw, "new").saved()) {
            found |= kept_in_place;
        }
        const save_result fresh = save_whole_file(disk, scratch / "new.tav", file_mode::raw, "x");
        if (save_failure_words(fresh) == "there is no permission") found |= new_file_refused;
        // Tried only after the change from root; otherwise the child owns the 0600 file and can
        // read it.
        if (root && disk.open_read(scratch / "secret.tav", file_mode::raw) == nullptr &&
            disk.unreadable_cause(scratch / "secret.tav") == file_error::no_permission) {
            found |= unreadable_said;
        }
        ::_exit(found);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    // The bits add up to at most 7, so 100 cannot be mistaken for a result.
    if (WEXITSTATUS(status) == 100) {
        GTEST_SKIP() << "This machine does not let the test become the user nobody.";
    }
    const int expected = kept_in_place | new_file_refused | (root ? unreadable_said : 0);
    EXPECT_EQ(WEXITSTATUS(status), expected);
    EXPECT_EQ(bytes_of(scratch / "shared.tav"), "new");
    // These are shared.tav and secret.tav: the refused new.tav left nothing.
    EXPECT_EQ(entries_in(scratch.path), 2);
}

}  // namespace
}  // namespace tg
