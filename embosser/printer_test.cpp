// The setup file: its name, loading rules and the exact lines written.
#include "embosser/printer.h"

#include <gtest/gtest.h>

#include "platform/memory_file_system.h"

namespace tg {
namespace {

// The program has no extension, so its setup file is this path with ".cfg" appended. The two
// constants must agree: the tests put bytes under the second name, while load_setup works that
// name out from the first.
constexpr const char* program_file = "/opt/tavrel/tavrel";
constexpr const char* setup_file = "/opt/tavrel/tavrel.cfg";

// Runs the real loader over the given bytes. The disk lives only for the call, so each use starts
// from the defaults with no other file around.
std::unique_ptr<printer> loaded(const std::string& file_bytes) {
    memory_file_system disk;
    disk.contents[setup_file] = file_bytes;
    return load_setup(disk, program_file);
}

// The third case has its only "." in a folder name, which must not be cut, and the last has no
// name at all.
TEST(SetupFileName, ExtensionOfTheFileNameIsReplacedAndCaseKept) {
    struct name_case {
        const char* program;
        const char* setup;
    };
    const name_case cases[] = {
        {"/opt/tavrel/tavrel", "/opt/tavrel/tavrel.cfg"},
        {"/opt/Tavrel/TAVREL.EXE", "/opt/Tavrel/TAVREL.cfg"},
        {"/opt/v1.2/tavrel", "/opt/v1.2/tavrel.cfg"},
        {"tavrel.bin", "tavrel.cfg"},
        {"", ".cfg"},
    };
    for (const name_case& c : cases) {
        SCOPED_TRACE(c.program);
        EXPECT_EQ(setup_file_name_for(c.program), c.setup);
    }
}

// Even without a file the setup knows its file name, which a later save needs.
TEST(LoadSetup, MissingFileKeepsTheDefaults) {
    memory_file_system disk;
    const auto setup = load_setup(disk, program_file);
    EXPECT_EQ(setup->setup_file_name, setup_file);
    EXPECT_EQ(setup->printer_name, "BookMaker");
    EXPECT_EQ(setup->graphics_code, "^[1");
    EXPECT_EQ(setup->text_code, "^[]");
    EXPECT_EQ(setup->double_side_code, "^[i@");
    EXPECT_EQ(setup->single_side_code, "^[ia");
    EXPECT_EQ(setup->form_feed_code, "^L");
    EXPECT_EQ(setup->page.width, 126);
    EXPECT_EQ(setup->page.height, 126);
}

// The CR before each line feed must be gone from the values, or the name would not equal "romeo".
// "LINES=90" gives way to the later 60, the unreadable "abc" becomes 0, and "Formfeed=" matches no
// key, so that code stays "^L".
TEST(LoadSetup, KeysAnywhereInAnyCaseValuesLowerCasedLastOneWins) {
    const auto setup = loaded(
        "LINES=90\r\ndots=abc\r\nxprinter=Romeo\r\nGraphics=^[I\r\nnothing here\r\n"
        "text=\r\nLines=60\r\nFormfeed=^M\r\nDoubleside=^[iA");
    EXPECT_EQ(setup->page.height, 60);
    EXPECT_EQ(setup->page.width, 0);
    EXPECT_EQ(setup->printer_name, "romeo");
    EXPECT_EQ(setup->graphics_code, "^[i");
    EXPECT_EQ(setup->text_code, "");             // empty, not none
    EXPECT_EQ(setup->double_side_code, "^[ia");  // the last line needs no line end
    EXPECT_EQ(setup->single_side_code, "^[ia");
    EXPECT_EQ(setup->form_feed_code, "^L");
}

// The second value wraps round in 16 bits: 65536 - 6 = 65530.
TEST(LoadSetup, ValueIsTheTextAfterTheFirstEqualsSign) {
    const auto setup = loaded("text=a=b\ndots=-6\n");
    EXPECT_EQ(setup->text_code, "a=b");
    EXPECT_EQ(setup->page.width, 65530);
}

// "printer=" has 8 characters, and 71 more fill the limit of 79 exactly, so the cut falls just
// before "lines=".
TEST(LoadSetup, LongLinesAreTakenInPiecesOfSeventyNine) {
    // The second piece starts with "lines=", so it counts as a line of its own.
    const auto setup = loaded("printer=" + std::string(71, 'n') + "lines=42\n");
    EXPECT_EQ(setup->printer_name, std::string(71, 'n'));
    EXPECT_EQ(setup->page.height, 42);
}

// The name beside it is still lowered, which shows that only the table's value is taken from the
// line as written. The last check has two such lines, and the later one wins.
TEST(LoadSetup, BrailleTableKeepsTheCaseOfItsFileName) {
    EXPECT_EQ(loaded("")->braille_table, "en-ueb-g1.ctb");
    const auto setup = loaded("BRAILLE=en-GB-g2.ctb\r\nPrinter=Index\r\n");
    EXPECT_EQ(setup->braille_table, "en-GB-g2.ctb");
    EXPECT_EQ(setup->printer_name, "index");
    EXPECT_EQ(loaded("braille=de-g1.ctb\nBraille=en-us-g2.ctb")->braille_table, "en-us-g2.ctb");
}

// The whole file is compared, so the place of the Braille line ahead of the page size is checked
// as well as its text.
TEST(SaveSetup, BrailleLineOnlyForAnotherTable) {
    printer setup;
    setup.setup_file_name = setup_file;
    setup.braille_table = "en-GB-g2.ctb";
    memory_file_system disk;
    ASSERT_TRUE(write_setup_file(disk, setup).saved());
    EXPECT_EQ(disk.contents[setup_file],
              "Printer=BookMaker\r\nGraphics=^[1\r\nText=^[]\r\nDoubleside=^[i@\r\n"
              "Singleside=^[ia\r\nBraille=en-GB-g2.ctb\r\nDots=126\r\nLines=126\r\n");
    EXPECT_EQ(load_setup(disk, program_file)->braille_table, "en-GB-g2.ctb");

    // A key inside the name counts when the line is read again; the page size comes after it,
    // so the page size still reads back (found by fuzzing the setup loader).
    setup.braille_table = "x dots=5 lines=7";
    ASSERT_TRUE(write_setup_file(disk, setup).saved());
    // Loading the Braille line also sets both page sides from its text; the Dots and Lines lines
    // that follow put 126 back.
    const auto again = load_setup(disk, program_file);
    EXPECT_EQ(again->braille_table, "x dots=5 lines=7");
    EXPECT_EQ(again->page.width, 126);
    EXPECT_EQ(again->page.height, 126);
}

// Checks both ways: an empty value loads as the default, and the default is not written. Joined
// languages pass through unchanged.
TEST(SaveSetup, LanguageLineOnlyForOtherLanguages) {
    EXPECT_EQ(loaded("")->text_language, "eng");
    EXPECT_EQ(loaded("LANGUAGE=eng+fra\n")->text_language, "eng+fra");
    EXPECT_EQ(loaded("Language=\n")->text_language, "eng");
    printer setup;
    setup.setup_file_name = setup_file;
    setup.text_language = "deu";
    memory_file_system disk;
    ASSERT_TRUE(write_setup_file(disk, setup).saved());
    EXPECT_EQ(disk.contents[setup_file],
              "Printer=BookMaker\r\nGraphics=^[1\r\nText=^[]\r\nDoubleside=^[i@\r\n"
              "Singleside=^[ia\r\nLanguage=deu\r\nDots=126\r\nLines=126\r\n");
    EXPECT_EQ(load_setup(disk, program_file)->text_language, "deu");
    setup.text_language = "eng";
    EXPECT_EQ(setup_file_text(setup).find("Language"), std::string::npos);
}

// Most of the refused texts are loaded over the defaults and so show 250. The last case tells
// apart leaving the pitch alone from going back to the default: the bad line keeps the 3.5 read
// before it.
TEST(LoadSetup, PitchInMillimetresOrTextAndAnUnreadableOneIsLeftOut) {
    struct pitch_case {
        const char* file;
        uint16_t pitch;
    };
    const pitch_case cases[] = {
        {"", 250},
        {"Pitch=2.54\n", 254},
        {"PITCH=3\n", 300},
        {"pitch=1.0\n", 100},
        {"Pitch=10.0\n", 1000},
        {"Pitch=TEXT\n", 0},
        {"Pitch=0.99\n", 250},
        {"Pitch=10.01\n", 250},
        {"Pitch=2.555\n", 250},
        {"Pitch=2,5\n", 250},
        {"Pitch=.5\n", 250},
        {"Pitch=3.\n", 250},
        {"Pitch=-2\n", 250},
        {"Pitch=\n", 250},
        {"Pitch=3.5\nPitch=abc\n", 350},
    };
    for (const pitch_case& c : cases) {
        // Names the text being tried when a check in the loop fails.
        SCOPED_TRACE(c.file);
        EXPECT_EQ(loaded(c.file)->dot_pitch, c.pitch);
    }
}

// 300 must keep one decimal, 205 must keep the zero in the middle, and 0 must come out as the
// word. An empty line stands for the default, which is left out.
TEST(SaveSetup, PitchLineOnlyWhenNotTheDefault) {
    struct pitch_case {
        uint16_t pitch;
        const char* line;
    };
    const pitch_case cases[] = {
        {254, "Pitch=2.54\n"}, {300, "Pitch=3.0\n"}, {1000, "Pitch=10.0\n"},
        {205, "Pitch=2.05\n"}, {0, "Pitch=text\n"},  {250, ""},
    };
    for (const pitch_case& c : cases) {
        SCOPED_TRACE(c.line);
        printer setup;
        setup.dot_pitch = c.pitch;
        // The expected text puts the Pitch line between the codes and the page size, so its
        // position is checked too.
        EXPECT_EQ(setup_file_text(setup),
                  std::string("Printer=BookMaker\nGraphics=^[1\nText=^[]\nDoubleside=^[i@\n"
                              "Singleside=^[ia\n") +
                      c.line + "Dots=126\nLines=126\n");
    }
}

TEST(SaveSetup, DefaultRecordGivesTheExactLines) {
    printer setup;
    EXPECT_EQ(setup_file_text(setup),
              "Printer=BookMaker\nGraphics=^[1\nText=^[]\nDoubleside=^[i@\nSingleside=^[ia\n"
              "Dots=126\nLines=126\n");
    // Absent values must drop their whole line, key included. The width of 65530 shows the signed
    // form, -6.
    setup.printer_name.reset();
    setup.double_side_code.reset();
    setup.single_side_code.reset();
    setup.page.width = 65530;
    EXPECT_EQ(setup_file_text(setup), "Graphics=^[1\nText=^[]\nDots=-6\nLines=126\n");
}

// The name comes back in lower case because loading lowers it, so a saved setup is not equal to
// the one read back in every letter.
TEST(SaveSetup, WrittenInTextModeAndReadBack) {
    memory_file_system disk;
    printer setup;
    setup.setup_file_name = setup_file;
    ASSERT_TRUE(write_setup_file(disk, setup).saved());
    EXPECT_EQ(disk.contents[setup_file],
              "Printer=BookMaker\r\nGraphics=^[1\r\nText=^[]\r\nDoubleside=^[i@\r\n"
              "Singleside=^[ia\r\nDots=126\r\nLines=126\r\n");
    // Exactly one file remains, so the save leaves no helper file behind.
    EXPECT_EQ(disk.contents.size(), 1u);
    const auto again = load_setup(disk, program_file);
    EXPECT_EQ(again->printer_name, "bookmaker");
    EXPECT_EQ(again->graphics_code, "^[1");
    EXPECT_EQ(again->page.width, 126);
}

// The limit of 10 is less than the setup text needs, so the write fails. The old bytes must
// survive, and no partly written file may stay on the disk.
TEST(SaveSetup, FailedWriteLeavesTheOldFileWhole) {
    memory_file_system disk;
    disk.contents[setup_file] = "Dots=60\r\n";
    disk.write_limit = 10;
    printer setup;
    setup.setup_file_name = setup_file;
    EXPECT_FALSE(write_setup_file(disk, setup).saved());
    EXPECT_EQ(disk.contents[setup_file], "Dots=60\r\n");
    EXPECT_EQ(disk.contents.size(), 1u);
}

}  // namespace
}  // namespace tg
