// The command line, run as a script runs it: the real program file with arguments, files made
// here, and its standard output, standard error, exit status and output files checked.
#include "app/command_line/command_line.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "files/tav_file.h"
#include "platform/command_line_platform.h"
#include "screen/braille_view.h"
#include "tests/chart_reading.h"
#include "tests/import_bytes.h"
#include "tests/pef_check.h"
#include "tests/picture_encoders.h"
#include "tests/program_file.h"
#include "tests/text_pictures.h"

namespace tg {
namespace {

using words = std::vector<std::string>;

// A 6 x 6 DOT picture: dots at (0, 0), (1, 0), (3, 0), (1, 1) and (2, 3) to (5, 3).
const std::string six_by_six_dot = ".. .\r\n .\r\n\r\n  ....\r\n";
// Its braille view: line 1 holds dots 1 4 5 and dot 4, line 2 a blank cell then two of dots 1 4.
const std::string six_by_six_view = "\u2819\u2808\n\u2800\u2809\u2809\n";
// Its TAV file: 6 x 6, a block of 6 x 4 at (0, 0).
const std::string six_by_six_tav =
    std::string("TAV\x0a\x06\x06\x06\x04\x00\x00", 10) +
    std::string("\x01\x01\x00\x01\x00\x00", 6) + std::string("\x00\x01\x00\x00\x00\x00", 6) +
    std::string(6, '\0') + std::string("\x00\x00\x01\x01\x01\x01", 6);
// Its VBG file: the printed lines, cut after the last raised column.
const std::string six_by_six_vbg = "d@ \r\n cc\r\n";
// A gray TAV picture, 3 x 1: values 1, 2 and 4.
const std::string gray_tav = std::string("TAV\x0a\x03\x01\x03\x01\x00\x00\x01\x02\x04", 13);

// A folder with the pictures the tests read, where the program runs.
struct command_line_case : ::testing::Test {
    // Google Test makes a new fixture for each test, so every test starts with these two files in
    // a folder of its own and nothing written by another. The program runs in that folder, which
    // is why the tests can use bare file names.
    command_line_case() {
        folder.write("six.dot", six_by_six_dot);
        folder.write("gray.tav", gray_tav);
    }
    program_file_result run(const words& arguments,
                            const std::map<std::string, std::string>& environment = {}) {
        program_file_run command;
        command.arguments = arguments;
        command.folder = folder.path();
        command.environment = environment;
        // No setup file of the tester's may change the page.
        command.environment.emplace("TAVREL_PRINTER", "");
        // emplace adds an entry only where the key is absent, so a test that passes its own
        // TAVREL_PRINTER keeps it, and all others run with the empty value whatever the tester's
        // environment holds.
        return run_program_file(command);
    }
    scratch_folder folder;
};

using CommandLine = command_line_case;

TEST_F(CommandLine, VersionAndHelp) {
    const program_file_result version = run({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "Tavrel Graphics 1.0\n");
    EXPECT_EQ(version.err, "");

    // Help asked of one command gives the same full text as help asked of the program, so both go
    // through the same checks.
    for (const words& arguments : {words{"--help"}, words{"show", "--help"}}) {
        const program_file_result help = run(arguments);
        EXPECT_EQ(help.status, 0);
        EXPECT_EQ(help.err, "");
        // Every command and every option on a line of its own, each line within 80 columns.
        for (const char* item : {"  show FILE ",
                                 "  convert IN OUT ",
                                 "  emboss FILE ",
                                 "  info FILE ",
                                 "  --help ",
                                 "  --version ",
                                 "  --dots WxH ",
                                 "  --pitch MM|text ",
                                 "  --smooth ",
                                 "  --edge quick|kirsch|prewitt|sobel ",
                                 "  --threshold N|auto ",
                                 "  --page N ",
                                 "  --chart bars|lines|points ",
                                 "  --title TEXT ",
                                 "  --label TEXT@LINE,CELL ",
                                 "  --table NAME ",
                                 "  --negate ",
                                 "  --rotate left|right ",
                                 "  --flip across|down ",
                                 "  --printer TARGET ",
                                 "  --codes setup|none ",
                                 "  check FILE ",
                                 "  --clean ",
                                 "  --tactile ",
                                 "  --text braille|remove ",
                                 "  --wait SECONDS "}) {
            // The line break put before each item makes sure that it begins a line; the same words
            // in the middle of a sentence would not count.
            EXPECT_NE(help.out.find(std::string("\n") + item), std::string::npos) << item;
        }
        std::size_t start = 0;
        // Start is the first character of a line and end its line break, so the difference is the
        // length without the break.
        for (std::size_t end = help.out.find('\n'); end != std::string::npos;
             start = end + 1, end = help.out.find('\n', start)) {
            EXPECT_LE(end - start, 80u) << help.out.substr(start, end - start);
        }
    }
}

// Status 2 is for arguments that cannot be used together or as given; a file that cannot be read,
// drawn or written gives 1 in the tests further down. Nothing may reach the standard output, where
// a script would take it for the result.
TEST_F(CommandLine, UsageErrorsAreOneLineWithStatus2) {
    struct usage_case {
        words arguments;
        std::string first_line;
    };
    const std::vector<usage_case> cases{
        {{"paint", "six.dot"},
         "tavrel: The following arguments were not expected: six.dot paint\n"},
        {{"show"}, "tavrel: FILE is required\n"},
        {{"convert", "six.dot"}, "tavrel: OUT is required\n"},
        {{"show", "six.dot", "--edge", "roberts"},
         "tavrel: --edge: roberts not in {kirsch,prewitt,quick,sobel}\n"},
        {{"show", "six.dot", "--rotate", "up"}, "tavrel: --rotate: up not in {left,right}\n"},
        {{"emboss", "six.dot", "--codes", "off"}, "tavrel: --codes: off not in {none,setup}\n"},
        {{"show", "six.dot", "--codes", "none"},
         "tavrel: The following arguments were not expected: none --codes\n"},
        {{"show", "six.dot", "--dots", "181x6"},
         "tavrel: --dots takes a width and a height from 1 to 180, as in 126x126.\n"},
        {{"show", "six.dot", "--dots", "6"},
         "tavrel: --dots takes a width and a height from 1 to 180, as in 126x126.\n"},
        {{"show", "six.dot", "--threshold", "0"},
         "tavrel: --threshold takes a number from 1 to 65535, or auto.\n"},
        {{"show", "six.dot", "--threshold", "12a"},
         "tavrel: --threshold takes a number from 1 to 65535, or auto.\n"},
        {{"show", "six.dot", "--page", "0"},
         "tavrel: --page takes a page number from 1 to 65535.\n"},
        {{"show", "six.dot", "--label", "ab"},
         "tavrel: --label takes TEXT@LINE,CELL, the cell line and the cell from 1.\n"},
        {{"show", "six.dot", "--label", "ab@0,1"},
         "tavrel: --label takes TEXT@LINE,CELL, the cell line and the cell from 1.\n"},
        {{"show", "six.dot", "--label", "@1,1"},
         "tavrel: --label takes TEXT@LINE,CELL, the cell line and the cell from 1.\n"},
        {{"show", "six.dot", "--label", "ab\x1b@1,1"},
         "tavrel: a label cannot hold control characters.\n"},
        {{"show", "six.dot", "--label", "a\tb@1,1"},
         "tavrel: a label cannot hold control characters.\n"},
        {{"show", "six.dot", "--printer", "out.prn"},
         "tavrel: The following arguments were not expected: out.prn --printer\n"},
        {{"info", "six.dot", "--clean"},
         "tavrel: The following argument was not expected: --clean\n"},
        {{"convert", "six.dot", "six\x1b[2J.tav"},
         "tavrel: a file name cannot hold control characters.\n"},
        {{"convert", "six.dot", "six\n.tav"},
         "tavrel: a file name cannot hold control characters.\n"},
        {{"convert", "six.dot", "six.svg", "--pitch", "0.5"},
         "tavrel: --pitch takes millimetres from 1.0 to 10.0, or text.\n"},
        {{"convert", "six.dot", "six.svg", "--pitch", "2.5mm"},
         "tavrel: --pitch takes millimetres from 1.0 to 10.0, or text.\n"},
        {{"show", "six.dot", "--pitch", "3"},
         "tavrel: The following arguments were not expected: 3 --pitch\n"},
    };
    for (const usage_case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        const program_file_result result = run(c.arguments);
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, c.first_line);
    }
}

TEST_F(CommandLine, ShowWritesTheCellsOfTheBrailleView) {
    struct show_case {
        std::string dot_file;
        std::string dots;
        std::string view;
    };
    // A cell is 2 dots wide and 3 high, so 7 x 9 is 4 cells by 3 lines. Its dot in column 6, row
    // 7, counted from 0, is the middle left one of the last cell, dot 2 or U+2802. Blank cells
    // before it are written, blank cells after the last raised dot are not.
    const std::vector<show_case> cases{
        {six_by_six_dot, "6x6", six_by_six_view},
        // An odd width gives a last cell of one column; blank cell lines stay as empty lines.
        {"\r\n\r\n\r\n\r\n\r\n\r\n\r\n      .\r\n", "7x9", "\n\n\u2800\u2800\u2800\u2802\n"},
        {"\r\n", "4x6", "\n\n"},
    };
    for (const show_case& c : cases) {
        SCOPED_TRACE(c.dots);
        folder.write("case.dot", c.dot_file);
        const program_file_result result = run({"show", "case.dot", "--dots", c.dots});
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(result.out, c.view);
    }
}

TEST_F(CommandLine, ShowGivesTheBrailleViewsRowsWithoutTheirTrailingBlankCells) {
    // A 51 x 30 picture with a scatter of dots, as a TAV file and as the view would show it.
    tavrel image;
    image.width = 51;
    image.height = 30;
    std::string tav = std::string("TAV\x0a\x33\x1e\x33\x1e\x00\x00", 10);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 51; ++x) {
            // The pattern stops at column 39, so the last six of the 26 cells in a row are blank
            // and there is something to cut off. Columns 38 and 39 share the last cell that can
            // hold a dot.
            const bool raised = (x * 7 + y * 3) % 5 == 0 && x < 40;
            tav.push_back(raised ? '\x01' : '\x00');
            if (raised) set_dot(image, static_cast<int16_t>(x), static_cast<int16_t>(y), 1);
        }
    }
    folder.write("scatter.tav", tav);
    const program_file_result result = run({"show", "scatter.tav"});
    ASSERT_EQ(result.status, 0);
    const full_screen view = braille_view_screen(image, braille_place{});
    std::string expected;
    const std::string blank_cell = "\u2800";
    for (int line = 0; line < 10; ++line) {
        std::string row = view.rows[static_cast<std::size_t>(line)];
        // A blank cell is three bytes in UTF-8, and other braille cells share its first bytes, so
        // whole cells are compared and removed, never single bytes. A row that is all blank ends
        // up empty.
        while (row.size() >= blank_cell.size() &&
               row.compare(row.size() - blank_cell.size(), blank_cell.size(), blank_cell) == 0) {
            row.resize(row.size() - blank_cell.size());
        }
        expected += row + "\n";
    }
    EXPECT_EQ(result.out, expected);
}

