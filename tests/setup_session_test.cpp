// Sessions around the setup file: loading at start, saving from the Options menu.
#include <gtest/gtest.h>

#include "app/program.h"
#include "tests/test_platform.h"

namespace tg {
namespace {

// Runs whole sessions with a setup file placed on the memory disk under this path, and checks what
// the program reports and writes back. The keys 5 and 6 give the setup report, 6 and 7 save the
// setup, and ESCAPE with y ends the session. With the defaults the report has nine lines: the file
// name at index 0, the printer at 1, the page size at 2 and the printer page at 3. Lines about a
// braille table, a language, a pitch or a limited page come after the ninth.
constexpr const char* setup_file = "/opt/tavrel/tavrel.cfg";

TEST(SetupSession, SavedDefaultsComeBackLowerCased) {
    test_platform first{"67\x1by"};
    run_program(first);
    EXPECT_EQ(first.report_lines, std::vector<std::string>{"Configuration saved."});
    // With no setup file on the disk, the save writes the built-in defaults, one setting per line
    // ended by CR and LF. Table, language and pitch are left out while they have their default
    // values.
    EXPECT_EQ(first.disk.contents[setup_file],
              "Printer=BookMaker\r\nGraphics=^[1\r\nText=^[]\r\nDoubleside=^[i@\r\n"
              "Singleside=^[ia\r\nDots=126\r\nLines=126\r\n");
    // After saving, the level-1 menu is shown.
    EXPECT_EQ(first.screen_at_key(2).text(6, 2, 42), "* Menu Level 1. Select from the following:");

    test_platform second{"56\x1by"};
    // The second session starts from the very bytes the first one wrote. BookMaker in the file is
    // reported as bookmaker, so the lower case comes from loading, not from saving.
    second.disk.contents[setup_file] = first.disk.contents[setup_file];
    run_program(second);
    EXPECT_EQ(second.report_lines[1],
              "The program is configured for a bookmaker braille embosser.");
    EXPECT_EQ(second.report_lines[2], "Page size is 126 lines of 126 dots each.");
}

TEST(SetupSession, LoadedPageSizeReachesTheReport) {
    test_platform io{"56\x1by"};
    // LINES in capitals is accepted like Dots, and an empty printer name replaces the default one,
    // which leaves two blanks in the sentence.
    io.disk.contents[setup_file] = "Dots=90\r\nLINES=60\r\nprinter=\r\n";
    run_program(io);
    EXPECT_EQ(io.report_lines[1], "The program is configured for a  braille embosser.");
    EXPECT_EQ(io.report_lines[2], "Page size is 60 lines of 90 dots each.");
    // A braille cell is 2 dots wide and 3 high: 60 / 3 gives 20 lines, 90 / 2 gives 45 characters.
    EXPECT_EQ(io.report_lines[3], "The printer page is 20 lines of 45 characters each.");
    EXPECT_EQ(io.report_lines.size(), 9u);
}

TEST(SetupSession, ASetupFileOfMoreThan64KilobytesIsPassedOverAndSaid) {
    struct test_case {
        std::size_t padding;
        const char* page_line;
    };
    // "Dots=90\n" then blanks: 8 bytes and the padding.
    const test_case cases[] = {
        {65536 - 8, "Page size is 126 lines of 90 dots each."},
        {65536 - 7, "Page size is 126 lines of 126 dots each."},
    };
    // The first case makes a file of exactly 65536 bytes, which is read; Lines is not in it and
    // stays 126. With one byte more the whole file is ignored, so Dots falls back to 126 as well.
    for (const test_case& c : cases) {
        SCOPED_TRACE(c.padding);
        test_platform io{"56\x1by"};
        io.disk.contents[setup_file] = "Dots=90\n" + std::string(c.padding, ' ');
        run_program(io);
        const bool too_large = c.padding == 65536 - 7;
        ASSERT_GE(io.report_lines.size(), 4u);
        EXPECT_EQ(io.report_lines[1] == "The setup file is too large: the defaults are used.",
                  too_large);
        // The warning takes index 1 and pushes the page size from index 2 to 3.
        EXPECT_EQ(io.report_lines[too_large ? 3 : 2], c.page_line);
    }
}

TEST(SetupSession, PageOutsideTheImageRangeIsLimitedAndSaid) {
    struct page_case {
        const char* setup;
        const char* page_line;
        const char* sides;
    };
    // The page line repeats the numbers of the file, while the sides of new images are limited to
    // 1 to 180: 200 and 181 become 180, and 0 becomes 1. Text that is no number, like abc, counts
    // as 0.
    const page_case cases[] = {
        {"Dots=200\r\nLines=abc\r\n", "Page size is 0 lines of 200 dots each.",
         "new images are 180 dots wide by 1 dot high."},
        {"Dots=1\r\nLines=181\r\n", "Page size is 181 lines of 1 dots each.",
         "new images are 1 dot wide by 180 dots high."},
        {"Dots=0\r\nLines=0\r\n", "Page size is 0 lines of 0 dots each.",
         "new images are 1 dot wide by 1 dot high."},
    };
    for (const page_case& c : cases) {
        SCOPED_TRACE(c.setup);
        test_platform io{"56\x1by"};
        io.disk.contents[setup_file] = c.setup;
        run_program(io);
        // Nine usual lines and two about the limit. The count is asserted first because indexes 9
        // and 10 are read below.
        ASSERT_EQ(io.report_lines.size(), 11u);
        EXPECT_EQ(io.report_lines[2], c.page_line);
        EXPECT_EQ(io.report_lines[9], "Images can hold 1 to 180 dots each way:");
        EXPECT_EQ(io.report_lines[10], c.sides);
    }
}

TEST(SetupSession, AnotherBrailleTableIsTheLastLineOfTheReport) {
    test_platform io{"56\x1by"};
    io.disk.contents[setup_file] = "Braille=en-GB-g2.ctb\r\n";
    run_program(io);
    ASSERT_EQ(io.report_lines.size(), 10u);
    EXPECT_EQ(io.report_lines[8], "To enter single side mode: ^[ia");
    EXPECT_EQ(io.report_lines[9], "Braille labels use the table en-GB-g2.ctb.");

    // The default table adds no line.
    test_platform plain{"56\x1by"};
    plain.disk.contents[setup_file] = "Braille=en-ueb-g1.ctb\r\n";
    run_program(plain);
    EXPECT_EQ(plain.report_lines.size(), 9u);
}

TEST(SetupSession, OtherLanguagesOfPrintAreNamedLast) {
    test_platform io{"56\x1by"};
    io.disk.contents[setup_file] = "Language=deu+fra\r\nBraille=en-GB-g2.ctb\r\n";
    run_program(io);
    ASSERT_EQ(io.report_lines.size(), 11u);
    // The table comes before the language, although the file names them the other way round.
    EXPECT_EQ(io.report_lines[9], "Braille labels use the table en-GB-g2.ctb.");
    EXPECT_EQ(io.report_lines[10], "The print in pictures is read in the language deu+fra.");

    // English, named or left empty, adds no line.
    for (const char* line : {"Language=eng\r\n", "Language=\r\n"}) {
        SCOPED_TRACE(line);
        test_platform plain{"56\x1by"};
        plain.disk.contents[setup_file] = line;
        run_program(plain);
        EXPECT_EQ(plain.report_lines.size(), 9u);
    }
}

TEST(SetupSession, APitchOtherThanTheDefaultIsNamedInTheReportAndSaved) {
    struct pitch_case {
        const char* file;
        std::vector<std::string> after_codes;
        const char* saved_line;
    };
    // A pitch of 2.5 is the default, so it gives no report line and is not saved. 2.54 keeps both
    // decimals and is not taken for the default, and the word text stands for the spacing of
    // braille text.
    const pitch_case cases[] = {
        {"Pitch=2.5\r\n", {}, ""},
        {"Pitch=3.2\r\n", {"Dots in graphics mode are 3.2 mm apart."}, "Pitch=3.2\r\n"},
        {"Pitch=text\r\n",
         {"Dots in graphics mode keep the braille text spacing."},
         "Pitch=text\r\n"},
        {"Braille=en-GB-g2.ctb\r\nPitch=2.54\r\n",
         {"Braille labels use the table en-GB-g2.ctb.", "Dots in graphics mode are 2.54 mm apart."},
         "Braille=en-GB-g2.ctb\r\nPitch=2.54\r\n"},
    };
    for (const pitch_case& c : cases) {
        SCOPED_TRACE(c.file);
        // The report, then the setup saved as it was read.
        test_platform io{"5667\x1by"};
        io.disk.contents[setup_file] = c.file;
        run_program(io);
        // Leaves out the nine usual lines at the front and the message of the save at the end, so
        // the optional lines remain. The report must have at least ten lines for this range to be
        // valid.
        const std::vector<std::string> after_codes(io.report_lines.begin() + 9,
                                                   io.report_lines.end() - 1);
        EXPECT_EQ(after_codes, c.after_codes);
        // Optional settings are written between Singleside and Dots, the table ahead of the pitch.
        EXPECT_EQ(io.disk.contents[setup_file],
                  std::string("Printer=BookMaker\r\nGraphics=^[1\r\nText=^[]\r\n"
                              "Doubleside=^[i@\r\nSingleside=^[ia\r\n") +
                      c.saved_line + "Dots=126\r\nLines=126\r\n");
    }
}

TEST(SetupSession, FailedSaveIsReportedAndTheOldFileStays) {
    test_platform io{"67\x1by"};
    io.disk.contents[setup_file] = "Dots=60\r\n";
    // The limit of 5 is far below the length of the setup text, so the save breaks off. The old
    // contents must still be there afterwards, which writing straight over the file would not
    // give.
    io.disk.write_limit = 5;
    run_program(io);
    EXPECT_EQ(io.report_lines, std::vector<std::string>{
                                   "Could not save the configuration in /opt/tavrel/tavrel.cfg: "
                                   "the disk is full."});
    EXPECT_EQ(io.disk.contents[setup_file], "Dots=60\r\n");
}

}  // namespace
}  // namespace tg
