// Where the setup file lies: beside the program file when it is there or that folder can be
// written, else in the user's configuration folder; the setup report names the file in use.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/program.h"
#include "platform/host_file_system.h"
#include "tests/program_file.h"
#include "tests/test_platform.h"

namespace tg {
namespace {

constexpr const char* beside = "/opt/tavrel/tavrel.cfg";

// The cases are in order of precedence. A writable program folder wins even with XDG_CONFIG_HOME
// set, and so does a file already there in a folder that cannot be written. After that come
// XDG_CONFIG_HOME and then HOME with ".config" added; an empty XDG_CONFIG_HOME counts as unset.
// With neither variable the path beside the program is named, although it cannot be written.
TEST(SetupLocation, ReportNamesTheFileInUse) {
    struct location_case {
        const char* what;
        bool folder_writable;
        bool file_beside;
        std::map<std::string, std::string> variables;
        std::string file;
    };
    const std::vector<location_case> cases{
        {"a writable folder keeps the setup beside the program",
         true,
         false,
         {{"XDG_CONFIG_HOME", "/home/ann/settings"}},
         beside},
        {"a setup file beside the program is used where it is",
         false,
         true,
         {{"XDG_CONFIG_HOME", "/home/ann/settings"}},
         beside},
        {"XDG_CONFIG_HOME",
         false,
         false,
         {{"XDG_CONFIG_HOME", "/home/ann/settings"}, {"HOME", "/home/ann"}},
         "/home/ann/settings/tavrel/tavrel.cfg"},
        {"HOME when XDG_CONFIG_HOME is unset",
         false,
         false,
         {{"HOME", "/home/ann"}},
         "/home/ann/.config/tavrel/tavrel.cfg"},
        {"HOME when XDG_CONFIG_HOME is empty",
         false,
         false,
         {{"XDG_CONFIG_HOME", ""}, {"HOME", "/home/ann"}},
         "/home/ann/.config/tavrel/tavrel.cfg"},
        {"nowhere else to go", false, false, {}, beside},
    };
    for (const location_case& c : cases) {
        SCOPED_TRACE(c.what);
        test_platform io{"56\x1by"};
        // The fault is entered under the folder's path with its closing slash, as in the other
        // tests here.
        if (!c.folder_writable) io.disk.folder_faults["/opt/tavrel/"] = file_error::no_permission;
        if (c.file_beside) io.disk.contents[beside] = "Dots=60\r\n";
        io.variables = c.variables;
        run_program(io);
        ASSERT_FALSE(io.report_lines.empty());
        EXPECT_EQ(io.report_lines[0], "The Tavrel Setup file name is: " + c.file);
    }
}

// "56" reports the setup, "67" saves it and the rest ends the program. The order matters: the
// report proves that 90 by 60 was read from the configuration folder before the save writes to the
// same path.
TEST(SetupLocation, TheConfigurationFolderIsReadAndSavingMakesItsFolders) {
    const std::string file = "/home/ann/.config/tavrel/tavrel.cfg";
    test_platform io{
        "56"
        "67"
        "\x1by"};
    io.disk.folder_faults["/opt/tavrel/"] = file_error::no_permission;
    io.variables["HOME"] = "/home/ann";
    io.disk.contents[file] = "Dots=90\r\nLines=60\r\n";
    run_program(io);
    EXPECT_EQ(io.report_lines[2], "Page size is 60 lines of 90 dots each.");
    EXPECT_EQ(io.report_lines.back(), "Configuration saved.");
    // One request for the full path is expected, not one for each folder on the way; make_folders
    // creates those above it, as the host test below shows.
    EXPECT_EQ(io.disk.made_folders, std::vector<std::string>{"/home/ann/.config/tavrel"});
    // The loaded file had only the two sizes. Saving writes the complete setup, with defaults for
    // what the file left out.
    EXPECT_EQ(io.disk.contents[file],
              "Printer=BookMaker\r\nGraphics=^[1\r\nText=^[]\r\nDoubleside=^[i@\r\n"
              "Singleside=^[ia\r\nDots=90\r\nLines=60\r\n");
    EXPECT_FALSE(io.disk.exists(beside));
}

TEST(SetupLocation, FoldersThatCannotBeMadeFailTheSave) {
    test_platform io{"67\x1by"};
    io.disk.folder_faults["/opt/tavrel/"] = file_error::no_permission;
    io.variables["XDG_CONFIG_HOME"] = "/settings";
    io.disk.folder_faults["/settings/tavrel/"] = file_error::read_only;
    run_program(io);
    // Split at a word boundary to fit the panel's 78 characters.
    const std::vector<std::string> expected{
        "Could not save the configuration in /settings/tavrel/tavrel.cfg: the file",
        "system is read-only."};
    // The first row has 73 characters; " system" would bring it to 80, past the limit of 78.
    EXPECT_EQ(io.report_lines, expected);
}

// Asking for a folder that already exists is a success, so a save need not look first. An ordinary
// file in the middle of the path gives not_ordinary, and folder_writable is false both for a file
// and for a missing path.
TEST(SetupLocation, HostFoldersAreMadeWithTheFoldersAboveThem) {
    const scratch_folder folder;
    host_file_system disk;
    const std::string deep = folder / "a/b/c";
    EXPECT_EQ(disk.make_folders(deep), file_error::none);
    EXPECT_TRUE(std::filesystem::is_directory(deep));
    EXPECT_EQ(disk.make_folders(deep), file_error::none);
    EXPECT_TRUE(disk.folder_writable(deep));
    folder.write("plain", "x");
    EXPECT_EQ(disk.make_folders(folder / "plain/below"), file_error::not_ordinary);
    EXPECT_FALSE(disk.folder_writable(folder / "plain"));
    EXPECT_FALSE(disk.folder_writable(folder / "missing"));
}

// The installed case for real: a copy of the program in a folder its user cannot write.
TEST(SetupLocation, ProgramInAFolderItsUserCannotWriteUsesTheConfigurationFolder) {
    // Root is needed to start the program as another user. Root itself is not held back by the
    // permission bits, so running the program as root would not show the installed case.
    if (::geteuid() != 0) {
        GTEST_SKIP() << "running as another user needs root; this test runs as user "
                     << ::geteuid();
    }
    const scratch_folder installed;
    const std::string program = installed / "tavrel";
    std::filesystem::copy_file(TAVREL_PROGRAM, program);
    // The folder belongs to the user running the test, root, so 0755 lets others enter and read it
    // but not write. The modes are set outright here and below so that they do not hang on the
    // umask.
    std::filesystem::permissions(installed.path(), std::filesystem::perms(0755));
    std::filesystem::permissions(program, std::filesystem::perms(0755));
    installed.write("corner.dot", ".\r\n");
    std::filesystem::permissions(installed.path() / "corner.dot", std::filesystem::perms(0644));
    const scratch_folder settings;
    std::filesystem::create_directory(settings.path() / "tavrel");
    // At 2 by 3 dots a cell, 4 dots by 6 lines make a page of 2 cells by 2 lines, a size unlike
    // the defaults, so the output tells which setup was read.
    settings.write("tavrel/tavrel.cfg", "Dots=4\r\nLines=6\r\n");
    std::filesystem::permissions(settings.path(), std::filesystem::perms(0777));

    program_file_run run;
    run.program = program;
    run.arguments = {"show", "corner.dot"};
    // "corner.dot" is a relative name and is found because the program runs in this folder.
    run.folder = installed.path();
    run.environment = {{"XDG_CONFIG_HOME", settings.path().string()}};
    run.as_nobody = true;
    // The page of the configuration folder's setup: 2 cells by 2 lines.
    const program_file_result from_settings = run_program_file(run);
    EXPECT_EQ(from_settings.status, 0) << from_settings.err;
    // The single dot in the corner is dot 1 of the first cell, U+2801. The blank second cell is
    // not printed, and the blank second line leaves just its newline.
    EXPECT_EQ(from_settings.out, "\u2801\n\n");
    // A setup file beside the program still wins.
    installed.write("tavrel.cfg", "Dots=2\r\nLines=3\r\n");
    std::filesystem::permissions(installed.path() / "tavrel.cfg", std::filesystem::perms(0644));
    // Now 2 by 3 dots make one cell on one line, so the second newline is gone. The folder still
    // cannot be written; the file's presence alone decides.
    EXPECT_EQ(run_program_file(run).out, "\u2801\n");
}

}  // namespace
}  // namespace tg