TEST_F(CommandLine, ConvertRoundTripsThroughEveryFormat) {
    // TAV carries its page size, but DOT and VBG do not, so each step that reads one of those
    // needs --dots 6x6; without it the picture would land on the default page and the bytes of the
    // TAV file would differ.
    EXPECT_EQ(run({"convert", "six.dot", "six.tav", "--dots", "6x6"}).status, 0);
    EXPECT_EQ(folder.read("six.tav"), six_by_six_tav);
    EXPECT_EQ(run({"convert", "six.tav", "six.vbg"}).status, 0);
    EXPECT_EQ(folder.read("six.vbg"), six_by_six_vbg);
    EXPECT_EQ(run({"convert", "six.vbg", "back.dot", "--dots", "6x6"}).status, 0);
    // Each row reaches as far as the picture's last raised column.
    EXPECT_EQ(folder.read("back.dot"), ".. .  \r\n .    \r\n      \r\n  ....\r\n");
    // The round trip closes here: the bytes equal those of the first TAV file although back.dot is
    // padded with blanks. The capital extension also shows that the output format is chosen
    // without regard to case.
    EXPECT_EQ(run({"convert", "back.dot", "back.TAV", "--dots", "6x6"}).status, 0);
    EXPECT_EQ(folder.read("back.TAV"), six_by_six_tav);
    EXPECT_EQ(run({"convert", "six.tav", "six.txt"}).status, 0);
    EXPECT_EQ(folder.read("six.txt"), six_by_six_view);
    // The kind comes from the content, whatever the name says.
    folder.write("really_tav.dot", six_by_six_tav);
    EXPECT_EQ(run({"show", "really_tav.dot"}).out, six_by_six_view);
}

TEST_F(CommandLine, BrailleFilesRoundTrip) {
    EXPECT_EQ(run({"convert", "six.dot", "six.tav", "--dots", "6x6"}).status, 0);
    EXPECT_EQ(run({"convert", "six.tav", "six.brf"}).status, 0);
    EXPECT_EQ(folder.read("six.brf"), "D@ \r\n CC\r\n\x0c");
    EXPECT_EQ(run({"convert", "six.brf", "from_brf.tav"}).status, 0);
    EXPECT_EQ(folder.read("from_brf.tav"), six_by_six_tav);

    // SOURCE_DATE_EPOCH is the usual variable for builds that can be repeated: seconds since 1970.
    // With 0 the date in the document is 1970-01-01 on whatever day the test runs.
    const program_file_result pef =
        run({"convert", "six.tav", "six.pef"}, {{"SOURCE_DATE_EPOCH", "0"}});
    EXPECT_EQ(pef.status, 0);
    EXPECT_EQ(pef.err, "");
    const std::string document = folder.read("six.pef");
    expect_valid_pef(document);
    EXPECT_NE(document.find("<dc:title>six.pef</dc:title>"), std::string::npos);
    EXPECT_NE(document.find("<dc:date>1970-01-01</dc:date>"), std::string::npos);
    // A PEF document is known by its content, whatever its name.
    folder.write("six.xml", document);
    EXPECT_EQ(run({"convert", "six.xml", "from_pef.tav"}).status, 0);
    EXPECT_EQ(folder.read("from_pef.tav"), six_by_six_tav);
    EXPECT_EQ(run({"show", "six.brf"}).out, six_by_six_view);

    folder.write("empty.brf", "");
    const program_file_result empty = run({"show", "empty.brf"});
    EXPECT_EQ(empty.status, 1);
    // Just the program and file name are compared, 18 characters; the reason that follows is left
    // open.
    EXPECT_EQ(empty.err.substr(0, 18), "tavrel: empty.brf:");
    folder.write("not.pef", "<?xml version=\"1.0\"?><html/>");
    EXPECT_EQ(run({"show", "not.pef"}).err, "tavrel: not.pef: This is not a PEF file.\n");
}

