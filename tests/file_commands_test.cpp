// Whole dialogues through the menus: make a picture with clear and fill, save it as TAV, VBG and
// DOT with typed and automatic names, read it back, and every refusal and failure on the way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/program.h"
#include "tests/test_platform.h"

namespace tg {
namespace {

using lines = std::vector<std::string>;

// Leaves the program from the level-1 menu: Escape brings up the exit question and "y" answers it.
// A script has to be back in that menu before this is appended, because a question or picker still
// open would take the Escape for itself.
const std::string leave =
    "\x1b"
    "y";

// Enter ends a typed number, so the digits alone would leave the question waiting and the next
// number's digits would run on into it.
std::string number(int n) {
    return std::to_string(n) + "\r";
}

// Create, Clear or Fill, item 7.
std::string fill_rectangle(char slot, int first_column, int last_column, int first_row,
                           int last_row) {
    // The questions come columns first, then rows, first before last. fill_rectangle('b', 6, 6, 8,
    // 8) gives "117b6\r6\r8\r8\r", 12 keys. The leading std::string makes each + a string append;
    // a bare literal plus a char would be pointer arithmetic.
    return std::string("117") + slot + number(first_column) + number(last_column) +
           number(first_row) + number(last_row);
}

// Print or Save, item 3 (TAV), 4 (VBG) or 5 (DOT), with a typed name.
std::string save_as(char item, char slot, const std::string& name) {
    // The "n" declines the automatic name, and just then is a name typed. The image must be one
    // the format accepts, or the refusal comes before this question and the "n" goes to a menu.
    return std::string("3") + item + slot + "n" + name + "\r";
}

// The single key "y" is the whole answer: no name and no Enter follow, so an Enter added here
// would reach the menu.
std::string save_automatic(char item, char slot) {
    return std::string("3") + item + slot + "y";
}

// Create, item 3 (TAV), 4 (VBG) or 5 (DOT); picker keys may follow.
std::string get_file(char item, char slot, const std::string& name) {
    // Reading has no yes/no question, so the name follows the image letter directly. An empty name
    // leaves Enter alone, and a pattern that matches opens the picker, which needs keys of its own
    // after this.
    return std::string("1") + item + slot + name + "\r";
}

// The size is passed because the TAV texts hold zero bytes, where a string built from the pointer
// alone would end. It must equal the number of bytes in the literal, so change both together.
std::string bytes(const char* text, std::size_t size) {
    return std::string(text, size);
}

TEST(FileCommands, FilledRectangleSavedInAllThreeFormats) {
    // Columns 2 to 3 and rows 1 to 2, 1-based: dots (1, 0), (2, 0), (1, 1), (2, 1).
    test_platform io{fill_rectangle('a', 2, 3, 1, 2) + save_as('3', 'a', "rect.tav") +
                     save_as('4', 'a', "rect.vbg") + save_as('5', 'a', "rect.dot") + leave};
    run_program(io);
    EXPECT_EQ(io.report_lines, (lines{"Image operation complete.", "File output complete.",
                                      "File output complete.", "File output complete."}));
    // After the four signature and version bytes come page width and height (0x7e is 126), then
    // the filled rectangle's width and height (2, 2), its 0-based left and top (1, 0), and one
    // byte per dot row by row: 10 + 2 * 2 = 14 bytes.
    EXPECT_EQ(io.disk.contents["rect.tav"],
              bytes("TAV\x0a\x7e\x7e\x02\x02\x01\x00\x01\x01\x01\x01", 14));
    // One character stands for a cell two dots wide and three high. Dots (1, 0) and (1, 1) are the
    // right column of the first cell, "^"; dots (2, 0) and (2, 1) are the left column of the
    // second, "b".
    EXPECT_EQ(io.disk.contents["rect.vbg"], "^b\r\n");
    // One character per dot: the blank column 0 is kept so that the picture stays in place, while
    // the page beyond column 3 and row 2 is not written.
    EXPECT_EQ(io.disk.contents["rect.dot"], " ..\r\n ..\r\n");
    // Nothing else was left on the disk, no temporary file either.
    EXPECT_EQ(io.disk.contents.size(), 3u);
}

TEST(FileCommands, SingleDotSavedUnderAnAutomaticName) {
    // Column 6, row 8: the dot (5, 7). "x" at the yes/no question asks again.
    test_platform io{fill_rectangle('b', 6, 6, 8, 8) + "33bxy" + leave};
    run_program(io);
    EXPECT_EQ(io.report_lines, (lines{"Image operation complete.", "Filename is tavrel01.tav",
                                      "File output complete."}));
    // Width 1, height 1, left 5, top 7 and one dot: the typed column 6 and row 8 are 1-based, the
    // stored position 0-based.
    EXPECT_EQ(io.disk.contents["tavrel01.tav"], bytes("TAV\x0a\x7e\x7e\x01\x01\x05\x07\x01", 11));
    // Key positions count from 0: the fill takes keys 0 to 11 and "33b" keys 12 to 14, so key 15
    // is the "x" and the screen is the one shown while the program waits for it.
    const std::size_t question = fill_rectangle('b', 6, 6, 8, 8).size() + 3;
    EXPECT_EQ(io.screen_at_key(question).text(25, 2, 40),
              "Generate an automatic file name? (Y/N): ");
    // One cell more is read than before: the question fills 40 cells, and the 41st must still be
    // blank, so the rejected "x" does not stay on the screen.
    EXPECT_EQ(io.screen_at_key(question + 1).text(25, 2, 41),
              "Generate an automatic file name? (Y/N):  ");
}

// The number is the lowest free one, counted apart for each extension: TAV has 01 and 02 taken and
// gets 03, while DOT has just 02 taken and still gets 01.
TEST(FileCommands, AutomaticNamesTakeTheFirstFreeNumberOfTheirOwnExtension) {
    test_platform io{save_automatic('3', 'a') + save_automatic('4', 'a') +
                     save_automatic('5', 'a') + leave};
    io.disk.contents["tavrel01.tav"] = "one";
    io.disk.contents["tavrel02.tav"] = "two";
    io.disk.contents["tavrel02.dot"] = "two";
    run_program(io);
    EXPECT_EQ(io.report_lines, (lines{"Filename is tavrel03.tav", "File output complete.",
                                      "Filename is tavrel01.vbg", "File output complete.",
                                      "Filename is tavrel01.dot", "File output complete."}));
    // The blank image: a 10-byte TAV file, and empty VBG and DOT files.
    EXPECT_EQ(io.disk.contents["tavrel03.tav"], bytes("TAV\x0a\x7e\x7e\x00\x00\x7e\x7e", 10));
    // Existence is checked first because looking up a missing name with [] creates an empty entry,
    // and the comparison with "" would then pass without a file.
    ASSERT_TRUE(io.disk.exists("tavrel01.vbg"));
    EXPECT_EQ(io.disk.contents["tavrel01.vbg"], "");
    ASSERT_TRUE(io.disk.exists("tavrel01.dot"));
    EXPECT_EQ(io.disk.contents["tavrel01.dot"], "");
    EXPECT_EQ(io.disk.contents["tavrel01.tav"], "one");
}

// Both text formats must bring back the same dots. The small page matters: the dot at (3, 5) is
// its last corner, so the full page is written and the three files can be spelled out here.
TEST(FileCommands, FourBySixPictureRoundTripsThroughDotAndVbg) {
    // Dots (0, 0), (1, 0), (0, 1) and (3, 5) on a 4 by 6 page; read back into B and C and
    // saved from there as TAV.
    test_platform io{fill_rectangle('a', 1, 2, 1, 1) + fill_rectangle('a', 1, 1, 2, 2) +
                     fill_rectangle('a', 4, 4, 6, 6) + save_as('5', 'a', "p.dot") +
                     save_as('4', 'a', "p.vbg") + get_file('5', 'b', "p.dot") +
                     save_as('3', 'b', "b.tav") + get_file('4', 'c', "p.vbg") +
                     save_as('3', 'c', "c.tav") + leave};
    io.disk.contents["/opt/tavrel/tavrel.cfg"] = "Dots=4\r\nLines=6\r\n";
    run_program(io);
    // The blanks after the dots and the three blank rows are written out, because the picture's
    // right edge is column 4 and its last row is 6.
    EXPECT_EQ(io.disk.contents["p.dot"], "..  \r\n.   \r\n    \r\n    \r\n    \r\n   .\r\n");
    // Six rows make two lines of cells. "f" holds dots (0, 0), (0, 1) and (1, 0); "," is the
    // lowest right dot of the second cell in the second line, which is (3, 5).
    EXPECT_EQ(io.disk.contents["p.vbg"], "f \r\n ,\r\n");
    const std::string tav = bytes(
        "TAV\x0a\x04\x06\x04\x06\x00\x00"
        "\x01\x01\x00\x00"
        "\x01\x00\x00\x00"
        "\x00\x00\x00\x00"
        "\x00\x00\x00\x00"
        "\x00\x00\x00\x00"
        "\x00\x00\x00\x01",
        34);
    EXPECT_EQ(io.disk.contents["b.tav"], tav);
    EXPECT_EQ(io.disk.contents["c.tav"], tav);
    // The list is compared from the first "Input complete." on, which passes over the messages of
    // the three fills and the two saves before it.
    EXPECT_EQ(io.report_from("Input complete."),
              (lines{"Input complete.", "File output complete.", "Input complete.",
                     "File output complete."}));
}

// The dots have the values 200 (0xc8) and 2, which on/off formats cannot hold. "34c" and "35c"
// carry no further keys because the refusal comes before the name question.
TEST(FileCommands, GrayTavComesBackExactlyAndIsRefusedForVbgAndDot) {
    const std::string gray = bytes("TAV\x0a\x7e\x7e\x02\x01\x03\x04\xc8\x02", 12);
    test_platform io{get_file('3', 'c', "gray.tav") + "34c" + "35c" +
                     save_as('3', 'c', "again.tav") + leave};
    io.disk.contents["gray.tav"] = gray;
    run_program(io);
    EXPECT_EQ(io.report_lines,
              (lines{"Input complete.", "Cannot convert this gray scale image directly.",
                     "Make a black and white copy and try again.",
                     "Cannot convert this gray scale image directly.",
                     "Make a black and white copy and try again.", "File output complete."}));
    EXPECT_EQ(io.disk.contents["again.tav"], gray);
    EXPECT_EQ(io.disk.contents.size(), 2u);
}

TEST(FileCommands, GetRefusalsAndReaderMessages) {
    struct test_case {
        const char* title;
        std::string keys;
        lines expected;
    };
    // A reader that rejects or cuts short a file still ends with "Input complete."; "Skipping file
    // input." belongs to input given up before a file is read. A pattern with a match needs a key
    // for the picker, one without a match does not.
    const std::vector<test_case> cases{
        {"no image", "13d", {"Skipping file input."}},
        {"empty name", get_file('3', 'a', ""), {"Skipping file input."}},
        {"name beginning with a blank", get_file('4', 'a', " pic.vbg"), {"Skipping file input."}},
        {"missing file", get_file('3', 'a', "none.tav"), {"File not found."}},
        {"a directory", get_file('5', 'a', "pics"), {"File not found."}},
        {"a file that cannot be read",
         get_file('3', 'a', "locked.tav"),
         {"locked.tav cannot be read: there is no permission.", "File not found."}},
        {"pattern without a match", get_file('3', 'a', "*.tif"), {"File not found."}},
        {"picker left with escape",
         get_file('3', 'a', "g*.tav") + "\x1b",
         {"There is 1 filename matching this pattern.", "#1 of 1: good.tav",
          "Skipping file input."}},
        {"not a TAV file",
         get_file('3', 'a', "cat.wpg"),
         {"Sorry, this file is not a Tavrel image file.", "Input complete."}},
        {"width above 180",
         get_file('3', 'a', "wide.tav"),
         {"Sorry, this file is not a Tavrel image file.", "Input complete."}},
        {"other version, cut short",
         get_file('3', 'a', "short.tav"),
         {"Difference found in Tavrel version number.", "Unexpected end of file.",
          "Input complete."}},
    };
    for (const test_case& c : cases) {
        SCOPED_TRACE(c.title);
        test_platform io{c.keys + leave};
        io.disk.contents["good.tav"] = bytes("TAV\x0a\x7e\x7e\x01\x01\x05\x07\x01", 11);
        io.disk.contents["cat.wpg"] = bytes(
            "\xff"
            "WPC\x10\x00\x00\x00",
            8);
        // 0xb5 is 181, one above the widest page accepted, and the rest of the header has the form
        // of a blank image's.
        io.disk.contents["wide.tav"] = bytes("TAV\x0a\xb5\x7e\x00\x00\xb5\x7e", 10);
        // The version byte is 0x0b instead of 0x0a, and a 2 by 2 rectangle needs four dot bytes
        // where one is given, so both messages appear in that order.
        io.disk.contents["short.tav"] = bytes("TAV\x0b\x7e\x7e\x02\x02\x00\x00\x01", 11);
        // The contents are a good picture, so the read fault alone can cause the failure.
        io.disk.contents["locked.tav"] = io.disk.contents["good.tav"];
        io.disk.read_faults["locked.tav"] = file_error::no_permission;
        io.disk.directories.insert("pics");
        run_program(io);
        EXPECT_EQ(io.report_lines, c.expected);
        // Back in the level-1 menu, where the exit question is asked.
        EXPECT_EQ(io.screen_at_key(io.keys_read() - 1).text(25, 2, 34),
                  "Exit from Tavrel Graphics? (Y/N): ");
    }
}

// The second file has a page height of 0. Saving afterwards is what shows the image itself: had
// the reader cleared or resized it before refusing, out.tav would differ from good.tav.
TEST(FileCommands, RefusedFileLeavesTheImageAsItWas) {
    test_platform io{get_file('3', 'a', "good.tav") + get_file('3', 'a', "bad.tav") +
                     save_as('3', 'a', "out.tav") + leave};
    io.disk.contents["good.tav"] = bytes("TAV\x0a\x7e\x7e\x01\x01\x05\x07\x01", 11);
    io.disk.contents["bad.tav"] = bytes("TAV\x0a\x7e\x00\x00\x00\x7e\x00", 10);
    run_program(io);
    EXPECT_EQ(io.disk.contents["out.tav"], io.disk.contents["good.tav"]);
}

// The Enter that ends the pattern is separate from the one that takes the picker's entry, so even
// a single match needs a second Enter.
TEST(FileCommands, PickerChoosesTheFileToRead) {
    // Three DOT files: SPACE, SPACE, ENTER takes the third.
    test_platform io{get_file('5', 'a', "*.dot") + "  \r" + save_as('5', 'a', "out.dot") +
                     get_file('3', 'b', "pics/*.tav") + "\r" + save_as('3', 'b', "out.tav") +
                     leave};
    io.disk.contents["a.dot"] = ".\r\n";
    io.disk.contents["b.dot"] = "..\r\n";
    io.disk.contents["c.dot"] = "\r\n ...\r\n";
    io.disk.contents["pics/one.tav"] = bytes("TAV\x0a\x7e\x7e\x01\x01\x05\x07\x01", 11);
    run_program(io);
    // The row above the dots is an empty line, not a line of blanks, both in the file read and in
    // the one written.
    EXPECT_EQ(io.disk.contents["out.dot"], "\r\n ...\r\n");
    EXPECT_EQ(io.disk.contents["out.tav"], io.disk.contents["pics/one.tav"]);
    // The hint about SPACE and BACKSPACE appears for three matches but not for one, and each move
    // adds a line for the new entry.
    EXPECT_EQ(io.report_lines,
              (lines{"There are 3 filenames matching this pattern.",
                     "Move through the list by pressing SPACE or BACKSPACE.", "#1 of 3: a.dot",
                     "#2 of 3: b.dot", "#3 of 3: c.dot", "Input complete.", "File output complete.",
                     "There is 1 filename matching this pattern.", "#1 of 1: pics/one.tav",
                     "Input complete.", "File output complete."}));
}

TEST(FileCommands, SaveRefusalsAndFailures) {
    struct test_case {
        const char* title;
        std::string keys;
        lines expected;
    };
    // Escape at the yes/no question ends without a message, unlike an empty name. The long message
    // breaks after "folder", at 76 characters; "does" would bring the line to 81.
    const std::vector<test_case> cases{
        {"no image", "33x", {"Skipping file output."}},
        {"escape at the automatic-name question", "34a\x1b", {}},
        {"empty name", save_as('5', 'a', ""), {"Skipping file output."}},
        {"a name that is a directory",
         save_as('3', 'a', "pics"),
         {"Could not save the image in pics: it is a folder."}},
        {"a name that cannot be created",
         save_as('4', 'a', "locked.vbg"),
         {"Could not save the image in locked.vbg: the file system is read-only."}},
        {"a long line is split at a word boundary",
         save_as('3', 'a', "holiday-pictures/beach-at-sunset.tav"),
         {"Could not save the image in holiday-pictures/beach-at-sunset.tav: the folder",
          "does not exist."}},
    };
    for (const test_case& c : cases) {
        SCOPED_TRACE(c.title);
        test_platform io{c.keys + leave};
        io.disk.directories.insert("pics");
        // The empty key stands for names without a folder part. "pics" is such a name too, yet
        // must be reported as a folder, so that finding takes precedence over the read-only fault.
        io.disk.folder_faults[""] = file_error::read_only;
        io.disk.folder_faults["holiday-pictures/"] = file_error::no_folder;
        run_program(io);
        EXPECT_EQ(io.report_lines, c.expected);
        EXPECT_TRUE(io.disk.contents.empty());
    }
}

// The 4 by 4 square needs 26 bytes as TAV and 24 as DOT, so both saves hit the limit. The old
// contents survive only if the new ones are not written over them directly, and the count of two
// shows that no partial file stays behind.
TEST(FileCommands, FailedSaveLeavesTheOldFileWholeAndSaysSo) {
    // The disk fills up after four bytes of any file.
    test_platform io{fill_rectangle('a', 1, 4, 1, 4) + save_as('3', 'a', "pic.tav") +
                     save_as('5', 'a', "pic.dot") + leave};
    io.disk.contents["pic.tav"] = "old picture";
    io.disk.contents["pic.dot"] = "old dots";
    io.disk.write_limit = 4;
    run_program(io);
    EXPECT_EQ(io.report_lines, (lines{"Image operation complete.",
                                      "Could not save the image in pic.tav: the disk is full.",
                                      "Could not save the image in pic.dot: the disk is full."}));
    EXPECT_EQ(io.disk.contents["pic.tav"], "old picture");
    EXPECT_EQ(io.disk.contents["pic.dot"], "old dots");
    EXPECT_EQ(io.disk.contents.size(), 2u);
}

// The name is split after \x82 because a hex escape takes every hex digit that follows, and the
// "2" would become part of it. The pattern "c*" has one match, as the second name beginning with
// "c" is saved later.
TEST(FileCommands, NamesBeyondAsciiAreUtf8OnDiskAndShownAsTheirCharacters) {
    // é arrives as its screen code 130; 日 has none and arrives as a character of its own.
    std::vector<int> keys =
        keys_of(get_file('3', 'a', "caf\x82.tav") + get_file('3', 'b', "c*") + "\r" +
                save_as('3', 'a',
                        "caf\x82"
                        "2.tav") +
                "33an"
                "x");
    // A vector of ints carries the script because this key is not a char and cannot stand in a
    // string.
    keys.push_back(unicode_key(0x65e5));
    const std::vector<int> rest = keys_of(".tav\r" + save_as('3', 'a', "\xe6.tav") + leave);
    keys.insert(keys.end(), rest.begin(), rest.end());
    test_platform io{keys};
    const std::string picture = bytes("TAV\x0a\x7e\x7e\x01\x01\x05\x07\x01", 11);
    io.disk.contents["caf\xc3\xa9.tav"] = picture;
    run_program(io);
    // The picker's line shows the name in screen codes (\x82), while the same name on the disk is
    // the UTF-8 pair \xc3\xa9.
    EXPECT_EQ(io.report_lines,
              (lines{"Input complete.", "There is 1 filename matching this pattern.",
                     "#1 of 1: caf\x82.tav", "Input complete.", "File output complete.",
                     "File output complete.", "File output complete."}));
    EXPECT_EQ(io.disk.contents["caf\xc3\xa9"
                               "2.tav"],
              picture);
    EXPECT_EQ(io.disk.contents["x\xe6\x97\xa5.tav"], picture);
    // A first character beyond ASCII begins a name like any other (µ is screen code 230).
    EXPECT_EQ(io.disk.contents["\xc2\xb5.tav"], picture);
    EXPECT_EQ(io.disk.contents.size(), 4u);
}

// The file to read does exist under that very name, so the refusal must come from the name itself.
// The count of one shows that the save created nothing.
TEST(FileCommands, ANameWithAControlCharacterIsRefused) {
    test_platform io{get_file('3', 'a', "a\x01.tav") + save_as('5', 'a', "pic\t.dot") + leave};
    io.disk.contents["a\x01.tav"] = "TAV";
    run_program(io);
    EXPECT_EQ(io.report_lines,
              (lines{"A file name cannot hold control characters.", "Skipping file input.",
                     "A file name cannot hold control characters.", "Skipping file output."}));
    EXPECT_EQ(io.disk.contents.size(), 1u);
}

TEST(FileCommands, EveryFileToReadRefusesAControlCharacterOrNoName) {
    struct test_case {
        const char* title;
        std::string keys;
        lines expected;
    };
    const std::string refusal = "A file name cannot hold control characters.";
    // The TAV item asks for an image letter before the name, so in "13aa" the first "a" is the
    // image and the second begins the name; the other items go straight to the name.
    const std::vector<test_case> cases{
        {"TAV file", "13a\r", {"Skipping file input."}},
        {"TAV file, control", "13aa\x01.tav\r", {refusal, "Skipping file input."}},
        {"WPG file", "16 \r", {"Skipping image operation."}},
        {"WPG file, control", "16a\x01.wpg\r", {refusal, "Skipping image operation."}},
        {"TIFF file", "17\r", {"Skipping image operation."}},
        {"TIFF file, control", "17a\x01.tif\r", {refusal, "Skipping image operation."}},
        {"braille file", "773\r", {"Skipping file input."}},
        {"braille file, control", "773a\x01.brf\r", {refusal, "Skipping file input."}},
    };
    for (const test_case& c : cases) {
        SCOPED_TRACE(c.title);
        test_platform io{c.keys + leave};
        io.disk.contents["a\x01.tav"] = "TAV";
        io.disk.contents["a\x01.wpg"] = "WPG";
        io.disk.contents["a\x01.tif"] = "TIFF";
        io.disk.contents["a\x01.brf"] = "A\r\n";
        run_program(io);
        EXPECT_EQ(io.report_lines, c.expected);
    }
}

TEST(FileCommands, EveryFileNameQuestionTakesANameThatBeginsBeyondAscii) {
    // 日本 has no screen code: each character arrives as a key of its own.
    const auto typed = [](const std::string& before, const std::string& after) {
        std::vector<int> keys = keys_of(before);
        keys.push_back(unicode_key(0x65e5));
        keys.push_back(unicode_key(0x672c));
        const std::vector<int> rest = keys_of(after + leave);
        keys.insert(keys.end(), rest.begin(), rest.end());
        return keys;
    };
    struct test_case {
        const char* title;
        std::vector<int> keys;
        lines expected;
    };
    // A name refused at the question would give a "Skipping" line. Here the TAV file exists and is
    // read, and the save replaces it without asking; the other names reach the attempt to open a
    // file that is not there. In the picture message each character without a screen code shows as
    // "?".
    const std::vector<test_case> cases{
        {"TAV file", typed("13a", ".tav\r"), {"Input complete."}},
        {"save", typed("33an", ".tav\r"), {"File output complete."}},
        {"WPG file", typed("16", ".wpg\r"), {"cannot open file"}},
        {"TIFF file", typed("17", ".tif\r"), {"cannot open file"}},
        {"braille file", typed("773", ".brf\ra"), {"File not found."}},
        {"picture",
         typed("741", ".png\r"),
         {"Cannot read the picture in ??.png.", "The file cannot be opened."}},
    };
    for (const test_case& c : cases) {
        SCOPED_TRACE(c.title);
        test_platform io{c.keys};
        io.disk.contents["\xe6\x97\xa5\xe6\x9c\xac.tav"] =
            bytes("TAV\x0a\x7e\x7e\x01\x01\x05\x07\x01", 11);
        run_program(io);
        EXPECT_EQ(io.report_lines, c.expected);
    }
}

// A name counts as taken when the file exists, readable or not. Deciding by a trial read would
// take tavrel01.tav as free and overwrite it.
TEST(FileCommands, AnAutomaticNameIsNeverAFileThatCannotBeRead) {
    test_platform io{save_automatic('3', 'a') + leave};
    io.disk.contents["tavrel01.tav"] = "someone else's";
    io.disk.read_faults["tavrel01.tav"] = file_error::no_permission;
    run_program(io);
    EXPECT_EQ(io.report_lines, (lines{"Filename is tavrel02.tav", "File output complete."}));
    EXPECT_EQ(io.disk.contents["tavrel01.tav"], "someone else's");
}

TEST(FileCommands, AllAutomaticNamesTaken) {
    test_platform io{save_automatic('3', 'a') + save_automatic('4', 'a') + leave};
    for (int n = 1; n <= 99; ++n) {
        // Numbers below 10 get a leading zero to match the two-digit names, so 7 gives
        // tavrel07.tav; without it the first nine names would still be free.
        io.disk.contents["tavrel" + std::string(n < 10 ? "0" : "") + std::to_string(n) + ".tav"] =
            "taken";
    }
    run_program(io);
    EXPECT_EQ(io.report_lines,
              (lines{"No automatic file name is free: tavrel01.tav to tavrel99.tav are all taken.",
                     "Filename is tavrel01.vbg", "File output complete."}));
    // The 99 files from before and the one VBG file: the TAV save with no free number writes
    // nothing and returns to the menu, where the next save starts.
    EXPECT_EQ(io.disk.contents.size(), 100u);
}

// "d" names no image, and 127 is one more than the 126 dots of the default page, so its item ends
// without further questions. The capital in the second message is part of what is checked.
TEST(FileCommands, ClearOrFillSkipMessagesThroughTheMenu) {
    test_platform io{std::string("111d") + "112d" + "114a127\r" + leave};
    run_program(io);
    EXPECT_EQ(io.report_lines, (lines{"Skipping image operation.", "Skipping Image operation.",
                                      "Skipping image operation."}));
}

}  // namespace
}  // namespace tg
