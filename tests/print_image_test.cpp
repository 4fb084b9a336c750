// Printing an image: the bytes that reach the printer, the refusal, the ready question and a
// printer that fails, both called directly on an image and through the Print or Save menu.
#include "embosser/print_image.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/program.h"
#include "tests/test_platform.h"

namespace tg {
namespace {

// A count of zero or less gives an empty string.
std::string repeated(const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
}

// In these tests a value of 1 is a dot the printer can emboss, and a value of 2 is a gray one that
// makes print_image refuse the whole image.
struct dot_at {
    int16_t x;
    int16_t y;
    int16_t value;
};

// One print_image call on a fresh image with the given dots, on a Report Panel of its own.
struct print_run {
    // The keys are the complete script for the run. A test that makes the printer fail sets the
    // fields of io after this and before print, because print runs the whole job before it
    // returns.
    explicit print_run(const std::string& keys) : io(keys) {}

    // The panel and the dialogue last only for this call. What the tests check afterwards is
    // recorded in io, which outlives them.
    void print(uint8_t width, uint8_t height, const std::vector<dot_at>& dots) {
        image->width = width;
        image->height = height;
        for (const dot_at& dot : dots) set_dot(*image, dot.x, dot.y, dot.value);
        winframe report_panel(io, report_panel_place);
        dialogue ui{io, report_panel, slots};
        print_image(ui, *image, setup);
    }