TEST_F(CommandLine, PicturesComeInWholeAndPagesAreChosen) {
    // An 8 x 6 picture on an 8 x 6 page, black in its top left 4 x 3 pixels.
    test_picture corner = blank_picture(8, 6);
    for (uint32_t y = 0; y < 3; ++y) {
        for (uint32_t x = 0; x < 4; ++x) corner.at(x, y) = 0;
    }
    // Two full cells, all six dots raised, for the 4 x 3 black pixels; page and picture have the
    // same size, so one pixel is one dot.
    const std::string two_cells = "\u283f\u283f\n\n";
    folder.write("corner.png", png_bytes(corner, png_kind::gray8));
    const program_file_result png = run({"show", "corner.png", "--dots", "8x6"});
    EXPECT_EQ(png.status, 0);
    EXPECT_EQ(png.err, "");
    EXPECT_EQ(png.out, two_cells);

    // The first page is blank and the second is not, so a wrong choice of page shows in the
    // output. Without --page the first one is taken, and its blankness is remarked on the standard
    // error while the blank cells are still written.
    folder.write("pages.gif", gif_bytes({blank_picture(8, 6), corner}));
    EXPECT_EQ(run({"show", "pages.gif", "--dots", "8x6", "--page", "2"}).out, two_cells);
    const program_file_result blank_page = run({"show", "pages.gif", "--dots", "8x6"});
    EXPECT_EQ(blank_page.out, "\n\n");
    EXPECT_EQ(blank_page.err, "tavrel: pages.gif: This image is blank.\n");
    // A page past the end is an error, status 1, not a fall back to the last page. The message
    // gives the count, which for a file without pages is 1.
    const program_file_result no_page = run({"show", "pages.gif", "--page", "3"});
    EXPECT_EQ(no_page.status, 1);
    EXPECT_EQ(no_page.err, "tavrel: pages.gif holds 2 pages: there is no page 3.\n");
    EXPECT_EQ(run({"show", "six.dot", "--page", "2"}).err,
              "tavrel: six.dot holds 1 page: there is no page 2.\n");
    // The second page of a TIFF comes through the picture decoders.
    folder.write("pages.tif", tiff_file({blank_picture(8, 6), corner}, 1, tiff_samples::gray8));
    EXPECT_EQ(run({"show", "pages.tif", "--dots", "8x6", "--page", "2"}).out, two_cells);

    // 40 bytes hold the signature (8) and the header chunk (25) of a PNG and break off 7 bytes
    // into the next chunk, so the file is known as a picture but cannot be decoded. Only the start
    // of the message is fixed; the rest must still be a single line.
    folder.write("cut.png", png_bytes(corner, png_kind::gray8).substr(0, 40));
    const program_file_result cut = run({"show", "cut.png"});
    EXPECT_EQ(cut.status, 1);
    EXPECT_EQ(cut.err.substr(0, 40), "tavrel: Cannot read the picture in cut.p");
    EXPECT_EQ(std::count(cut.err.begin(), cut.err.end(), '\n'), 1);
}

TEST_F(CommandLine, ThresholdAutoTakesOtsusLevel) {
    // Values 1, 2 and 4: the split {1, 2} against {4} parts the classes best.
    EXPECT_EQ(run({"convert", "gray.tav", "otsu.tav", "--threshold", "auto"}).status, 0);
    // Splitting off the 4 gives a variance between the classes of 2/9 * 2.5^2 = 1.39, splitting
    // off the 1 gives 2/9 * 2^2 = 0.89. So only the 4 is raised, and the file's block shrinks to
    // the one dot at column 2, row 0.
    EXPECT_EQ(folder.read("otsu.tav"), std::string("TAV\x0a\x03\x01\x01\x01\x02\x00\x01", 11));
}

TEST_F(CommandLine, LabelsArePlacedLastAtTheirCells) {
    folder.write("blank.dot", "\r\n");
    // The turn makes the 6 x 9 page 9 x 6 first; the label then reads along cell line 1.
    const program_file_result turned =
        run({"show", "blank.dot", "--dots", "6x9", "--label", "ab@1,1", "--rotate", "left"});
    EXPECT_EQ(turned.status, 0);
    EXPECT_EQ(turned.err, "");
    EXPECT_EQ(turned.out, "\u2801\u2803\n\n");
    EXPECT_EQ(
        run({"show", "blank.dot", "--dots", "8x9", "--label", "ab@2,1", "--label", "b@3,4"}).out,
        "\n\u2801\u2803\n\u2800\u2800\u2800\u2803\n");
    struct label_case {
        words arguments;
        std::string line;
    };
    // These give status 1 and not 2: the option is well formed, and only the page, the table or
    // the picture shows that the label cannot go there. A 6 x 9 page has 3 cells across, one too
    // few for abcd. A label of a blank is refused rather than placed unseen.
    const std::vector<label_case> cases{
        {{"show", "blank.dot", "--dots", "6x9", "--label", "abcd@1,1"},
         "tavrel: blank.dot: The label \"abcd\" at cell line 1, cell 1: The label does not fit "
         "inside the image there.\n"},
        {{"show", "blank.dot", "--label", "ab@1,1", "--table", "no-such-table.ctb"},
         "tavrel: blank.dot: The label \"ab\" at cell line 1, cell 1: No braille table can be "
         "made of no-such-table.ctb: loading it failed.\n"},
        {{"show", "gray.tav", "--label", "ab@1,1"},
         "tavrel: gray.tav: The label \"ab\" at cell line 1, cell 1: Braille labels not allowed "
         "in a gray scale image.\n"},
        {{"show", "blank.dot", "--label", " @1,1"},
         "tavrel: blank.dot: The label \" \" gives no raised dot.\n"},
        // The six-dot picture has a dot at the top left, and one in column 4 of row 1.
        {{"show", "six.dot", "--label", "a@1,1"},
         "tavrel: six.dot: The label \"a\" at cell line 1, cell 1 would touch the picture.\n"},
        {{"show", "six.dot", "--label", "a@2,3"},
         "tavrel: six.dot: The label \"a\" at cell line 2, cell 3 would touch the picture.\n"},
    };
    for (const label_case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        const program_file_result result = run(c.arguments);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, c.line);
    }
}

TEST_F(CommandLine, SvgProofPlacesEveryRaisedDotAtTheDotPitch) {
    // Dots 5 and 6 of cell 2, line 2; the proof's own test holds whole files.
    folder.write("two.dot", "\r\n\r\n\r\n\r\n   .\r\n   .\r\n");
    struct pitch_case {
        words pitch;
        const char* size;
        const char* dot_6;
    };
    // The dot lies in column 3, row 5, counted from 0, and the first dot's centre is one radius,
    // 0.75, from each edge. At 2.5 mm that gives 0.75 + 3 * 2.5 = 8.25 and 0.75 + 5 * 2.5 = 13.25.
    // The text spacing is uneven: 2.34 within a cell, 6.2 from cell to cell and 10.16 from line to
    // line, so 0.75 + 6.2 + 2.34 = 9.29 and 0.75 + 10.16 + 2 * 2.34 = 15.59.
    const std::vector<pitch_case> cases{
        // The setup's pitch, 2.5 mm each way.
        {{}, "width=\"10.00mm\" height=\"15.00mm\"", "cx=\"8.25\" cy=\"13.25\""},
        {{"--pitch", "3.2"}, "width=\"12.80mm\" height=\"19.20mm\"", "cx=\"10.35\" cy=\"16.75\""},
        {{"--pitch", "text"}, "width=\"12.40mm\" height=\"20.32mm\"", "cx=\"9.29\" cy=\"15.59\""},
    };
    for (const pitch_case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.pitch));
        words arguments{"convert", "two.dot", "two.svg", "--dots", "4x6"};
        arguments.insert(arguments.end(), c.pitch.begin(), c.pitch.end());
        ASSERT_EQ(run(arguments).status, 0);
        const std::string proof = folder.read("two.svg");
        EXPECT_NE(proof.find(c.size), std::string::npos) << proof;
        // With the closing tag in the searched text, dot 6 must be the last circle of the file:
        // nothing is drawn after the lowest raised dot.
        EXPECT_NE(proof.find(std::string("<circle ") + c.dot_6 + " r=\"0.75\"/>\n</svg>\n"),
                  std::string::npos)
            << proof;
    }
}

