// The program opens its text module only to read print: an installed tree finds it relative to
// the program, and a copy of the program without it, or with a broken one, still draws and
// says in one line why the words were not read.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/picture_encoders.h"
#include "tests/program_file.h"

namespace tg {
namespace {

// What the program says of the square's drawing.
const std::string drawn_line =
    "tavrel: square.png: Drawn from 5 colours (2 background, 3 textured): 1237 dots raised.\n";

// The program's first line on the standard error, and whether the drawing's line follows it.
std::string first_line_before_drawing(const std::string& err) {
    const std::size_t end = err.find('\n') + 1;
    EXPECT_EQ(err.substr(end), drawn_line);
    return err.substr(0, end);
}

struct text_module_install : ::testing::Test {
    text_module_install() {
        folder.write("square.png", png_bytes(drawn_shape(60, 40), png_kind::gray8));
    }
    // convert square.png square.brf --tactile --text braille with the given program file.
    program_file_result convert(const std::string& program) {
        program_file_run command;
        command.program = program;
        command.arguments = {"convert",   "square.png", "square.brf",
                             "--tactile", "--text",     "braille"};
        command.folder = folder.path();
        command.environment = {{"TAVREL_PRINTER", ""}};
        return run_program_file(command);
    }
    scratch_folder folder;
};

using TextModuleInstall = text_module_install;

TEST_F(TextModuleInstall, TheInstalledProgramFindsItsModuleWhereverTheTreeIs) {
    const std::string build = std::filesystem::path(TAVREL_PROGRAM).parent_path().string();
    program_file_run install;
    install.program = "/bin/sh";
    install.arguments = {"-c",
                         "cmake --install '" + build + "' --prefix '" + (folder / "tree") + "'"};
    install.folder = folder.path();
    ASSERT_EQ(run_program_file(install).status, 0);
    // The tree moved after installing: the module is found from the program's own folder.
    std::filesystem::rename(folder / "tree", folder / "moved");
    const program_file_result drawn = convert(folder / "moved/bin/tavrel");
    EXPECT_EQ(drawn.status, 0);
    // The drawing's one line and no word of the reader's.
    EXPECT_EQ(drawn.err, drawn_line);
    EXPECT_TRUE(folder.has("square.brf"));
}

TEST_F(TextModuleInstall, WithoutItsModuleTheDrawingIsMadeAndTheReasonSaid) {
    std::filesystem::create_directories(folder.path() / "bin");
    const std::string program = folder / "bin/tavrel";
    std::filesystem::copy_file(TAVREL_PROGRAM, program);
    const program_file_result missing = convert(program);
    EXPECT_EQ(missing.status, 0);
    const std::string said =
        "tavrel: square.png: The words cannot be read: no text reader (tavrel_text.so) in " +
        (folder / "bin/lib/tavrel/") + ", " + (folder / "bin/");
    const std::string line = first_line_before_drawing(missing.err);
    EXPECT_EQ(line.substr(0, said.size()), said);
    EXPECT_TRUE(line.ends_with("/tavrel/.\n")) << line;
    EXPECT_TRUE(folder.has("square.brf"));

    std::filesystem::create_directories(folder.path() / "bin/lib/tavrel");
    folder.write("bin/lib/tavrel/tavrel_text.so", "not a library");
    std::filesystem::remove(folder / "square.brf");
    const program_file_result broken = convert(program);
    EXPECT_EQ(broken.status, 0);
    EXPECT_EQ(first_line_before_drawing(broken.err),
              "tavrel: square.png: The words cannot be read: the text reader cannot be loaded (" +
                  (folder / "bin/lib/tavrel/tavrel_text.so") + ": file too short).\n");
    EXPECT_TRUE(folder.has("square.brf"));
}

}  // namespace
}  // namespace tg
