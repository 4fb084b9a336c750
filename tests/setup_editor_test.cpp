// The Options menu's editing items as whole dialogues: what the Report Panel shows, which prompts
// come, and the setup file saved afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/program.h"
#include "tests/test_platform.h"

namespace tg {
namespace {

// Unless a test stores text under this path before run_program, the session starts from the
// program's defaults: BookMaker and a page of 126 by 126 dots.
const char* const setup_file = "/opt/tavrel/tavrel.cfg";

// The keys given, then "7" to save (which leaves Options), and the end of the program.
std::string then_save(const std::string& keys) {
    // The "7" is a menu choice only once the dialogue has gone back to Options, so the keys given
    // must end with one that leaves the item, such as K, Q or ESCAPE. The hex escape stops at "y"
    // because that is no hex digit; a digit or a letter from a to f there would be taken into it.
    return keys + "7\x1by";
}

using lines = std::vector<std::string>;

// Keys count from 0, and screen_at_key(n) is the screen as it stood when key n was read. Keys 0
// and 1 are "6" and "1", so screen 2 holds the question that "c" answers and screen 3 the prompt
// at which "Index" is typed. A braille cell is 2 dots wide and 3 high, so the 108 by 108 dots that
// come with this name give 108 / 2 = 54 characters and 108 / 3 = 36 lines.
TEST(EditName, IndexFillsItsRowAndIsSavedAsTyped) {
    // Name it, keep it, save (which leaves Options), then the setup report of Statistics.
    test_platform io{"61cIndex\rk756\x1by"};
    run_program(io);
    EXPECT_EQ(io.screen_at_key(2).text(25, 2, 32), "Change or Keep the name? (C/K): ");
    EXPECT_EQ(io.screen_at_key(3).text(25, 2, 14), "Printer name: ");
    // Index has no codes for double and single side, so the file has no lines for them, and the
    // report below says (none) for the same two.
    EXPECT_EQ(io.disk.contents[setup_file],
              "Printer=Index\r\nGraphics=^[^a\r\nText=^[^b\r\nDots=108\r\nLines=108\r\n");
    EXPECT_EQ(io.report_from("Name of printer: BookMaker"),
              (lines{"Name of printer: BookMaker", "Name of printer: Index", "Configuration saved.",
                     "The Tavrel Setup file name is: /opt/tavrel/tavrel.cfg",
                     "The program is configured for a Index braille embosser.",
                     "Page size is 108 lines of 108 dots each.",
                     "The printer page is 36 lines of 54 characters each.",
                     "The following control sequences are defined for this printer:",
                     "To enter graphics mode: ^[^a", "To enter text mode: ^[^b",
                     "To enter double side mode: (none)", "To enter single side mode: (none)"}));
}

// The first two cases pass through Index so that the result can be told from the defaults:
// BookMaker has to bring back 126 dots, while an unknown name has to leave 108. Names are matched
// whole and without regard to case, but saved as typed, as "bOOKMAKER" shows. In "Cromeo 2" the C
// is the answer to the question and "romeo 2" the name. The last two cases leave by ESCAPE and Q,
// and the new name is saved all the same.
TEST(EditName, KnownNamesReplaceTheRowAndOtherNamesKeepIt) {
    struct name_case {
        const char* what;
        std::string keys;
        std::string saved;
    };
    const std::vector<name_case> cases = {
        {"BookMaker after Index restores its row", "cIndex\rcbOOKMAKER\rk",
         "Printer=bOOKMAKER\r\nGraphics=^[1\r\nText=^[]\r\nDoubleside=^[i@\r\n"
         "Singleside=^[ia\r\nDots=126\r\nLines=126\r\n"},
        {"an unknown name keeps Index's row", "cIndex\rcBrailler 9\rK",
         "Printer=Brailler 9\r\nGraphics=^[^a\r\nText=^[^b\r\nDots=108\r\nLines=108\r\n"},
        {"a known name inside a longer one is not known", "Cromeo 2\r\x1b",
         "Printer=romeo 2\r\nGraphics=^[1\r\nText=^[]\r\nDoubleside=^[i@\r\n"
         "Singleside=^[ia\r\nDots=126\r\nLines=126\r\n"},
        {"an empty name is none", "c\rq",
         "Graphics=^[1\r\nText=^[]\r\nDoubleside=^[i@\r\nSingleside=^[ia\r\nDots=126\r\n"
         "Lines=126\r\n"},
    };
    for (const name_case& c : cases) {
        SCOPED_TRACE(c.what);
        test_platform io{then_save("61" + c.keys)};
        run_program(io);
        EXPECT_EQ(io.disk.contents[setup_file], c.saved);
    }
}

TEST(EditName, EmptyNameIsShownAsNoNameAndGeneric) {
    // The script is joined from two strings because "\x1b" followed directly by "56" would be read
    // as one longer hex escape. The ESCAPE leaves Options without a save, so the report shows the
    // name held by the running program.
    test_platform io{std::string("61c\rk\x1b") + "56\x1by"};
    run_program(io);
    EXPECT_EQ(io.report_lines[1], "The printer has no name.");
    EXPECT_EQ(io.report_from("The Tavrel Setup file name is: /opt/tavrel/tavrel.cfg")[1],
              "The program is configured for a generic braille embosser.");
}

// The name is reported once on entry and once more for each of the two refused keys, "z" and the
// blank, which makes three lines. K is key 4, so screen 5 is the first one after the dialogue.
TEST(EditName, OtherKeysShowTheNameAgainAndOptionsComeBack) {
    test_platform io{"61z k\x1b\x1by"};
    run_program(io);
    EXPECT_EQ(io.report_lines, (lines{"Name of printer: BookMaker", "Name of printer: BookMaker",
                                      "Name of printer: BookMaker"}));
    EXPECT_EQ(io.screen_at_key(4).text(25, 2, 32), "Change or Keep the name? (C/K): ");
    // After K the Options menu is shown again.
    EXPECT_EQ(io.screen_at_key(5).text(7, 2, 28), " 1. Name of braille printer.");
}

// A size must be a multiple of 6 from 6 to 180, and one that fails is asked for again without the
// Change or Keep question. Two messages tell the failures apart: 100 leaves a remainder of 4,
// while 0 and 186 divide evenly but are out of range. Typed -6 wraps to 65536 - 6 = 65530, which
// is 6 * 10921 + 4 and so gets the first message; "abc" counts as 0. Keeping the width leads on to
// the height, and Q or ESCAPE leaves with the sizes reached so far.
TEST(EditPageSize, WidthAndHeightDialogues) {
    struct page_case {
        const char* what;
        std::string setup_file_text;
        std::string keys;
        lines report;
        // The prompt on the line when the key after the item key was read.
        std::string first_prompt;
        std::string saved_size;
    };
    const std::vector<page_case> cases = {
        {"a width of 100 from the file is asked for at once",
         "Dots=100\r\n",
         "102\rkk",
         {"Page is 100 dots wide.", "Please enter an exact multiple of 6.",
          "Page is 102 dots wide.", "Page is 126 dots high."},
         "Page width in dots: ",
         "Dots=102\r\nLines=126\r\n"},
        {"Q at the width leaves without the height",
         "",
         "q",
         {"Page is 126 dots wide."},
         "Change or Keep the width? (C/K): ",
         "Dots=126\r\nLines=126\r\n"},
        {"ESCAPE at the width leaves too; other keys ask again",
         "",
         "x\x1b",
         {"Page is 126 dots wide.", "Page is 126 dots wide."},
         "Change or Keep the width? (C/K): ",
         "Dots=126\r\nLines=126\r\n"},
        {"a negative width is not a multiple of 6",
         "",
         "c-6\r96\rK\x1b",
         {"Page is 126 dots wide.", "Page is 65530 dots wide.",
          "Please enter an exact multiple of 6.", "Page is 96 dots wide.",
          "Page is 126 dots high."},
         "Change or Keep the width? (C/K): ",
         "Dots=96\r\nLines=126\r\n"},
        {"0 and sizes above 180 are asked again",
         "",
         "c0\r186\rabc\r180\rkq",
         {"Page is 126 dots wide.", "Page is 0 dots wide.",
          "Please enter a multiple of 6 from 6 to 180.", "Page is 186 dots wide.",
          "Please enter a multiple of 6 from 6 to 180.", "Page is 0 dots wide.",
          "Please enter a multiple of 6 from 6 to 180.", "Page is 180 dots wide.",
          "Page is 126 dots high."},
         "Change or Keep the width? (C/K): ",
         "Dots=180\r\nLines=126\r\n"},
        {"the height is changed and kept",
         "",
         "kC90\rc60\rk",
         {"Page is 126 dots wide.", "Page is 126 dots high.", "Page is 90 dots high.",
          "Page is 60 dots high."},
         "Change or Keep the width? (C/K): ",
         "Dots=126\r\nLines=60\r\n"},
        {"a height out of range from the file is asked for once the width is kept",
         "Lines=0\r\n",
         "k12\rq",
         {"Page is 126 dots wide.", "Page is 0 dots high.",
          "Please enter a multiple of 6 from 6 to 180.", "Page is 12 dots high."},
         "Change or Keep the width? (C/K): ",
         "Dots=126\r\nLines=12\r\n"},
    };
    for (const page_case& c : cases) {
        SCOPED_TRACE(c.what);
        test_platform io{then_save("62" + c.keys)};
        // No file is made for an empty text, so those cases run on the defaults and not on an
        // empty setup file.
        if (!c.setup_file_text.empty()) io.disk.contents[setup_file] = c.setup_file_text;
        run_program(io);
        // The whole report is compared, so a message too many fails as surely as a missing one.
        // The line added at the end comes from the "7" of then_save.
        EXPECT_EQ(io.report_lines, [&] {
            lines all = c.report;
            all.push_back("Configuration saved.");
            return all;
        }());
        // Keys 0 and 1 are "6" and "2", so this is the first prompt of the dialogue: the size
        // prompt if the width from the file is unusable, otherwise the Change or Keep question.
        EXPECT_EQ(io.screen_at_key(2).text(25, 2, static_cast<int>(c.first_prompt.size())),
                  c.first_prompt);
        const std::string& saved = io.disk.contents[setup_file];
        // Dots and Lines end the file, so only its tail is compared. Without this check a shorter
        // file would make the unsigned subtraction below wrap, and substr would throw.
        ASSERT_GE(saved.size(), c.saved_size.size());
        EXPECT_EQ(saved.substr(saved.size() - c.saved_size.size()), c.saved_size);
    }
}

// The four items share one dialogue and differ in their wording and in the line they write. The
// code is typed as the visible characters "^", "[" and "x", not as an ESCAPE byte, which is a key
// of its own in these dialogues.
TEST(EditCode, EachCodeIsShownChangedAndMadeNone) {
    struct code_case {
        const char* item;
        lines report;
        std::string prompt;
        std::string saved;
    };
    const std::vector<code_case> cases = {
        {"3",
         {"Control code for graphics: ^[1", "Control code for graphics: ^[x",
          "The control code for graphics is not defined."},
         "Graphics control code: ",
         "Printer=BookMaker\r\nText=^[]\r\nDoubleside=^[i@\r\nSingleside=^[ia\r\n"},
        {"4",
         {"Control code for text: ^[]", "Control code for text: ^[x",
          "The control code for text is not defined."},
         "Text control code: ",
         "Printer=BookMaker\r\nGraphics=^[1\r\nDoubleside=^[i@\r\nSingleside=^[ia\r\n"},
        {"5",
         {"Control code for double side: ^[i@", "Control code for double side: ^[x",
          "The control code for double side is not defined."},
         "Double side control code: ",
         "Printer=BookMaker\r\nGraphics=^[1\r\nText=^[]\r\nSingleside=^[ia\r\n"},
        {"6",
         {"Control code for single side: ^[ia", "Control code for single side: ^[x",
          "The control code for single side is not defined."},
         "Single side control code: ",
         "Printer=BookMaker\r\nGraphics=^[1\r\nText=^[]\r\nDoubleside=^[i@\r\n"},
    };
    for (const code_case& c : cases) {
        SCOPED_TRACE(c.item);
        // Change to ^[x, change to nothing, then an unknown key shows the code again, then K.
        test_platform io{then_save(std::string("6") + c.item + "c^[x\rC\r?k")};
        run_program(io);
        // The "?" repeats the last state, so the "not defined" line is expected twice before the
        // line of the save.
        lines expected = c.report;
        expected.push_back(c.report.back());
        expected.push_back("Configuration saved.");
        EXPECT_EQ(io.report_lines, expected);
        EXPECT_EQ(io.screen_at_key(2).text(25, 2, 32), "Change or Keep the code? (C/K): ");
        EXPECT_EQ(io.screen_at_key(3).text(25, 2, static_cast<int>(c.prompt.size())), c.prompt);
        // A code set to nothing loses its line in the file altogether; the other three keep their
        // default values and their order.
        EXPECT_EQ(io.disk.contents[setup_file], c.saved + "Dots=126\r\nLines=126\r\n");
    }
}

}  // namespace
}  // namespace tg