TEST_F(CommandLine, OptionsApplyInTheirOwnOrder) {
    // Threshold before negative: 1 2 4 -> 0 1 1 -> 1 0 0 (the other way round gives 1 1 0).
    const std::string thresholded_negative = std::string("TAV\x0a\x03\x01\x01\x01\x00\x00\x01", 11);
    // The same two options in either order of typing must give the same bytes. The program has one
    // fixed order of its own, and the place of an option in the command says nothing.
    for (const words& arguments :
         {words{"convert", "gray.tav", "out.tav", "--threshold", "2", "--negate"},
          words{"convert", "gray.tav", "out.tav", "--negate", "--threshold", "2"}}) {
        SCOPED_TRACE(::testing::PrintToString(arguments));
        EXPECT_EQ(run(arguments).status, 0);
        EXPECT_EQ(folder.read("out.tav"), thresholded_negative);
    }
    // Turn before mirror: the top left dot turns to the bottom left, then comes back up.
    folder.write("corner.dot", ".\r\n");
    for (const words& arguments :
         {words{"show", "corner.dot", "--dots", "2x2", "--rotate", "left", "--flip", "down"},
          words{"show", "corner.dot", "--dots", "2x2", "--flip", "down", "--rotate", "left"}}) {
        // Done the other way round, the mirror would send the dot to the bottom left and the turn
        // on to the bottom right, which is dot 5, U+2810, and not dot 1.
        SCOPED_TRACE(::testing::PrintToString(arguments));
        EXPECT_EQ(run(arguments).out, "\u2801\n");
    }
    // Mirroring across and turning right both take the top left dot to the top right, dot 4, so
    // the two expected cells are the same.
    EXPECT_EQ(run({"show", "corner.dot", "--dots", "2x2", "--flip", "across"}).out, "\u2808\n");
    EXPECT_EQ(run({"show", "corner.dot", "--dots", "2x2", "--rotate", "right"}).out, "\u2808\n");
    // The edge detector runs before the threshold, so its gray result is made black and white.
    const program_file_result edges =
        run({"convert", "six.dot", "edges.vbg", "--threshold", "1", "--edge", "quick"});
    EXPECT_EQ(edges.status, 0);
    EXPECT_EQ(edges.err, "");
    EXPECT_TRUE(folder.has("edges.vbg"));
    EXPECT_EQ(run({"convert", "six.dot", "smooth.dot", "--threshold", "1", "--smooth"}).status, 0);
    // A black-and-white picture needs no threshold and keeps its dots.
    EXPECT_EQ(run({"show", "six.dot", "--dots", "6x6", "--threshold", "200"}).out, six_by_six_view);
}

