// The README's own commands, run as a user would run them: the batch loop over a folder of
// pictures, and the package installer's lists for the program alone and for everything.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/picture_encoders.h"
#include "tests/program_file.h"

namespace tg {
namespace {

// Runs a command block cut from the README in bash, through run_program_file, and compares the
// exit status, the two outputs and the files made. The package installer is run with its --list
// option and its output is searched name by name. Both start from this reader, or from the same
// source folder, so the tests follow the real files of the source tree. A file that cannot be
// opened comes back as an empty string.
std::string source_file(const std::string& name) {
    std::ifstream in(std::string(TAVREL_SOURCE_DIR) + "/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The indented block of the README that starts with this line, without its indent.
std::string readme_block(const std::string& first_line) {
    // Copying starts at a line that is exactly the indent and the given text, and stops at the
    // next line that lacks the four blanks, an empty line included. The line "    failed=()" is
    // stored as "failed=()" and a line break. When the first line is not found, the result is
    // empty.
    std::istringstream readme(source_file("README.md"));
    std::string block;
    bool inside = false;
    for (std::string line; std::getline(readme, line);) {
        if (line == "    " + first_line) inside = true;
        if (!inside) continue;
        if (!line.starts_with("    ")) break;
        block += line.substr(4) + "\n";
    }
    return block;
}

TEST(ReadmeCommands, TheBatchLoopGoesOnPastAFileThatCannotBeReadAndNamesItAtTheEnd) {
    const std::string loop = readme_block("failed=()");
    // Without this stop a block that was renamed in the README would come back empty, and bash
    // would run an empty script with status 0.
    ASSERT_NE(loop.find("for f in figures/*.png"), std::string::npos) << loop;
    const scratch_folder folder;
    std::filesystem::create_directory(folder.path() / "figures");
    const std::string picture = png_bytes(drawn_shape(30, 20), png_kind::gray8);
    folder.write("figures/a.png", picture);
    // The unreadable file sorts between the two good ones, so c.brf can appear only if the loop
    // went on after the failure.
    folder.write("figures/b.png", "not a picture");
    folder.write("figures/c.png", picture);
    program_file_run shell;
    shell.program = "/bin/bash";
    shell.arguments = {"-c", loop};
    shell.folder = folder.path();
    const std::string program_folder = std::filesystem::path(TAVREL_PROGRAM).parent_path();
    // The folder of the built program comes first in PATH, so a bare command name in the loop
    // finds it ahead of an installed one. The empty value unsets TAVREL_PRINTER, whatever the
    // tester's own environment holds.
    shell.environment = {{"PATH", program_folder + ":/usr/bin:/bin"}, {"TAVREL_PRINTER", ""}};
    const program_file_result result = run_program_file(shell);
    // The loop ends with status 0 although one conversion failed. The failure shows in the
    // outputs: the summary on standard output, the reason on standard error.
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "Not converted: figures/b.png\n");
    EXPECT_NE(result.err.find("tavrel: Cannot read the picture in figures/b.png"),
              std::string::npos)
        << result.err;
    EXPECT_TRUE(folder.has("figures/a.brf"));
    EXPECT_FALSE(folder.has("figures/b.brf"));
    EXPECT_TRUE(folder.has("figures/c.brf"));
}

TEST(ReadmeCommands, TheProgramAloneNeedsNoneOfTheChecksPackages) {
    const auto listed = [](const std::vector<std::string>& options) {
        program_file_run run;
        run.program = "/bin/bash";
        run.arguments = {std::string(TAVREL_SOURCE_DIR) + "/tools/install-packages"};
        run.arguments.insert(run.arguments.end(), options.begin(), options.end());
        run.folder = TAVREL_SOURCE_DIR;
        const program_file_result result = run_program_file(run);
        EXPECT_EQ(result.status, 0) << result.err;
        return "\n" + result.out;
    };
    const std::string program = listed({"--program", "--list"});
    const std::string everything = listed({"--list"});
    for (const char* needed :
         {"cmake", "g++", "pkg-config", "libncurses-dev", "libcli11-dev", "liblouis-dev",
          "libtiff-dev", "poppler-utils", "libtesseract-dev"}) {
        SCOPED_TRACE(needed);
        EXPECT_NE(program.find(std::string("\n") + needed + "\n"), std::string::npos);
        EXPECT_NE(everything.find(std::string("\n") + needed + "\n"), std::string::npos);
    }
    for (const char* checks : {"libgtest-dev", "tmux", "clang-format", "valgrind", "clang",
                               "libbenchmark-dev", "libxml2-utils", "imagemagick", "man-db"}) {
        SCOPED_TRACE(checks);
        // The pair of checks belongs together: finding the name in the full list shows that it is
        // spelt as the installer spells it, so its absence from the short list means something.
        EXPECT_EQ(program.find(std::string("\n") + checks + "\n"), std::string::npos);
        EXPECT_NE(everything.find(std::string("\n") + checks + "\n"), std::string::npos);
    }
    // The build-and-start command asks for the program alone; the test command for everything.
    EXPECT_NE(source_file("README.md")
                  .find("    bash tools/install-packages --program && cmake -S . -B build "
                        "-DCMAKE_BUILD_TYPE=Release -DTAVREL_TESTS=OFF && cmake --build build "
                        "-j\"$(nproc)\" && build/tavrel\n"),
              std::string::npos);
}

}  // namespace
}  // namespace tg