    test_platform io;
    slot_table slots{};
    std::unique_ptr<tavrel> image = std::make_unique<tavrel>();
    printer setup;
};

// Each case compares the complete byte string, so a stray blank, a missing line end or a second
// form feed fails it.
TEST(PrintImage, BandsOfCellsThenTheFormFeed) {
    struct print_case {
        const char* what;
        uint8_t width;
        uint8_t height;
        std::vector<dot_at> dots;
        // Each band of three dot rows is one line ended by CR LF, and each character in it stands
        // for a cell two dots wide. The form feed closes the job.
        std::string bytes;
    };
    // The dot at column 5, row 7 falls in cell 5 / 2 = 2 of band 7 / 3 = 2, hence two line ends,
    // two blanks and the character for a middle right dot. Likewise 125 / 3 = 41 line ends and 125
    // / 2 = 62 blanks come before the last corner. Blank bands ahead of the first dot are bare
    // line ends, and bands after the last dot are not sent. From the first dot on, lines are
    // filled with blanks to the rightmost cell in use, not to the image width: with a dot in
    // column 9 that is 5 cells, even when the image is 20 dots wide.
    const std::vector<print_case> cases = {
        {"one dot at column 5, row 7", 126, 126, {{5, 7, 1}}, "\r\n\r\n  \"\r\n\x0c"},
        {"a blank image", 126, 126, {}, "\x0c"},
        {"the first row filled",
         6,
         6,
         {{0, 0, 1}, {1, 0, 1}, {2, 0, 1}, {3, 0, 1}, {4, 0, 1}, {5, 0, 1}},
         "ccc\r\n\x0c"},
        {"the first dot in row 3", 6, 6, {{0, 3, 1}}, "\r\na\r\n\x0c"},
        {"the first dot in row 2", 6, 6, {{0, 2, 1}}, "'\r\n\x0c"},
        {"the rightmost dot in column 9", 20, 9, {{0, 0, 1}, {9, 4, 1}}, "a    \r\n    \"\r\n\x0c"},
        {"blank cells inside the width are sent",
         12,
         9,
         {{0, 0, 1}, {9, 6, 1}},
         "a    \r\n     \r\n    @\r\n\x0c"},
        {"only the bottom-right dot",
         126,
         126,
         {{125, 125, 1}},
         repeated("\r\n", 41) + std::string(62, ' ') + ",\r\n\x0c"},
    };
    for (const print_case& c : cases) {
        SCOPED_TRACE(c.what);
        // ENTER is the only key in the script, so a job that asked anything beyond the ready
        // question would find no key for it.
        print_run run{"\r"};
        run.print(c.width, c.height, c.dots);
        EXPECT_EQ(run.io.printed, c.bytes);
        EXPECT_EQ(run.io.report_lines, std::vector<std::string>{"Printer output is complete."});
        // Key 0 is that ENTER, so this is the screen as it stood when the answer was read.
        EXPECT_EQ(run.io.screen_at_key(0).text(25, 2, 41),
                  "Press ENTER when ready, ESCAPE to cancel.");
        // A blank image opens the printer too, since its form feed still has to be sent.
        EXPECT_EQ(run.io.printer_opens, 1);
    }
}

// The list holds how many bytes had been printed at each flush. The third line adds two blanks,
// one character and CR LF, so 4 + 5 = 9. The form feed is the tenth byte and adds no entry.
TEST(PrintImage, EachLineIsFlushedWhenItIsSent) {
    print_run run{"\r"};
    run.print(126, 126, {{5, 7, 1}});
    // After "\r\n", "\r\n" and "  \"\r\n".
    EXPECT_EQ(run.io.printer_flushes, (std::vector<std::size_t>{2, 4, 9}));
}

// One dot of value 2 among dots of value 1 is enough for the refusal. The key script is empty
// because the image must be turned down before the ready question and before the printer is
// opened.
TEST(PrintImage, GrayImageIsRefusedWithoutAQuestion) {
    print_run run{""};
    run.print(10, 10, {{0, 0, 1}, {4, 4, 2}, {5, 5, 1}});
    EXPECT_EQ(run.io.report_lines,
              (std::vector<std::string>{"Cannot print this gray scale image directly.",
                                        "Make a black and white copy and try again."}));
    EXPECT_EQ(run.io.keys_read(), 0u);
    EXPECT_EQ(run.io.printer_opens, 0);
}

TEST(PrintImage, ReadyQuestionIsAskedUntilEnterOrEscape) {
    {
        // Three keys are read: two that are refused, then ESCAPE, which ends the job without a
        // report line and without opening the printer.
        print_run run{"x \x1b"};
        run.print(6, 6, {{0, 0, 1}});
        EXPECT_EQ(run.io.keys_read(), 3u);
        EXPECT_EQ(run.io.screen_at_key(2).text(25, 2, 41),
                  "Press ENTER when ready, ESCAPE to cancel.");
        // "x" and the blank are refused with the bell, each once the question is back.
        EXPECT_EQ(run.io.bells, (std::vector<std::size_t>{1, 2}));
        EXPECT_TRUE(run.io.report_lines.empty());
        EXPECT_EQ(run.io.printer_opens, 0);
        EXPECT_EQ(run.io.printed, "");
    }
    {
        // A refused key does not spoil the job: the ENTER after it still prints.
        print_run run{"k\r"};
        run.print(6, 6, {{0, 0, 1}});
        EXPECT_EQ(run.io.printed, "a\r\n\x0c");
        EXPECT_EQ(run.io.report_lines, std::vector<std::string>{"Printer output is complete."});
        EXPECT_EQ(run.io.bells, std::vector<std::size_t>{1});
    }
}

TEST(PrintImage, PrinterFailureIsReportedNotCompletion) {
    {
        print_run run{"\r"};
        // With this set the open itself fails, after the ready question has been answered with
        // ENTER.
        run.io.printer_fails = true;
        run.print(126, 126, {{5, 7, 1}});
        EXPECT_EQ(run.io.report_lines,
                  std::vector<std::string>{"Cannot open the printer test printer."});
    }
    // The device takes some bytes, then refuses every write: the rest of the job is dropped.
    struct limit_case {
        // The number of bytes the device takes before it refuses.
        long limit;
        std::string bytes;
    };
    // The whole job is ten bytes, so a limit of 3 stops it between the CR and the LF of the second
    // line.
    const std::vector<limit_case> cases = {
        {0, ""}, {3, "\r\n\r"}, {9, "\r\n\r\n  \"\r\n"},  // only the form feed is lost
    };
    for (const limit_case& c : cases) {
        SCOPED_TRACE(c.limit);
        print_run run{"\r"};
        run.io.printer_limit = c.limit;
        run.print(126, 126, {{5, 7, 1}});
        EXPECT_EQ(run.io.printed, c.bytes);
        // Comparing the whole list also proves that the completion line is not said after a
        // failure.
        EXPECT_EQ(run.io.report_lines,
                  std::vector<std::string>{"Cannot write to the printer test printer."});
    }
}

TEST(PrintImage, ALongPrinterNameSplitsTheFailureAtAWordBoundary) {
    const std::string name = "|lpr -P braille-embosser-in-the-resource-room -o media=braille";
    struct failure_case {
        bool fails_to_open;
        std::vector<std::string> said;
    };
    // The first lines are 72 and 76 characters long. Keeping the last word on them would make 87
    // and 91, so it moves to a second line, and the split falls at a blank, never inside the name.
    const failure_case cases[] = {
        {true,
         {"Cannot open the printer |lpr -P braille-embosser-in-the-resource-room -o",
          "media=braille."}},
        {false,
         {"Cannot write to the printer |lpr -P braille-embosser-in-the-resource-room -o",
          "media=braille."}},
    };
    for (const failure_case& c : cases) {
        SCOPED_TRACE(c.fails_to_open ? "open" : "write");
        print_run run{"\r"};
        run.io.printer_label = name;
        if (c.fails_to_open) {
            run.io.printer_fails = true;
        } else {
            // A limit of 0 lets the open succeed and makes the first write fail, which leads to
            // the other message.
            run.io.printer_limit = 0;
        }
        run.print(126, 126, {{5, 7, 1}});
        EXPECT_EQ(run.io.report_lines, c.said);
    }
}

// The job without a panel, as the command line sends it: what happened comes back as a value,
// a long printer name whole in the one failure line that the panel splits.
TEST(SendImageToPrinter, GivesWhatHappenedWithoutAPanel) {
    const std::string name = "|lpr -P braille-embosser-in-the-resource-room -o media=braille";
    struct job_case {
        const char* title;
        bool fails_to_open;
        // The value -1 sets no limit, as the case whose job is taken shows.
        long limit;
        std::vector<outcome_line> lines;
    };
    // The failure text stays in one piece here, and panel_fit::at_blanks travels with it to say
    // where a panel may split it.
    const std::vector<job_case> cases{
        {"taken", false, -1, {{line_role::progress, "Printer output is complete."}}},
        {"not opened",
         true,
         -1,
         {{line_role::failure, "Cannot open the printer " + name + ".", panel_fit::at_blanks}}},
        {"bytes lost",
         false,
         3,
         {{line_role::failure, "Cannot write to the printer " + name + ".", panel_fit::at_blanks}}},
    };
    for (const job_case& c : cases) {
        SCOPED_TRACE(c.title);
        // No keys are scripted, because this call asks no ready question.
        test_platform io{""};
        io.printer_label = name;
        io.printer_fails = c.fails_to_open;
        io.printer_limit = c.limit;
        tavrel image;
        // Two by three dots is exactly one cell. Its line is one character and CR LF, 3 bytes, so
        // the limit of 3 leaves no room for the form feed.
        image.width = 2;
        image.height = 3;
        set_dot(image, 0, 0, 1);
        printer setup;
        const outcome job = send_image_to_printer(
            io, [] {}, image, setup, mode_codes::left_out);
        EXPECT_EQ(job.lines, c.lines);
        // The outcome is only returned: nothing is written to a panel on the way.
        EXPECT_TRUE(io.report_lines.empty());
    }
}

TEST(PrintMenu, BlankImageSendsOnlyTheFormFeed) {
    // Counted from 0, key 2 chooses the image, key 3 answers the ready question, and keys 4 and 5
    // are ESCAPE and y, which end the program.
    test_platform io{"31a\r\x1by"};
    run_program(io);
    EXPECT_EQ(io.printed, "\x0c");
    EXPECT_EQ(io.report_lines, std::vector<std::string>{"Printer output is complete."});
    EXPECT_EQ(io.screen_at_key(2).text(25, 2, 22), "Which image? (A/B/C): ");
    // Back at level 1 afterwards.
    EXPECT_EQ(io.screen_at_key(4).text(6, 2, 42), "* Menu Level 1. Select from the following:");
}

TEST(PrintMenu, NoImageChosenSkips) {
    // There is no ENTER in this script: a letter outside A to C ends the operation before the
    // ready question.
    test_platform io{"31d\x1by"};
    run_program(io);
    EXPECT_EQ(io.report_lines, std::vector<std::string>{"Skipping image operation."});
    EXPECT_EQ(io.printer_opens, 0);
}

TEST(PrintMenu, PrinterThatCannotBeOpenedIsNamed) {
    // ENTER is still needed, since the printer is opened only after the ready question.
    test_platform io{"31b\r\x1by"};
    io.printer_fails = true;
    run_program(io);
    EXPECT_EQ(io.report_lines, std::vector<std::string>{"Cannot open the printer test printer."});
    EXPECT_EQ(io.screen_at_key(4).text(6, 2, 42), "* Menu Level 1. Select from the following:");
}

}  // namespace
}  // namespace tg