TEST_F(CommandLine, InfoWritesTheStatisticsReport) {
    // The region is the box round the raised dots: 6 x 4 = 24 of 36 places, 66.7%, and 8 of those
    // 24 are raised, 33.3%. Columns and rows count from 1 in the report, and the two empty rows
    // below are the bottom margin.
    const program_file_result result = run({"info", "six.dot", "--dots", "6x6"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out,
              "The display space is 6 dots wide by 6 dots high.\n"
              "The image is in a region 6 dots wide by 4 dots high.\n"
              "It extends from columns 1 to 6, and from rows 1 to 4.\n"
              "Left margin 0, right margin 0, top margin 0, bottom margin 2.\n"
              "The region is 66.7% of the display with density 33.3%.\n"
              "This black and white image is printer ready.\n");
    EXPECT_EQ(run({"info", "gray.tav"}).out,
              "The display space is 3 dots wide by 1 dots high.\n"
              "The image is in a region 3 dots wide by 1 dots high.\n"
              "It extends from columns 1 to 3, and from rows 1 to 1.\n"
              "Left margin 0, right margin 0, top margin 0, bottom margin 0.\n"
              "The region is 100.0% of the display with density 100.0%.\n"
              "This gray scale image has minimum data value 1, maximum 4.\n");
}

// 20 x 10, row 3: a stray dot at column 1, a speck of 2 at columns 7 and 8, and a line of 4 at
// columns 13 to 16, which is neither.
const std::string loose_tav = std::string("TAV\x0a\x14\x0a\x10\x01\x00\x02", 10) +
                              std::string("\x01\0\0\0\0\0\x01\x01\0\0\0\0\x01\x01\x01\x01", 16);

TEST_F(CommandLine, CheckWritesTheFindingsAndItsStatusSaysWhetherThePictureIsReady) {
    folder.write("loose.tav", loose_tav);
    const program_file_result found = run({"check", "loose.tav"});
    // Status 3 sets a picture with findings apart from one that could not be checked at all, which
    // is 1, and from a ready one, which is 0, so a script can tell them apart without reading the
    // text.
    EXPECT_EQ(found.status, 3);
    EXPECT_EQ(found.out,
              "Stray dot at column 1, row 3.\n"
              "Speck of 2 dots at column 7, row 3.\n"
              "2 findings.\n");
    EXPECT_EQ(found.err, "");
    const program_file_result ready = run({"check", "six.dot", "--dots", "6x6"});
    EXPECT_EQ(ready.status, 0);
    EXPECT_EQ(ready.out, "Nothing found that fingers cannot read.\n");
    // The picture is cleaned before it is checked, so the same file now passes; the file itself is
    // only read.
    const program_file_result cleaned = run({"check", "loose.tav", "--clean"});
    EXPECT_EQ(cleaned.status, 0);
    EXPECT_EQ(cleaned.out, "Nothing found that fingers cannot read.\n");
    const program_file_result gray = run({"check", "gray.tav"});
    EXPECT_EQ(gray.status, 1);
    EXPECT_EQ(gray.out, "");
    EXPECT_EQ(gray.err, "tavrel: gray.tav: cannot check a gray scale image.\n");
}

TEST_F(CommandLine, CleanRemovesTheStrayDotsAndSpecksAfterEveryOtherOption) {
    folder.write("loose.tav", loose_tav);
    EXPECT_EQ(run({"convert", "loose.tav", "clean.tav", "--clean"}).status, 0);
    EXPECT_EQ(folder.read("clean.tav"),
              std::string("TAV\x0a\x14\x0a\x04\x01\x0c\x02\x01\x01\x01\x01", 14));
    // After the negative nothing is alone: the holes where the stray dot and the speck were
    // are kept (removed first, they would have been raised by the negative).
    EXPECT_EQ(run({"convert", "loose.tav", "kept.tav", "--negate", "--clean"}).status, 0);
    const std::string kept = folder.read("kept.tav");
    // The negative raises the empty rows too, so the block is the whole page: 10 bytes of header
    // and 20 * 10 dots. The size is asserted first because substr throws when it starts past the
    // end.
    ASSERT_EQ(kept.size(), 10u + 200u);
    EXPECT_EQ(
        kept.substr(10 + 2 * 20, 20),
        std::string("\0\x01\x01\x01\x01\x01\0\0\x01\x01\x01\x01\0\0\0\0\x01\x01\x01\x01", 20));
    // The picture's single raised dot goes, and the line of cells shows none.
    folder.write("corner.dot", ".\r\n");
    // The only dot of the picture is a stray one, so cleaning may leave nothing; that is still a
    // success and gives an empty line.
    EXPECT_EQ(run({"show", "corner.dot", "--dots", "2x2", "--clean"}).out, "\n");
    // Cleaning needs a black and white picture even for TAV, a format that can hold gray. The
    // refusal comes before the output file is made.
    const program_file_result gray = run({"convert", "gray.tav", "gray_out.tav", "--clean"});
    EXPECT_EQ(gray.status, 1);
    EXPECT_EQ(gray.err, "tavrel: gray_out.tav needs a black and white picture; add --threshold\n");
    EXPECT_FALSE(folder.has("gray_out.tav"));
}

// 42 x 42 pixels of white with a dark blue square of 16 x 16 at (13, 13): 3 x 3 dots a pixel
// on the page of 126 x 126, the square's dots 39 to 86.
std::string blue_square_png() {
    test_picture picture = blank_picture(42, 42);
    picture.colours.assign(42 * 42 * 3, 255);
    for (uint32_t y = 13; y < 29; ++y) {
        for (uint32_t x = 13; x < 29; ++x) {
            // Three bytes a pixel, row after row: pixel (13, 13) starts at (13 * 42 + 13) * 3 =
            // 1677. All bytes were set to 255 first, so what is not written here stays white.
            uint8_t* rgb = &picture.colours[(y * 42 + x) * 3];
            rgb[0] = 30;
            rgb[1] = 40;
            rgb[2] = 120;
        }
    }
    return png_bytes(picture, png_kind::rgb8);
}

TEST_F(CommandLine, TactileMakesAPictureFileADrawingInEachCommand) {
    folder.write("square.png", blue_square_png());
    // This remark belongs on the standard error, where it does not mix with the cells or the
    // report that the command writes on its standard output.
    const std::string drawn =
        "tavrel: square.png: Drawn from 2 colours (1 background, 1 textured): 1031 dots "
        "raised.\n";
    const program_file_result converted = run({"convert", "square.png", "square.tav", "--tactile"});
    EXPECT_EQ(converted.status, 0);
    EXPECT_EQ(converted.err, drawn);
    const std::string tav = folder.read("square.tav");
    // 126 x 126, black and white, the square's outline the box of the dots (48 x 48 at 39,
    // 39), its corner cut off to keep it one dot wide; the blank dot inside it, where row 40
    // of the grid is left out; then the grid's column 44.
    ASSERT_EQ(tav.size(), 10u + 48u * 48u);
    EXPECT_EQ(tav.substr(0, 10), std::string("TAV\x0a\x7e\x7e\x30\x30\x27\x27", 10));
    // The first 8 dots of row y of the block, which lies behind the 10 bytes of header. Column 0
    // and row 0 here are column 39 and row 39 of the page.
    const auto row = [&tav](int y) {
        std::string dots;
        for (int x = 0; x < 8; ++x) dots += tav[10 + y * 48 + x] != 0 ? '#' : '.';
        return dots;
    };
    EXPECT_EQ(row(0), ".#######");
    EXPECT_EQ(row(1), "#.......");
    EXPECT_EQ(row(2), "#....#..");
    // Column 39 is the right half of its cell, and the corner dot is cut, so that cell has only
    // dots 5 and 6 (U+2830). Two cells of outline follow with dots 1 and 4, and then the cell of
    // columns 44 and 45 adds dot 3 for the texture on row 41 (U+280D).
    const program_file_result shown = run({"show", "square.png", "--tactile"});
    EXPECT_EQ(shown.status, 0);
    EXPECT_EQ(shown.err, drawn);
    // Row 39, the outline's top, is the top row of the fourteenth cell line (dots 1 and 4),
    // the corner cut and column 44 of the grid below it.
    EXPECT_NE(shown.out.find("\u2830\u2809\u2809\u280d"), std::string::npos) << shown.out;
    const program_file_result info = run({"info", "square.png", "--tactile"});
    EXPECT_EQ(info.status, 0);
    EXPECT_NE(info.out.find("black and white"), std::string::npos) << info.out;
    const program_file_result embossed =
        run({"emboss", "square.png", "--tactile", "--printer", "out.prn"});
    EXPECT_EQ(embossed.status, 0);
    EXPECT_TRUE(folder.has("out.prn"));

    // The file decides here, so this is status 1; a clash between two options, as with --threshold
    // below, is known from the arguments alone and gives 2.
    const program_file_result not_a_picture = run({"show", "six.dot", "--tactile"});
    EXPECT_EQ(not_a_picture.status, 1);
    EXPECT_EQ(not_a_picture.err, "tavrel: six.dot: --tactile needs a picture file.\n");
    const program_file_result with_threshold =
        run({"show", "square.png", "--tactile", "--threshold", "3"});
    EXPECT_EQ(with_threshold.status, 2);
    // Only the first line of the message is compared; more may follow it.
    EXPECT_EQ(with_threshold.err.substr(0, with_threshold.err.find('\n') + 1),
              "tavrel: --tactile makes a black and white drawing; leave out --threshold.\n");
    // An edge detector makes the drawing gray, and --threshold is not there to undo that: the
    // line names what to leave out instead.
    const program_file_result edged = run({"show", "square.png", "--tactile", "--edge", "sobel"});
    // The drawing is made and announced before its result proves to be gray, so the remark stands
    // ahead of the refusal. The usual advice to add --threshold would be of no use here, as that
    // option is refused along with --tactile.
    EXPECT_EQ(edged.status, 1);
    EXPECT_EQ(edged.err, drawn +
                             "tavrel: square.png needs a black and white picture; with --tactile, "
                             "leave out --smooth and --edge\n");
    // The drawing can be judged before it is embossed: its outline and texture hold nothing
    // that fingers cannot read.
    const program_file_result checked = run({"check", "square.png", "--tactile"});
    EXPECT_EQ(checked.status, 0);
    EXPECT_EQ(checked.out, "Nothing found that fingers cannot read.\n");
    EXPECT_EQ(checked.err, drawn);
}

TEST_F(CommandLine, TextPutsThePrintOfATactileDrawingIntoBrailleOrClearsIt) {
    ASSERT_TRUE(text_pictures_available());
    // Lines close under each other beside a dark area: they go into the key with numbers.
    std::vector<printed_text> print;
    const char* names[] = {"Northern", "Southern", "Eastern", "Western"};
    for (int i = 0; i < 8; ++i) {
        print.push_back({20, 100 + 50 * i, 30, std::string(names[i % 4]) + " harbour traffic"});
    }
    folder.write("words.png",
                 png_of_svg(svg_page(1260, 1260, {{480, 0, 780, 1000, "#203060"}}, print)));
    const program_file_result braille =
        run({"convert", "words.png", "words.brf", "--tactile", "--text", "braille"});
    EXPECT_EQ(braille.status, 0);
    // The key in print goes to the standard output, one numbered line for each line of text. The
    // first two are 27 characters each with their line breaks, hence 54.
    EXPECT_EQ(braille.out.substr(0, 54),
              "1 Northern harbour traffic\n2 Southern harbour traffic\n");
    EXPECT_EQ(std::count(braille.out.begin(), braille.out.end(), '\n'), 8);
    // The form feed that ends the picture's page stands right before the key, so the key starts a
    // page of its own. In braille ASCII # is the number sign and A after it is 1, and the comma is
    // the capital sign.
    const std::string brf = folder.read("words.brf");
    // The key page after the picture's: the number sign, the capital sign, the letters.
    EXPECT_NE(brf.find("\f#A ,NORTHERN HARBOUR TRAFFIC\r\n#B ,SOUTHERN HARBOUR TRAFFIC\r\n"),
              std::string::npos)
        << brf;

    const program_file_result removed =
        run({"convert", "words.png", "clear.brf", "--tactile", "--text", "remove"});
    EXPECT_EQ(removed.status, 0);
    EXPECT_EQ(removed.out, "");
    const std::string cleared = folder.read("clear.brf");
    // One form feed means one page: with the words removed there is no key to write.
    EXPECT_EQ(std::count(cleared.begin(), cleared.end(), '\f'), 1);

    // The check's last line is its summary: the key is not written after it.
    const program_file_result checked =
        run({"check", "words.png", "--tactile", "--text", "braille"});
    EXPECT_EQ(checked.status, 0);
    EXPECT_EQ(checked.out, "Nothing found that fingers cannot read.\n");

    // The option has no meaning of its own, so it is refused as a usage error and the picture is
    // not shown without its words.
    const program_file_result without = run({"show", "words.png", "--text", "braille"});
    EXPECT_EQ(without.status, 2);
    EXPECT_EQ(without.err.substr(0, without.err.find('\n') + 1),
              "tavrel: --text reads the words of a tactile drawing; add --tactile.\n");
}

TEST_F(CommandLine, TheReadPrintIsWrittenInTheBrailleTableThatTableNames) {
    ASSERT_TRUE(text_pictures_available());
    std::vector<printed_text> print;
    for (int i = 0; i < 4; ++i) print.push_back({20, 100 + 50 * i, 30, "Northern harbour traffic"});
    folder.write("words.png",
                 png_of_svg(svg_page(1260, 1260, {{480, 0, 780, 1000, "#203060"}}, print)));
    const program_file_result contracted = run({"convert", "words.png", "words.brf", "--tactile",
                                                "--text", "braille", "--table", "en-ueb-g2.ctb"});
    EXPECT_EQ(contracted.status, 0);
    // The labels in the picture are contracted braille, not the setup's uncontracted.
    const std::string brf = folder.read("words.brf");
    EXPECT_NE(brf.find(",NOR!RN H>B\\R TRA6IC"), std::string::npos) << brf;
    EXPECT_EQ(brf.find("HARBOUR"), std::string::npos) << brf;

    // The table fails only when the words are to be written, after the drawing is done, so the
    // remark about the drawing comes first and the error second, each on a line of its own.
    const program_file_result unusable =
        run({"show", "words.png", "--tactile", "--text", "braille", "--table", "nosuch.ctb"});
    EXPECT_EQ(unusable.status, 1);
    EXPECT_EQ(unusable.err,
              "tavrel: words.png: Drawn from 2 colours (2 background, 0 textured): 176 dots "
              "raised.\ntavrel: words.png: No braille table can be made of nosuch.ctb: loading "
              "it failed.\n");
}

TEST_F(CommandLine, ASetupFileTooLargeToReadIsSaidAndTheDefaultsAreUsed) {
    // A copy of the program beside a sparse setup file of 1 GB that begins with a page size.
    const std::string program = folder / "tavrel";
    // The setup file is found beside the program, so the program is copied into the test's folder
    // rather than a setup file being put next to the built one.
    std::filesystem::copy_file(TAVREL_PROGRAM, program);
    folder.write("tavrel.cfg", "Dots=2\nLines=3\n");
    // Growing the file this way fills it with zero bytes that take next to no room on a file
    // system with sparse files. The two settings at its head stay readable, so only the size can
    // be the ground for refusing it.
    std::filesystem::resize_file(folder.path() / "tavrel.cfg", std::uintmax_t{1} << 30);
    folder.write("corner.dot", ".\r\n");
    program_file_run command;
    command.program = program;
    command.arguments = {"show", "corner.dot"};
    command.folder = folder.path();
    const program_file_result result = run_program_file(command);
    EXPECT_EQ(result.status, 0);
    // None of the file is used, not even the page size at its start, and the command still
    // succeeds: the remark is a warning.
    EXPECT_EQ(result.err, "tavrel: The setup file is too large: the defaults are used.\n");
    // The default page of 126 x 126 dots: 42 lines of cells.
    EXPECT_EQ(result.out, "\u2801" + std::string(42, '\n'));
}

// The expected bytes are written in pieces because the 1 after ESC is a hex digit and would be
// taken into the escape. A form feed ends the page before the closing code.
TEST_F(CommandLine, EmbossSendsThePrintedBytesToTheChosenPrinter) {
    // The setup's graphics mode code (ESCAPE 1) before the picture, its text mode code (ESCAPE ])
    // after it.
    const std::string printed =
        "\x1b"
        "1d@ \r\n cc\r\n\x0c\x1b]";
    const std::string printer = folder / "printer.out";
    EXPECT_EQ(run({"emboss", "six.dot", "--dots", "6x6"}, {{"TAVREL_PRINTER", printer}}).status, 0);
    EXPECT_EQ(folder.read("printer.out"), printed);
    // --printer wins over the variable; a file printer is appended to.
    const program_file_result second =
        run({"emboss", "six.dot", "--dots", "6x6", "--printer", printer},
            {{"TAVREL_PRINTER", folder / "other.out"}});
    EXPECT_EQ(second.status, 0);
    EXPECT_EQ(second.out, "");
    EXPECT_EQ(second.err, "");
    // Two jobs one after the other, each with its own codes: the second neither replaced the first
    // nor went to the printer named by the variable, whose file was not even made.
    EXPECT_EQ(folder.read("printer.out"), printed + printed);
    EXPECT_FALSE(folder.has("other.out"));
    // A command receives the bytes on its standard input.
    EXPECT_EQ(run({"emboss", "six.dot", "--dots", "6x6", "--printer", "|cat > piped.out"}).status,
              0);
    // A bar at the start of the target makes the rest a shell command, which runs in the folder of
    // the program, so piped.out is found there.
    EXPECT_EQ(folder.read("piped.out"), printed);
    // --codes none sends the picture alone; setup is the default.
    EXPECT_EQ(
        run({"emboss", "six.dot", "--dots", "6x6", "--codes", "none", "--printer", "bare.out"})
            .status,
        0);
    // The form feed belongs to the page and not to the codes, so it stays when they are left out.
    EXPECT_EQ(folder.read("bare.out"), "d@ \r\n cc\r\n\x0c");
    EXPECT_EQ(
        run({"emboss", "six.dot", "--dots", "6x6", "--codes", "setup", "--printer", "set.out"})
            .status,
        0);
    EXPECT_EQ(folder.read("set.out"), printed);
}

TEST_F(CommandLine, EmbossGivesUpOnAPrinterThatTakesNothingWhenItsWaitRunsOut) {
    folder.write("corner.dot", ".\r\n");
    const auto start = std::chrono::steady_clock::now();
    // The command never reads its input. The few bytes of the job fit into a pipe, so a write that
    // succeeds is not enough: the job counts as taken only when the command is done. The limit of
    // 5 seconds below is well short of the 30 that waiting for the command would take.
    const program_file_result result =
        run({"emboss", "corner.dot", "--dots", "2x3", "--printer", "|sleep 30", "--wait", "1"});
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "tavrel: the printer did not take the job in 1 second.\n");
    const program_file_result zero = run({"emboss", "corner.dot", "--wait", "0"});
    EXPECT_EQ(zero.status, 2);
    EXPECT_EQ(zero.err, "tavrel: --wait takes a number of seconds from 1 to 65535.\n");
}

