// PDF and SVG pages through the picture item: the helper programs' requests and answers stood in
// for by the test platform, then the real pdftoppm and rsvg-convert on pages written as text.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "import/picture_formats.h"
#include "tests/dot_pictures.h"
#include "tests/picture_encoders.h"
#include "tests/program_session.h"
#include "tests/session_keys.h"

namespace tg {
namespace {

using lines = std::vector<std::string>;
using words = std::vector<std::string>;

// What the tests' pdfinfo prints: a page count, then a size and a rotation for each page. Pages 1
// and 2, the ones the tests open, have the same size, so both lead to the same resolution. Page 3
// has another size and is turned by 90 degrees.
const std::string three_letter_pages =
    "Pages:           3\n"
    "Page    1 size:  612 x 792 pts (letter)\n"
    "Page    1 rot:   0\n"
    "Page    2 size:  612 x 792 pts (letter)\n"
    "Page    2 rot:   0\n"
    "Page    3 size:  100 x 50 pts\n"
    "Page    3 rot:   90\n";

// A 4 x 2 page: black on the left half, white on the right.
const std::string small_pgm =
    std::string("P5\n4 2\n255\n") + std::string("\0\0\xff\xff\0\0\xff\xff", 8);

// The keys give the file name, then page 2, then the answers for slot A. The resolution follows
// from the size pdfinfo reports: 792 points are 11 inches, and 1008 pixels / 11 = 91.636.
TEST(PageRenderers, APdfPageIsDrawnAtTheResolutionThatFitsThePage) {
    test_platform io(
        "741sheet.pdf\r2\r"
        "ay"
        "n" +
        leave_program);
    io.disk.contents["sheet.pdf"] = "%PDF-1.4 whatever";
    // One function answers both programs and tells them apart by the command's first word. Both
    // must get the file's whole bytes as input, since their commands end in "-" and name no file.
    io.helper = [](const child_request& request, const std::string& input) {
        EXPECT_EQ(input, "%PDF-1.4 whatever");
        if (request.command[0] == "pdfinfo")
            return child_result{child_end::finished, three_letter_pages};
        return child_result{child_end::finished, small_pgm};
    };
    const auto state = run_session(io);
    // One run to learn the pages and one to draw: the page that was not chosen must not cost a run
    // of its own.
    ASSERT_EQ(io.helper_runs.size(), 2u);
    EXPECT_EQ(io.helper_runs[0].command, (words{"pdfinfo", "-f", "1", "-l", "65535", "-"}));
    // 126 dots x 8 pixels over 792 points high: 91.636 dots per inch.
    EXPECT_EQ(io.helper_runs[1].command,
              (words{"pdftoppm", "-gray", "-r", "91.636", "-f", "2", "-l", "2", "-"}));
    EXPECT_EQ(io.helper_runs[1].input_name, "sheet.pdf");
    // Each renderer runs with 1 GiB of address space at most.
    EXPECT_EQ(io.helper_runs[0].memory_limit, 1073741824u);
    EXPECT_EQ(io.helper_runs[1].memory_limit, 1073741824u);
    // The prompt is looked at after 13 keys: 3 for "741" and 10 for "sheet.pdf" with its return.
    // The next key is the "2" that answers it.
    EXPECT_EQ(prompt_at_key(io, 3 + 10), " The file holds 3 pages. Page number? (1 to 3):");
    // The size comes from the picture that pdftoppm returned, 4 x 2, and not from the points
    // pdfinfo gave.
    EXPECT_EQ(io.report_lines[0], "The picture is 4 pixels wide and 2 pixels high.");
    // The whole row of 126 dots is compared, so the four pixels must have been enlarged across it:
    // 62 raised dots for the black half, then 64 blank ones.
    EXPECT_EQ(picture_of(*state->image_slots[slot_a], 0, 0, 126, 1)[0],
              std::string(62, '#') + std::string(64, '.'));
}

// pdfinfo is the first program run for a PDF, so its failure ends the import before a page number
// is asked for. That is why the keys go straight from the file name to leaving the program.
TEST(PageRenderers, AHelperThatFailsIsNamedWithItsReason) {
    struct test_case {
        const char* name;
        child_end end;
        std::string reason;
    };
    const test_case cases[] = {
        {"not installed", child_end::not_started,
         "pdfinfo could not be run; it comes with poppler-utils."},
        {"too slow", child_end::timed_out, "pdfinfo took longer than 20 seconds and was stopped."},
        {"damaged", child_end::failed, "pdfinfo could not draw it; the file may be damaged."},
        {"too large", child_end::out_of_memory,
         "pdfinfo needed more memory than the 1 GiB a page may take."},
    };
    for (const test_case& c : cases) {
        SCOPED_TRACE(c.name);
        test_platform io("741sheet.pdf\r" + leave_program);
        io.disk.contents["sheet.pdf"] = "%PDF-1.4";
        // The failed run still returns some output. The exact comparison of the report below shows
        // that none of it is taken for a page list or shown to the user.
        io.helper = [&c](const child_request&, const std::string&) {
            return child_result{c.end, "ignored"};
        };
        run_session(io);
        EXPECT_EQ(io.report_lines, (lines{"Cannot read the picture in sheet.pdf.", c.reason}));
    }
}

// An SVG needs no run to learn its pages, so a single helper run is expected and no page number is
// among the keys. The box is 126 dots x 8 pixels = 1008 each way, and -a keeps the drawing's
// proportions inside it.
TEST(PageRenderers, AnSvgIsDrawnIntoTheBoxOfThePage) {
    test_picture drawn = blank_picture(4, 2);
    drawn.at(0, 0) = 0;
    test_platform io(
        "741plan.svg\r"
        "ay"
        "n" +
        leave_program);
    io.disk.contents["plan.svg"] = svg_text(20, 10, 0, 0, 5, 5);
    io.helper = [&drawn](const child_request&, const std::string&) {
        return child_result{child_end::finished, png_bytes(drawn, png_kind::gray8)};
    };
    run_session(io);
    ASSERT_EQ(io.helper_runs.size(), 1u);
    EXPECT_EQ(io.helper_runs[0].command,
              (words{"rsvg-convert", "-a", "-w", "1008", "-h", "1008", "-f", "png"}));
    EXPECT_EQ(io.helper_runs[0].memory_limit, 1073741824u);
    // The size reported is that of the PNG that came back, not the 1008 x 1008 box that was asked
    // for.
    EXPECT_EQ(io.report_lines[0], "The picture is 4 pixels wide and 2 pixels high.");
}

// rsvg-convert leaves out a picture that it cannot decode under the memory limit and still draws
// the page; its log (on its standard output, before the PNG) is where that shows.
TEST(PageRenderers, AnSvgWhosePictureRanOutOfMemoryIsRefused) {
    // The same valid PNG follows the log in both cases, and the run ends as finished both times,
    // so the text of the log alone decides between refusal and drawing.
    const std::string page = png_bytes(blank_picture(4, 2), png_kind::gray8);
    struct test_case {
        const char* name;
        std::string log;
        lines report;
        // The answers after the file name: none after a refusal.
        std::string answers;
    };
    const test_case cases[] = {
        {"out of memory",
         "could not load image \"data:image/png;base64,iVBORw0KGgo\": I/O error: Insufficient "
         "memory to store a 20000 by 20000 image; try exiting some applications to reduce memory "
         "usage\n",
         {"Cannot read the picture in plan.svg.",
          "rsvg-convert needed more memory than the 1 GiB a page may take."},
         ""},
        // Only the cause counts, not the name the file gives its picture.
        {"another cause",
         "element rect id=None will not be filtered with \"#blur\": link not found: #blur\n"
         "could not load image \"memory.png\": invalid URL\n",
         {"The picture is 4 pixels wide and 2 pixels high."},
         "ayn"},
    };
    for (const test_case& c : cases) {
        SCOPED_TRACE(c.name);
        // After a refusal the program is back at its menus, where "ayn" would be taken as menu
        // keys; hence the answers differ by case.
        test_platform io("741plan.svg\r" + c.answers + leave_program);
        io.disk.contents["plan.svg"] = svg_text(20, 10, 0, 0, 5, 5);
        io.helper = [&](const child_request&, const std::string&) {
            // Log and PNG arrive as one string, so the reader has to find where the picture begins
            // behind the text.
            return child_result{child_end::finished, c.log + page};
        };
        run_session(io);
        ASSERT_EQ(io.helper_runs.size(), 1u);
        // This variable makes rsvg-convert write its log; without it a picture left out for lack
        // of memory would go unnoticed.
        EXPECT_EQ(io.helper_runs[0].environment, (words{"RSVG_LOG=1"}));
        // Must stop the test when the report is too short, because the next check steps
        // c.report.size() lines into it. Just those first lines are compared, as a drawn page may
        // report more after its size.
        ASSERT_GE(io.report_lines.size(), c.report.size());
        EXPECT_EQ(lines(io.report_lines.begin(), io.report_lines.begin() + c.report.size()),
                  c.report);
    }
}

// The memory files are written to a temporary folder, and the real helper programs run on them.
class host_helpers_platform : public test_platform {
public:
    using test_platform::test_platform;
    // Runs the real program instead of asking the helper function. The command, environment and
    // memory limit pass through unchanged; only the input name is replaced by the path on disk.
    // The unnamed ofstream is closed at the end of its statement, so the bytes are on disk before
    // the program starts. The file has to be removed before the folder, since rmdir takes only an
    // empty one.
    child_result run_child(const child_request& request) override {
        // mkdtemp writes the folder's real name over the X's, so this must be a writable array and
        // not a pointer to a literal.
        char folder[] = "/tmp/tavrel-pages-XXXXXX";
        if (::mkdtemp(folder) == nullptr) return {};
        const std::string path = std::string(folder) + "/input";
        std::ofstream(path, std::ios::binary) << disk.contents[request.input_name];
        child_request on_disk = request;
        on_disk.input_name = path;
        child_result result = run_host_child(on_disk);
        std::remove(path.c_str());
        ::rmdir(folder);
        return result;
    }
};

// The shell's "command -v" ends with status 0 when it finds the program. The name is pasted into
// the shell line as it is, so pass a plain program name.
bool installed(const char* program) {
    return std::system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0;
}

TEST(PageRenderers, RealPdfAndSvgPagesComeInWithTheirInkRaised) {
    if (!installed("pdftoppm") || !installed("rsvg-convert")) GTEST_SKIP() << "no helpers";
    struct test_case {
        const char* name;
        std::string bytes;
        // The page fitted into 1008 x 1008 pixels: 612 x 792 points give 612 * 1008 / 792 = 779 by
        // 1008, and 200 x 100 gives 1008 by 504.
        std::string size_line;
    };
    // Both pages are black on their left half.
    const test_case cases[] = {
        {"sheet.pdf", pdf_text(612, 792, 0, 0, 306, 792),
         "The picture is 779 pixels wide and 1008 pixels high."},
        {"plan.svg", svg_text(200, 100, 0, 0, 100, 100),
         "The picture is 1008 pixels wide and 504 pixels high."},
    };
    for (const test_case& c : cases) {
        SCOPED_TRACE(c.name);
        host_helpers_platform io("741" + std::string(c.name) +
                                 "\r"
                                 "ay"
                                 "y" +
                                 leave_program);
        io.disk.contents[c.name] = c.bytes;
        const auto state = run_session(io);
        EXPECT_EQ(io.report_lines[0], c.size_line);
        EXPECT_EQ(io.report_lines.back(), "Image operation complete.");
        const tavrel& a = *state->image_slots[slot_a];
        // At 8 pixels to a dot the black half ends near column 49 for the PDF and 63 for the SVG,
        // so columns 0 to 3 are ink and columns 70 to 73 are paper in both.
        EXPECT_EQ(picture_of(a, 0, 0, 4, 1)[0], "####");
        EXPECT_EQ(picture_of(a, 70, 0, 4, 1)[0], "....");
    }
}

// A 381-byte SVG whose PNG announces 20000 x 20000 pixels: rsvg-convert needs 1.2 GB for it.
TEST(PageRenderers, ARealSvgWithAPictureLargerThanTheMemoryLimitIsRefused) {
    if (!installed("rsvg-convert")) GTEST_SKIP() << "no helpers";
    host_helpers_platform io("741huge.svg\r" + leave_program);
    io.disk.contents["huge.svg"] =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
        "width=\"100\" height=\"100\"><rect width=\"50\" height=\"50\"/><image width=\"100\" "
        "height=\"100\" xlink:href=\"data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAATiAAAE4gCAAAAADG"
        "GxnlAAAARElEQVR4nO3OMQEAAAgDoPUvrcdC6AEJyAAAAAAAAAAAAAAAAAAAAAAAAADwQq4DAAAAAAAAAAAAAAAAAA"
        "AA"
        "AAAAANQC4RWs1sjLgQgAAAAASUVORK5CYII=\"/></svg>";
    const auto state = run_session(io);
    EXPECT_EQ(io.report_lines,
              (lines{"Cannot read the picture in huge.svg.",
                     "rsvg-convert needed more memory than the 1 GiB a page may take."}));
    // The black rectangle at the top left would have raised these dots if the page had been drawn
    // without its picture, so blank dots show that nothing of it reached slot A.
    EXPECT_EQ(picture_of(*state->image_slots[slot_a], 0, 0, 4, 1)[0], "....");
}

// The colour at pixel x of the first row, and the page's size, read with colour asked for.
struct first_colour {
    picture_size size;
    // Stays 0, 0, 0 when reading fails, which matches none of the colours the tests expect.
    std::array<int, 3> colour{};
};

// Opens the first page and asks for colour before or after doing so. A decoder that does not agree
// before the page is open is asked again afterwards, and one of the two must succeed.
first_colour colour_read(test_platform& io, const std::string& name, bool ask_first) {
    std::string failure;
    const child_runner run_child = [&io](const child_request& request) {
        return io.run_child(request);
    };
    std::unique_ptr<picture_decoder> page =
        open_picture(io.files(), run_child, name, page_size{}, failure);
    EXPECT_NE(page, nullptr) << failure;
    // A function that returns a value cannot use ASSERT, so each pointer is checked with EXPECT
    // and then tested again before it is used.
    if (!page) return {};
    const bool agreed_first = ask_first && page->ask_colour();
    EXPECT_TRUE(page->open_page(0)) << page->failure;
    EXPECT_TRUE(agreed_first || page->ask_colour());
    // The size is taken after colour was agreed to, because asking may have the page drawn again
    // and the new picture can differ in size.
    first_colour out{page->size(), {}};
    picture_row row;
    EXPECT_TRUE(page->next_row(row)) << page->failure;
    EXPECT_NE(row.colour, nullptr);
    if (row.colour == nullptr) return out;
    // The pixel a quarter of the way across, at three bytes per pixel: width 1008 gives pixel 252
    // at byte 756, and width 2 gives pixel 0.
    const std::size_t at = std::size_t{out.size.width / 4} * 3;
    out.colour = {row.colour[at], row.colour[at + 1], row.colour[at + 2]};
    return out;
}

TEST(PageRenderers, AskedForColourPdftoppmDrawsThePageInColour) {
    // A 2 x 1 page: orange, then white.
    const std::string small_ppm =
        std::string("P6\n2 1\n255\n") + std::string("\xc8\x78\x28\xff\xff\xff", 6);
    for (bool ask_first : {true, false}) {
        SCOPED_TRACE(ask_first ? "asked before the page" : "asked after the page");
        test_platform io;
        io.disk.contents["sheet.pdf"] = "%PDF-1.4";
        // The gray answer is 4 pixels wide and the colour one 2, so the width checked below tells
        // which drawing was read.
        io.helper = [&](const child_request& request, const std::string&) {
            if (request.command[0] == "pdfinfo")
                return child_result{child_end::finished, three_letter_pages};
            if (request.command[1] == "-gray") return child_result{child_end::finished, small_pgm};
            return child_result{child_end::finished, small_ppm};
        };
        const first_colour read = colour_read(io, "sheet.pdf", ask_first);
        EXPECT_EQ(read.colour, (std::array<int, 3>{200, 120, 40}));
        EXPECT_EQ(read.size.width, 2u);
        // Asked for first, the page is drawn once, in colour; asked for after, drawn again.
        ASSERT_EQ(io.helper_runs.size(), ask_first ? 2u : 3u);
        // Same resolution as for gray, with "-gray" left out. Page 0 of the decoder is page 1 for
        // pdftoppm.
        EXPECT_EQ(io.helper_runs.back().command,
                  (words{"pdftoppm", "-r", "91.636", "-f", "1", "-l", "1", "-"}));
    }
}

// The PDF is asked for colour after its page is open and the SVG before, so both orders run with
// real programs. The colour fills the whole page, and "1 0 0 rg" is PDF's way to set a red fill.
TEST(PageRenderers, RealPdfAndSvgPagesComeInTheirColours) {
    if (!installed("pdftoppm") || !installed("rsvg-convert")) GTEST_SKIP() << "no helpers";
    host_helpers_platform io;
    io.disk.contents["sheet.pdf"] = pdf_boxes(612, 792, {{0, 0, 612, 792}}, "1 0 0 rg");
    io.disk.contents["plan.svg"] = svg_text(200, 100, 0, 0, 200, 100, "#00ff00");
    EXPECT_EQ(colour_read(io, "sheet.pdf", false).colour, (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(colour_read(io, "plan.svg", true).colour, (std::array<int, 3>{0, 255, 0}));
}

}  // namespace
}  // namespace tg
