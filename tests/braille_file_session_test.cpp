// Whole dialogues of the braille files: View item 7, its level-3 menu, BRF and PEF saved from
// pictures and read back, files from elsewhere, and the refusals that leave an image alone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "app/program.h"
#include "files/tav_file.h"
#include "tests/dot_pictures.h"
#include "tests/pef_check.h"
#include "tests/program_session.h"
#include "tests/session_keys.h"
#include "tests/test_platform.h"

namespace tg {
namespace {

using lines = std::vector<std::string>;

// "771" leads to the BRF item of the level-3 menu. The "n" declines the automatic name so that one
// can be typed; a "y" in its place accepts it, as in "771ay".
std::string save_brf(char slot, const std::string& name) {
    return std::string("771") + slot + "n" + name + "\r";
}
std::string save_pef(char slot, const std::string& name) {
    return std::string("772") + slot + "n" + name + "\r";
}
// The name (picker keys may follow it in the script), then the image.
std::string get_braille(const std::string& name, char slot) {
    return "773" + name + "\r" + slot;
}
// Create item 3 (TAV) or 4 (VBG).
std::string get_file(char item, char slot, const std::string& name) {
    // Here the image comes before the name, the reverse of get_braille.
    return std::string("1") + item + slot + name + "\r";
}
std::string save_tav(char slot, const std::string& name) {
    return std::string("33") + slot + "n" + name + "\r";
}
std::string save_vbg(char slot, const std::string& name) {
    return std::string("34") + slot + "n" + name + "\r";
}

// ASCII text as UTF-16, low byte first.
std::string utf16(const std::string& text) {
    std::string wide;
    for (const char c : text) {
        wide += c;
        wide += '\0';
    }
    return wide;
}

// Sets SOURCE_DATE_EPOCH for one test.
class fixed_date {
public:
    // The variable belongs to the whole process, so the object has to live until the document has
    // been written. The destructor removes the variable again for the tests that follow.
    explicit fixed_date(const char* seconds) { setenv("SOURCE_DATE_EPOCH", seconds, 1); }
    ~fixed_date() { unsetenv("SOURCE_DATE_EPOCH"); }
};

// The document with its random UUID, which must be one of version 4, put as "UUID".
std::string without_uuid(const std::string& document) {
    // The "4" is the version digit, and [89ab] is the range of the variant digit in a random UUID.
    const std::regex identifier(
        "<dc:identifier>urn:uuid:[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-"
        "[0-9a-f]{12}</dc:identifier>");
    // A failure here does not stop the test. The text is then returned unchanged and also fails
    // the comparison made by the caller.
    EXPECT_TRUE(std::regex_search(document, identifier)) << document;
    return std::regex_replace(document, identifier, "<dc:identifier>UUID</dc:identifier>");
}

TEST(BrailleFileMenu, ItsThreeItemsAndTheWayBack) {
    test_platform io{"77\x1b" + leave_program};
    run_program(io);
    const screen_copy& seen = io.screen_at_key(2);
    EXPECT_EQ(seen.text(6, 2, 28), "* Menu Level 3. Select from:");
    EXPECT_EQ(seen.text(7, 2, 51), " 1. Save an image in a braille-ready BRF file (BW).");
    EXPECT_EQ(seen.text(8, 2, 62),
              " 2. Save an image in a Portable Embosser Format PEF file (BW).");
    EXPECT_EQ(seen.text(9, 2, 34), " 3. Get a BRF or PEF braille file.");
    // A blank row after item 3 shows that nothing of a longer menu is left on the panel.
    EXPECT_EQ(seen.text(10, 2, 78), std::string(78, ' '));
    // ESCAPE goes back to level 1, where the exit question is asked.
    EXPECT_EQ(io.screen_at_key(3).text(6, 2, 42), "* Menu Level 1. Select from the following:");
    // Key 3, the first of leave_program, is read at level 1, and key 4 answers the exit question.
    EXPECT_EQ(prompt_at_key(io, 4), " Exit from Tavrel Graphics? (Y/N):");
    EXPECT_TRUE(io.report_lines.empty());
}

TEST(BrfFiles, SingleDotGivesThePrinterBytes) {
    // Column 6, row 8 (1-based): the dot (5, 7) of the 126 x 126 page. Printed first, then
    // saved under a typed and under an automatic name.
    test_platform io{std::string("117a6\r6\r8\r8\r") + "31a\r" + save_brf('a', "dot.brf") +
                     "771ay" + leave_program};
    run_program(io);
    EXPECT_EQ(io.printed, "\r\n\r\n  \"\r\n\x0c");
    EXPECT_EQ(io.disk.contents["dot.brf"], "\r\n\r\n  \"\r\n\x0c");
    EXPECT_EQ(io.disk.contents["tavrel01.brf"], "\r\n\r\n  \"\r\n\x0c");
    EXPECT_EQ(
        io.report_from("File output complete."),
        (lines{"File output complete.", "Filename is tavrel01.brf", "File output complete."}));
}

TEST(BrfFiles, EveryCellAsItsBrailleAsciiCharacterAndBack) {
    // All 64 cells in the order of their dot patterns, read from a VBG file, saved as BRF, got
    // back into B and saved from there as VBG.
    const std::string cells = " a1b'k2l@cif/msp\"e3h9o6r^djg>ntq,*5<-u8v.%[$+x!&;:4|0z7(_?w]#y)=";
    test_platform io{get_file('4', 'a', "cells.vbg") + save_brf('a', "cells.brf") +
                     get_braille("cells.brf", 'b') + save_vbg('b', "back.vbg") + leave_program};
    io.disk.contents["cells.vbg"] = cells + "\r\n";
    // A page wide enough for all 64 cells.
    io.disk.contents["/opt/tavrel/tavrel.cfg"] = "Dots=128\r\n";
    run_program(io);
    // BRF has capitals where VBG has small letters, and a backslash where VBG has the vertical
    // bar. Other characters are the same in both.
    EXPECT_EQ(io.disk.contents["cells.brf"],
              " A1B'K2L@CIF/MSP\"E3H9O6R^DJG>NTQ,*5<-U8V.%[$+X!&;:4\\0Z7(_?W]#Y)=\r\n\x0c");
    EXPECT_EQ(io.disk.contents["back.vbg"], cells + "\r\n");
    EXPECT_EQ(io.report_lines, (lines{"Input complete.", "File output complete.", "Input complete.",
                                      "File output complete."}));
}

TEST(PefFiles, DocumentOfASmallPicture) {
    // 1700000000 seconds fall on 2023-11-14 in UTC, the date expected in the document.
    const fixed_date date("1700000000");
    // 5 x 7 dots: dot 1 of the first cell, dot 5 of the second cell of the second line.
    tavrel picture = image_of({
        "#....",
        ".....",
        ".....",
        ".....",
        "...#.",
        ".....",
        ".....",
    });
    test_platform io{get_file('3', 'c', "small.tav") + save_pef('c', "figures/small.pef") +
                     leave_program};
    io.disk.contents["small.tav"] = tav_bytes(picture);
    run_program(io);
    const std::string document = io.disk.contents["figures/small.pef"];
    // Sizes are rounded up to whole cells: 5 dots give 3 columns and 7 dots give 3 rows. Blank
    // cells at the end of a line are dropped, so the first row holds one cell, and the blank third
    // line gets no row at all. The blank before the dot-5 cell must be written, or that cell would
    // move left. The title is the file name without its directory.
    EXPECT_EQ(without_uuid(document),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<pef version=\"2008-1\" xmlns=\"http://www.daisy.org/ns/2008/pef\">\n"
              "  <head>\n"
              "    <meta xmlns:dc=\"http://purl.org/dc/elements/1.1/\">\n"
              "      <dc:format>application/x-pef+xml</dc:format>\n"
              "      <dc:identifier>UUID</dc:identifier>\n"
              "      <dc:title>small.pef</dc:title>\n"
              "      <dc:date>2023-11-14</dc:date>\n"
              "    </meta>\n"
              "  </head>\n"
              "  <body>\n"
              "    <volume cols=\"3\" rows=\"3\" rowgap=\"0\" duplex=\"false\">\n"
              "      <section>\n"
              "        <page>\n"
              "          <row>\xe2\xa0\x81</row>\n"
              "          <row>\xe2\xa0\x80\xe2\xa0\x90</row>\n"
              "        </page>\n"
              "      </section>\n"
              "    </volume>\n"
              "  </body>\n"
              "</pef>\n");
    expect_valid_pef(document);
    EXPECT_EQ(io.report_lines, (lines{"Input complete.", "File output complete."}));
}

// The second save finds tavrel01.pef taken and moves on to tavrel02.pef. The two documents show
// the same blank image, so their identifiers must differ for another reason than the content.
TEST(PefFiles, EachSaveHasAnIdentifierOfItsOwnAndTheAutomaticName) {
    test_platform io{std::string("772ay") + "772ay" + leave_program};
    run_program(io);
    EXPECT_EQ(io.report_lines, (lines{"Filename is tavrel01.pef", "File output complete.",
                                      "Filename is tavrel02.pef", "File output complete."}));
    const std::string first = io.disk.contents["tavrel01.pef"];
    const std::string second = io.disk.contents["tavrel02.pef"];
    // 60 characters cover the tag (15), "urn:uuid:" (9) and the whole UUID (36).
    EXPECT_NE(first.substr(first.find("<dc:identifier>"), 60),
              second.substr(second.find("<dc:identifier>"), 60));
    EXPECT_NE(first.find("<dc:title>tavrel01.pef</dc:title>"), std::string::npos);
    // The blank page: a page without a row.
    EXPECT_NE(first.find("<volume cols=\"63\" rows=\"42\" rowgap=\"0\" duplex=\"false\">\n"
                         "      <section>\n"
                         "        <page />\n"),
              std::string::npos)
        << first;
    expect_valid_pef(first);
    expect_valid_pef(second);
}

// The picture is 11 by 8 dots, so neither side fills whole cells. Reading gives whole cells back:
// the 11 columns become 12 and the 8 rows become 9. The dots in column 10 matter, because blank
// cells at the end of a line are not saved and the width is taken from what the file holds.
TEST(BrailleFiles, PictureComesBackWithTheSameDotsFromBrfAndPef) {
    const dot_picture rows{
        "..........#", "...##......", "..#..#.....", "..#..#..#..",
        "...##...##.", "........#.#", ".#.........", "#.#........",
    };
    test_platform io{get_file('3', 'a', "pic.tav") + save_brf('a', "pic.brf") +
                     save_pef('a', "pic.pef") + get_braille("pic.brf", 'b') +
                     get_braille("pic.pef", 'c') + leave_program};
    tavrel picture = image_of(rows);
    io.disk.contents["pic.tav"] = tav_bytes(picture);
    // The state is kept after the program has ended, so the images themselves can be compared and
    // not just the files.
    const auto state = run_session(io);
    expect_valid_pef(io.disk.contents["pic.pef"]);
    for (const int slot : {slot_b, slot_c}) {
        SCOPED_TRACE(slot);
        const tavrel& image = *state->image_slots[slot];
        // Six cells of three lines: the last cell holds column 10, the last line rows 6 to 8.
        EXPECT_EQ(image.width, 12);
        EXPECT_EQ(image.height, 9);
        dot_picture expected = rows;
        // The added column and row are the blank halves of the last cells, which the original
        // picture did not have.
        for (std::string& row : expected) row += ".";
        expected.push_back("............");
        EXPECT_EQ(picture_of(image, 0, 0, 12, 9), expected);
    }
    EXPECT_EQ(io.report_from("Input complete."),
              (lines{"Input complete.", "File output complete.", "File output complete.",
                     "Input complete.", "Input complete."}));
}

// A file from elsewhere, got into A and saved from there as VBG: the messages before that save,
// the VBG file and the image's size.
struct file_reading {
    const char* title;
    std::string bytes;
    lines messages;
    std::string vbg;
    int width;
    // Width and height are in dots: two for each cell across and three for each line down, so
    // three cells by three lines give 6 by 9.
    int height;
};

// Saving the image as VBG turns it into text that is easy to compare. Blank cells at the end may
// not show in that text, which is why the size is checked on the image as well.
void expect_reading(const file_reading& c, const std::string& name) {
    SCOPED_TRACE(c.title);
    test_platform io{get_braille(name, 'a') + save_vbg('a', "out.vbg") + leave_program};
    io.disk.contents[name] = c.bytes;
    const auto state = run_session(io);
    lines expected = c.messages;
    expected.push_back("File output complete.");
    EXPECT_EQ(io.report_lines, expected);
    EXPECT_EQ(io.disk.contents["out.vbg"], c.vbg);
    EXPECT_EQ(state->image_slots[slot_a]->width, c.width);
    EXPECT_EQ(state->image_slots[slot_a]->height, c.height);
}

TEST(BrfFiles, FilesFromElsewhere) {
    const std::vector<file_reading> cases{
        {"lower-case letters, CR LF and a second page",
         "a|w\r\n\r\nBC\r\n\x0c"
         "ABC\r\n\x0c",
         {"Only the first page was read.", "Input complete."},
         "a|w\r\n   \r\nbc \r\n",
         6,
         9},
        {"capitals and 0x60 to 0x7F alike",
         "`{}~\x7f@[]^_\n",
         {"Input complete."},
         "@[]^_@[]^_\r\n",
         20,
         3},
        {"only line ends after the page",
         "AB\n\x0c\r\n\n\r\n",
         {"Input complete."},
         "ab\r\n",
         4,
         3},
        {"a last line without its end", "\n\nA B", {"Input complete."}, "\r\n\r\na b\r\n", 6, 9},
        {"bytes that are no braille",
         std::string("A\tB\x80\x00"
                     "C\x1a",
                     7),
         {"4 characters that are not braille were read as blank cells.", "Input complete."},
         "a b  c\r\n",
         14,
         3},
        {"a page larger than an image",
         std::string(100, 'A') + "\r\n" + std::string(69, '\n') + "C",
         {"The page is larger than an image can hold: the first 90 cells of the first 60 lines "
          "were read.",
          "Input complete."},
         std::string(90, 'a') + "\r\n",
         180,
         180},
    };
    for (const file_reading& c : cases) expect_reading(c, "in.brf");
}

TEST(PefFiles, FilesFromElsewhere) {
    // The volume declares 40 columns and 25 rows, yet the expected images are smaller: the size
    // comes from the rows found on the page, not from these attributes.
    const std::string head =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<pef version=\"2008-1\" xmlns=\"http://www.daisy.org/ns/2008/pef\"><head><meta "
        "xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:format>application/x-pef+xml</"
        "dc:format><dc:identifier>x</dc:identifier></meta></head><body>"
        "<volume cols=\"40\" rows=\"25\" rowgap=\"0\" duplex=\"true\"><section><page>";
    const std::string tail = "</page></section></volume></body></pef>\n";
    // U+2801 dot 1, U+2803 dots 1 2, U+2841 dots 1 7, U+28FF all eight.
    const std::string a = "\xe2\xa0\x81";
    const std::string b = "\xe2\xa0\x83";
    // 95 cells are five more than the 90 that an image can hold across.
    std::string long_row;
    for (int i = 0; i < 95; ++i) long_row += b;
    // U+2841 without dot 7 is "a", and U+28FF without dots 7 and 8 is "=". An empty row element
    // still takes up a line, so the text after it starts at dot row 4 and the height is 6. In the
    // prefix case the plain row element has no namespace and is passed over without a message, so
    // the height stays at 3; the character reference, the CDATA section and the text after the
    // comment join into "aba". The UTF-16 case starts with the byte-order mark FF FE.
    const std::vector<file_reading> cases{
        {"dots 7 and 8",
         head + "<row>\xe2\xa1\x81\xe2\xa3\xbf</row>" + tail,
         {"Dots 7 and 8 were left out.", "Input complete."},
         "a=\r\n",
         4,
         3},
        {"a character that is not braille and an empty row",
         head + "<row/><row>" + a + "x" + b + "</row>" + tail,
         {"1 characters that are not braille were read as blank cells.", "Input complete."},
         "\r\na b\r\n",
         6,
         6},
        {"a row longer than an image",
         head + "<row>" + long_row + "</row>" + tail,
         {"The page is larger than an image can hold: the first 90 cells of the first 1 lines "
          "were read.",
          "Input complete."},
         std::string(90, 'b') + "\r\n",
         180,
         3},
        {"a prefix for the namespace, a byte-order mark, references and character data",
         "\xef\xbb\xbf \r\n<?xml version=\"1.0\"?><p:pef version=\"2008-1\" "
         "xmlns:p=\"http://www.daisy.org/ns/2008/pef\"><p:head/><p:body><p:volume><p:section>"
         "<p:page><p:row>&#x2801;<![CDATA[" +
             b + "]]><!-- a comment -->" + a + "</p:row><row>" + b +
             "</row></p:page></p:section></p:volume></p:body></p:pef>",
         {"Input complete."},
         "aba\r\n",
         6,
         3},
        {"the first page of the first section of the first volume only",
         head + "<row>" + a + "</row></page><page><row>" + b + "</row>" + tail,
         {"Only the first page was read.", "Input complete."},
         "a\r\n",
         2,
         3},
        {"in UTF-16",
         "\xff\xfe" +
             utf16("<pef xmlns=\"http://www.daisy.org/ns/2008/pef\"><body><volume><section><page>"
                   "<row>") +
             std::string("\x01\x28", 2) + utf16("</row></page></section></volume></body></pef>"),
         {"Input complete."},
         "a\r\n",
         2,
         3},
    };
    for (const file_reading& c : cases) expect_reading(c, "in.pef");
}

TEST(BrailleFiles, RefusedFilesLeaveTheImageExactlyAsItWas) {
    // A gray 7 x 5 picture in A, saved again after every refusal.
    const std::string picture("TAV\x0a\x07\x05\x02\x02\x03\x01\xc8\x02\x00\x05", 14);
    // Each level names the one below ten times, so lol9 stands for 10 to the 9th power characters.
    // The whole file must be refused, with the same message as any other document that is not a
    // PEF file.
    const std::string billion_laughs =
        "<?xml version=\"1.0\"?>\n"
        "<!DOCTYPE pef [\n"
        " <!ENTITY lol \"&#x2801;\">\n"
        " <!ENTITY lol1 \"&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;\">\n"
        " <!ENTITY lol2 \"&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;\">\n"
        " <!ENTITY lol3 \"&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;\">\n"
        " <!ENTITY lol4 \"&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;\">\n"
        " <!ENTITY lol5 \"&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;\">\n"
        " <!ENTITY lol6 \"&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;\">\n"
        " <!ENTITY lol7 \"&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;\">\n"
        " <!ENTITY lol8 \"&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;\">\n"
        " <!ENTITY lol9 \"&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;\">\n"
        "]>\n"
        "<pef version=\"2008-1\" xmlns=\"http://www.daisy.org/ns/2008/pef\"><body><volume>"
        "<section><page><row>&lol9;</row></page></section></volume></body></pef>\n";
    // The entity names a file that is there and full of braille: it must never be read.
    const std::string outside_entity =
        "<?xml version=\"1.0\"?>\n"
        "<!DOCTYPE pef [<!ENTITY secret SYSTEM \"secret.txt\">]>\n"
        "<pef version=\"2008-1\" xmlns=\"http://www.daisy.org/ns/2008/pef\"><body><volume>"
        "<section><page><row>&secret;</row></page></section></volume></body></pef>\n";
    struct test_case {
        const char* title;
        std::string bytes;
        lines messages;
    };
    // Each of these files is called in.pef, also the ones that are plain text. The text with a
    // second page is still answered as braille without cells and not as a broken PEF file, so the
    // contents decide how a file is read. The document above the limit holds 16 MB of blanks, and
    // its tags put it 11 bytes over.
    const std::vector<test_case> cases{
        {"an empty file", "", {"There are no braille cells on the first page of this file."}},
        {"only line ends and a second page",
         "\r\n\r\n\x0c"
         "ABC",
         {"There are no braille cells on the first page of this file."}},
        {"a PEF page without a row",
         "<pef xmlns=\"http://www.daisy.org/ns/2008/pef\"><body><volume><section><page/>"
         "</section></volume></body></pef>",
         {"There are no braille cells on the first page of this file."}},
        {"billion laughs", billion_laughs, {"This is not a PEF file."}},
        {"an entity from outside", outside_entity, {"This is not a PEF file."}},
        {"another kind of XML",
         "<?xml version=\"1.0\"?><html><body/></html>",
         {"This is not a PEF file."}},
        {"another namespace",
         "<pef xmlns=\"urn:x-other\"><body><volume><section><page><row>\xe2\xa0\x81</row></page>"
         "</section></volume></body></pef>",
         {"This is not a PEF file."}},
        {"no page",
         "<pef xmlns=\"http://www.daisy.org/ns/2008/pef\"><body><volume/></body></pef>",
         {"This is not a PEF file."}},
        {"malformed XML", "<?xml version=\"1.0\"?><pef><body>", {"This is not a PEF file."}},
        {"a document above the limit",
         "<pef>" + std::string(16 * 1024 * 1024, ' ') + "</pef>",
         {"A PEF file above 16 MB is not read."}},
    };
    for (const test_case& c : cases) {
        SCOPED_TRACE(c.title);
        // The picture is loaded, the braille file is refused for the same image, the image is
        // saved again, and "72" undoes one change.
        test_platform io{get_file('3', 'a', "pic.tav") + get_braille("in.pef", 'a') +
                         save_tav('a', "again.tav") + "72" + leave_program};
        io.disk.contents["pic.tav"] = picture;
        io.disk.contents["in.pef"] = c.bytes;
        // Two full cells: had the entity been followed, the file would have had braille to show
        // and no refusal would appear.
        io.disk.contents["secret.txt"] = "\xe2\xa3\xbf\xe2\xa3\xbf";
        run_program(io);
        // The report keeps the order of the script: the TAV file read, the refusal, "Input
        // complete." for no braille file but for the next line of the list where one is due, then
        // the save and the undo.
        lines expected{"Input complete."};
        expected.insert(expected.end(), c.messages.begin(), c.messages.end());
        expected.push_back("Input complete.");
        expected.push_back("File output complete.");
        // The refused file kept no change of its own: undo finds the TAV file's.
        expected.push_back("Undone: Get a Tavrel Image TAV file, image A.");
        expected.push_back("No more changes can be undone.");
        EXPECT_EQ(io.report_lines, expected);
        // The saved file equals the loaded one byte for byte, so neither the dots nor the size of
        // the image were touched.
        EXPECT_EQ(io.disk.contents["again.tav"], picture);
    }
}

TEST(BrailleFiles, GetSkipsAndMissingFiles) {
    struct test_case {
        const char* title;
        std::string keys;
        lines expected;
    };
    // An empty name skips at once, before the question for the image, while "d" is refused at that
    // question because the images are A to C. A directory is answered like a missing file. A file
    // that may not be read gets a line with the reason first. In the picker case the first Enter
    // ends the pattern, the second takes the one file found, and "a" names the image.
    const std::vector<test_case> cases{
        {"empty name", "773\r", {"Skipping file input."}},
        {"no image", get_braille("one.brf", 'd'), {"Skipping file input."}},
        {"missing file", get_braille("none.brf", 'a'), {"File not found."}},
        {"a directory", get_braille("braille", 'a'), {"File not found."}},
        {"a file that cannot be read",
         get_braille("locked.pef", 'a'),
         {"locked.pef cannot be read: there is no permission.", "File not found."}},
        {"picker",
         "773*.brf\r\ra",
         {"There is 1 filename matching this pattern.", "#1 of 1: one.brf", "Input complete."}},
    };
    for (const test_case& c : cases) {
        SCOPED_TRACE(c.title);
        test_platform io{c.keys + leave_program};
        io.disk.contents["one.brf"] = "A\r\n\x0c";
        io.disk.directories.insert("braille");
        io.disk.contents["locked.pef"] = "<pef/>";
        // The file is there with contents, but reading it fails, which sets this case apart from
        // the missing file.
        io.disk.read_faults["locked.pef"] = file_error::no_permission;
        run_program(io);
        EXPECT_EQ(io.report_lines, c.expected);
        // The last key read answered the exit question, so the script was used up exactly and no
        // key went to a wrong prompt.
        EXPECT_EQ(prompt_at_key(io, io.keys_read() - 1), " Exit from Tavrel Graphics? (Y/N):");
    }
    // The questions, in their order.
    test_platform io{get_braille("one.brf", 'a') + leave_program};
    run_program(io);
    // "773" takes keys 0 to 2. The seven characters of one.brf are keys 3 to 9 and Enter is key
    // 10, so the question for the image is on the screen at key 11.
    EXPECT_EQ(prompt_at_key(io, 3), " Enter a braille file name:");
    EXPECT_EQ(prompt_at_key(io, 11), " Which image? (A/B/C):");
}

// Image A is gray and B is read from old.brf, so B can be saved and fails at the disk instead.
// "771a" and "772a" carry no name, because the refusal comes as soon as the image is chosen. "9"
// is no item of the level-3 menu, and ESCAPE leaves it.
TEST(BrailleFiles, SavesRefuseGrayAndKeepTheOldFileOnFailure) {
    const std::string gray("TAV\x0a\x7e\x7e\x01\x01\x05\x07\xc8", 11);
    test_platform io{get_file('3', 'a', "gray.tav") + "771a" + "772a" +
                     get_braille("old.brf", 'b') + save_brf('b', "old.brf") +
                     save_pef('b', "old.pef") + "779\x1b" + leave_program};
    io.disk.contents["gray.tav"] = gray;
    io.disk.contents["old.brf"] = "ABCDEFGH\r\n\x0c";
    io.disk.contents["old.pef"] = "old document";
    // Both saves need more than four bytes and run into this limit. Loading is not affected, since
    // it writes nothing.
    io.disk.write_limit = 4;
    run_program(io);
    EXPECT_EQ(io.report_lines,
              (lines{"Input complete.", "Cannot convert this gray scale image directly.",
                     "Make a black and white copy and try again.",
                     "Cannot convert this gray scale image directly.",
                     "Make a black and white copy and try again.", "Input complete.",
                     "Could not save the image in old.brf: the disk is full.",
                     "Could not save the image in old.pef: the disk is full.",
                     "Unrecognized selection."}));
    EXPECT_EQ(io.disk.contents["old.brf"], "ABCDEFGH\r\n\x0c");
    EXPECT_EQ(io.disk.contents["old.pef"], "old document");
    // The three files put there at the start are still the only ones: a failed save leaves no
    // partial file under another name.
    EXPECT_EQ(io.disk.contents.size(), 3u);
}

}  // namespace
}  // namespace tg