// In the program's own process, with the 30 s of patience made 100 ms.
TEST(CommandLinePrinterLine, ASlowPrinterIsSaidOnceOnTheStandardError) {
    const scratch_folder folder;
    folder.write("corner.dot", ".\r\n");
    // Run in the test's own process because the patience cannot be set from the command line here.
    // The working folder is then the tester's, so the files are given by their whole paths.
    command_line_platform io(folder / "tavrel");
    io.printer_patience = 100;
    testing::internal::CaptureStderr();
    // cat takes every byte at once, but the shell lives for another half second, five times the
    // patience of 100 ms. The remark must still come once and not at each turn of waiting, and the
    // job ends with status 0.
    const int status = run_command_line(io, {"emboss", folder / "corner.dot", "--dots", "2x3",
                                             "--printer", "|cat > /dev/null; sleep 0.5"});
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "tavrel: the printer is not taking the job; waiting.\n");
    EXPECT_EQ(status, 0);
}

TEST_F(CommandLine, EveryErrorIsOneLineAndStatus1) {
    folder.write("notes.xyz", "hello");
    folder.write("bad.tav", "TAX\x0a");
    folder.write("bad.wpg", "hello");
    folder.write("bad.tif", "hello, world");
    // A folder with the extension of a picture: the name passes, but it must not be opened as a
    // file, and the message is the same as for a missing one.
    std::filesystem::create_directory(folder.path() / "folder.dot");
    struct error_case {
        words arguments;
        std::string line;
        // A file that must not be there afterwards.
        std::string not_made;
    };
    // Each message names the file that matters: the input when reading fails, the output when its
    // format or folder is the trouble. The threshold 5 is refused because no value of the gray
    // picture reaches it, while a black and white picture takes 200 without complaint in an
    // earlier test. A printer command that ends with a status other than 0 counts as a failed
    // write, even though it was started.
    const std::vector<error_case> cases{
        {{"show", "missing.tav"}, "tavrel: missing.tav: File not found.\n", ""},
        {{"info", "folder.dot"}, "tavrel: folder.dot: File not found.\n", ""},
        {{"convert", "notes.xyz", "out.tav"},
         "tavrel: notes.xyz: This is not a kind of file that Tavrel Graphics reads.\n",
         "out.tav"},
        {{"convert", "bad.tav", "out.tav"},
         "tavrel: bad.tav: Sorry, this file is not a Tavrel image file.\n",
         "out.tav"},
        {{"show", "bad.wpg"}, "tavrel: bad.wpg: File is not a WP file.\n", ""},
        {{"show", "bad.tif"},
         "tavrel: Cannot read the picture in bad.tif: it is not a PNG, JPEG, GIF, WebP, TIFF, PDF "
         "or SVG picture.\n",
         ""},
        {{"convert", "six.dot", "six.png"},
         "tavrel: six.png has no extension that names an output format: .tav, .vbg, .dot, .brf, "
         ".pef, .txt or .svg.\n",
         "six.png"},
        {{"convert", "gray.tav", "gray.vbg"},
         "tavrel: gray.vbg needs a black and white picture; add --threshold\n",
         "gray.vbg"},
        {{"convert", "gray.tav", "gray.svg"},
         "tavrel: gray.svg needs a black and white picture; add --threshold\n",
         "gray.svg"},
        {{"show", "gray.tav"},
         "tavrel: gray.tav needs a black and white picture; add --threshold\n",
         ""},
        {{"emboss", "gray.tav", "--printer", "p.out"},
         "tavrel: gray.tav needs a black and white picture; add --threshold\n",
         "p.out"},
        {{"show", "gray.tav", "--threshold", "5"},
         "tavrel: gray.tav: The threshold 5 lies above the largest dot value, 4.\n",
         ""},
        {{"convert", "six.dot", "no/such/folder.tav"},
         "tavrel: Could not save the image in no/such/folder.tav: the folder does not exist.\n",
         ""},
        {{"emboss", "six.dot", "--printer", "no/such/printer"},
         "tavrel: Cannot open the printer no/such/printer.\n",
         ""},
        {{"emboss", "six.dot", "--printer", "|exit 3"},
         "tavrel: Cannot write to the printer |exit 3.\n",
         ""},
        // Split on the Report Panel, whole on standard error.
        {{"emboss", "six.dot", "--printer",
          "no/such/folder of printers/the braille embosser in room 12 at school"},
         "tavrel: Cannot open the printer no/such/folder of printers/the braille embosser in room "
         "12 at school.\n",
         ""},
    };
    for (const error_case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        const program_file_result result = run(c.arguments);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, c.line);
        // An empty name means that the command has no output file to look for.
        if (!c.not_made.empty()) {
            EXPECT_FALSE(folder.has(c.not_made));
        }
    }
    // A failed convert leaves an old file as it was.
    folder.write("kept.tav", "old");
    EXPECT_EQ(run({"convert", "gray.tav", "kept.vbg"}).status, 1);
    EXPECT_EQ(folder.read("kept.tav"), "old");
}

TEST_F(CommandLine, ReaderRemarksGoToTheStandardErrorAndTheCommandGoesOn) {
    // Version 9 and one byte short of its block.
    folder.write("old.tav", std::string("TAV\x09\x02\x01\x02\x01\x00\x00\x01", 11));
    // The header promises a block of 2 x 1 dots and only the first is there; the missing one
    // counts as not raised, so the cell has dot 1 alone. Both remarks carry the file name, and the
    // status stays 0 because there is still a picture to show.
    const program_file_result result = run({"show", "old.tav"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "\u2801\n");
    EXPECT_EQ(result.err,
              "tavrel: old.tav: Difference found in Tavrel version number.\n"
              "tavrel: old.tav: Unexpected end of file.\n");
}

TEST_F(CommandLine, ClipArtAndScansAreDrawnWithTheWholePictureInView) {
    // 4 x 6 drawing units on a 4 x 6 page: a line along the bottom, its far end left out.
    folder.write("line.wpg",
                 wpg_bytes(wpg_record(15, {0x0001, 4, 6}) + wpg_record(5, {0, 0, 3, 0})));
    const program_file_result drawn = run({"show", "line.wpg", "--dots", "4x6"});
    EXPECT_EQ(drawn.status, 0);
    EXPECT_EQ(drawn.err, "");
    // Columns 0 to 2 of the bottom row are set and column 3 is the end left out: dots 3 and 6 in
    // the first cell (U+2824), only dot 3 in the second (U+2804).
    EXPECT_EQ(drawn.out, "\n\u2824\u2804\n");

    // An 8 x 8 scan on a 4 x 4 page, two pixels a dot: the top left 4 x 4 pixels are dark.
    std::string pixels(64, '\0');
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) pixels[static_cast<std::size_t>(y * 8 + x)] = '\xc8';
    }
    folder.write("scan.tif", tiff_bytes(tiff_order::intel, plain_fields(8, 8, 8), pixels));
    const program_file_result scanned = run({"show", "scan.tif", "--dots", "4x4"});
    EXPECT_EQ(scanned.status, 0);
    EXPECT_EQ(scanned.err, "");
    // The 4 x 4 dark pixels become 2 x 2 dots, which are dots 1, 2, 4 and 5 of the first cell.
    // Four rows of dots need a second line of cells, here an empty one.
    EXPECT_EQ(scanned.out, "\u281b\n\n");
}

TEST_F(CommandLine, EveryTiffIsReadAsThePictureItemReadsItWithOrWithoutAPage) {
    // Black lines on white paper, stored black as 0: a cross through the middle of 8 x 8 pixels.
    std::string pixels(64, '\xff');
    for (int i = 0; i < 8; ++i) {
        pixels[static_cast<std::size_t>(3 * 8 + i)] = '\0';
        pixels[static_cast<std::size_t>(i * 8 + 3)] = '\0';
    }
    std::vector<tiff_field> fields = plain_fields(8, 8, 8);
    // Field 262 says how values stand for brightness, and 1 means that 0 is black. TIFF wants its
    // fields in ascending order of their numbers, so this one is inserted at its place and not
    // added at the end.
    fields.insert(fields.begin() + 3, tiff_field{262, 3, 1, {1}});
    folder.write("cross.tif", tiff_bytes(tiff_order::intel, fields, pixels));
    // Both forms must give the same cells: naming page 1 may not turn ink and paper round.
    for (const words& page : {words{}, words{"--page", "1"}}) {
        SCOPED_TRACE(::testing::PrintToString(page));
        words arguments{"show", "cross.tif", "--dots", "8x8", "--threshold", "auto"};
        arguments.insert(arguments.end(), page.begin(), page.end());
        const program_file_result shown = run(arguments);
        EXPECT_EQ(shown.status, 0);
        EXPECT_EQ(shown.err, "");
        // The ink is raised, the paper not: column 4 and row 4 (1-based).
        EXPECT_EQ(shown.out, "\u2800\u2838\n\u2809\u2839\u2809\u2809\n\u2800\u2818\n");
        // The cross reaches all four edges, so the region is the whole 8 x 8. Its row and column
        // share one dot, which makes 8 + 8 - 1 = 15, and 15 / 64 is 23.4%.
        arguments[0] = "info";
        const program_file_result told = run(arguments);
        // 15 dots of 64.
        EXPECT_NE(told.out.find("with density 23.4%."), std::string::npos) << told.out;
    }
}

TEST_F(CommandLine, AFolderOfPicturesBecomesBrailleFilesInOneLoop) {
    folder.write("a.dot", ".\r\n");
    folder.write("b.dot", " .\r\n");
    // The loop stops with status 1 at the first failure, so the shell's status speaks for both
    // files. A page of 2 x 3 is a single cell: dot 1 is the letter a, dot 4 the sign @.
    const std::string loop = std::string("for f in a b; do ") + TAVREL_PROGRAM +
                             " convert $f.dot $f.vbg --dots 2x3 || exit 1; done";
    program_file_run shell;
    shell.program = "/bin/sh";
    shell.arguments = {"-c", loop};
    shell.folder = folder.path();
    EXPECT_EQ(run_program_file(shell).status, 0);
    EXPECT_EQ(folder.read("a.vbg"), "a\r\n");
    EXPECT_EQ(folder.read("b.vbg"), "@\r\n");
}

TEST(Install, PutsTheProgramAndItsManualPageUnderThePrefix) {
    const scratch_folder prefix;
    const std::string build = std::filesystem::path(TAVREL_PROGRAM).parent_path().string();
    program_file_run install;
    install.program = "/bin/sh";
    // Installs from the build folder that holds the tested program into a scratch prefix, so
    // nothing on the tester's system is touched. The quotes keep a path with blanks in one piece.
    install.arguments = {"-c", "cmake --install '" + build + "' --prefix '" +
                                   prefix.path().string() + "' >/dev/null"};
    ASSERT_EQ(run_program_file(install).status, 0);
    ASSERT_TRUE(prefix.has("share/man/man1/tavrel.1"));
    program_file_run installed;
    installed.program = prefix / "bin/tavrel";
    installed.arguments = {"--version"};
    EXPECT_EQ(run_program_file(installed).out, "Tavrel Graphics 1.0\n");
    program_file_run manual;
    manual.program = "/bin/sh";
    manual.arguments = {"-c", "man -l '" + (prefix / "share/man/man1/tavrel.1") + "'"};
    // A fixed width keeps the lines of the page from depending on the tester's terminal, where a
    // narrow one could break the phrases looked for below. The empty standard error checks that
    // the formatter had nothing to complain of.
    manual.environment = {{"MANWIDTH", "80"}};
    const program_file_result page = run_program_file(manual);
    EXPECT_EQ(page.status, 0);
    EXPECT_EQ(page.err, "");
    for (const char* part : {"NAME", "tavrel - make tactile pictures and emboss them as braille",
                             "THE MENUS", "THE COMMAND LINE", "OPTIONS", "THE SETUP FILE",
                             "THE PRINTER", "EXIT STATUS", "~/.config/tavrel/tavrel.cfg"}) {
        EXPECT_NE(page.out.find(part), std::string::npos) << part;
    }
}

TEST_F(CommandLine, ATableOfNumbersIsDrawnAsItsChart) {
    folder.write("fruit.csv", "Fruit,North,South\nApples,12,5\nFigs,7,9\nPlums,-3,4\n");
    const program_file_result saved =
        run({"convert", "fruit.csv", "fruit.tav", "--title", "Fruit sold"});
    EXPECT_EQ(saved.status, 0);
    EXPECT_EQ(saved.err, "");
    tavrel chart;
    // The saved file is read back through the program's own reader, so what is checked below is
    // the chart in the file and not one still in memory.
    const std::unique_ptr<input_file> in = memory_input(folder.read("fruit.tav"));
    EXPECT_FALSE(read_tav(chart, *in).failed());
    const chart_reading read = read_chart(chart, "en-ueb-g1.ctb");
    for (const char* text : {"Fruit sold", "North", "South", "Figs"}) {
        EXPECT_FALSE(read.labels_reading(text).empty()) << text;
    }
    // The bars come row by row of the table, North before South: 12 and 5 for Apples, 7 and 9 for
    // Figs, -3 and 4 for Plums. There must be exactly six before they are matched with the values
    // by index.
    const std::vector<read_bar> bars = read_bars(chart, read);
    const double values[] = {12, 5, 7, 9, -3, 4};
    ASSERT_EQ(bars.size(), 6u);
    for (std::size_t i = 0; i < bars.size(); ++i) {
        // A value seldom falls exactly on a row of dots, so a bar may end one row off. The -3
        // checks a bar that ends on the other side of zero.
        EXPECT_NEAR(bars[i].end_row, read.row_of(values[i]), 1.0) << i;
    }
    // The setup's page or --dots; a chart of lines has no bars.
    const program_file_result shown =
        run({"show", "fruit.csv", "--chart", "lines", "--dots", "100x90"});
    EXPECT_EQ(shown.status, 0);
    // 90 rows of dots at 3 to a cell are 30 lines, so the chart was laid out for the page of
    // --dots.
    EXPECT_EQ(std::count(shown.out.begin(), shown.out.end(), '\n'), 30);
    struct test_case {
        words arguments;
        int status;
        std::string err;
    };
    folder.write("words.csv", "A,B\nx,1\ny,two\n");
    // A table or page that the chart cannot be made from gives 1; chart options with another kind
    // of file, or an unknown kind of chart, give 2. Rows count from 1 with the heading as the
    // first, so y,two is row 3. Too narrow a page is refused with the width it would need, not
    // drawn cut off.
    const test_case cases[] = {
        {{"show", "words.csv"},
         1,
         "tavrel: words.csv: Row 3, column 2: \"two\" is not a number.\n"},
        {{"info", "fruit.csv", "--chart", "points"},
         1,
         "tavrel: fruit.csv: A chart of points needs numbers in its first column.\n"},
        {{"show", "fruit.csv", "--dots", "40x126"},
         1,
         "tavrel: fruit.csv: The chart needs 57 dots across; the page has 40.\n"},
        {{"show", "fruit.csv", "--table", "nosuch.ctb"},
         1,
         "tavrel: fruit.csv: No braille table can be made of nosuch.ctb: loading it failed.\n"},
        {{"show", "six.dot", "--chart", "bars"},
         2,
         "tavrel: --chart and --title take a table of numbers (.csv); six.dot is not one.\n"},
        {{"show", "six.dot", "--title", "Six"},
         2,
         "tavrel: --chart and --title take a table of numbers (.csv); six.dot is not one.\n"},
        {{"show", "fruit.csv", "--chart", "pie"},
         2,
         "tavrel: --chart: pie not in {bars,lines,points}\n"},
    };
    for (const test_case& c : cases) {
        SCOPED_TRACE(c.arguments.back());
        const program_file_result result = run(c.arguments);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.err, c.err);
        EXPECT_EQ(result.out, "");
    }
}

}  // namespace
}  // namespace tg
