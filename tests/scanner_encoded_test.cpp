// Scanner files written by a real encoder, libtiff 4.5.0 (Debian libtiff-tools), kept here as
// their bytes:
//   gray_intel:    raw2tiff -M -w 5 -l 4 -d byte -b 1 -p minisblack -c none -r 2
//   gray_motorola: tiffcp -B -r 3 of gray_intel
//   bilevel_intel: ppm2tiff -c none -r 1 -R 300 of a 10 x 3 PBM
// The gray picture holds, row by row, 0 1 2 3 4 / 5 0 1 2 3 / 4 5 0 1 2 / 3 4 5 0 1; the bilevel
// rows are 1010010111 / 0100000001 / 1111100000.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/dot_pictures.h"
#include "tests/program_session.h"
#include "tests/session_keys.h"

namespace tg {
namespace {

using lines = std::vector<std::string>;

// Puts small TIFF files, held as byte strings, on the test disk, imports them through the menus
// and compares the dots of image A and the report lines with the expected text. encoded_run
// supplies the shared key script, value_rows turns the dots into text, and report_from gives the
// report from a named line on. The strings are built with their lengths because the bytes contain
// zeros, and a plain literal would end at the first one.
const std::string gray_intel{
    "\x49\x49\x2a\x00\x1c\x00\x00\x00\x00\x01\x02\x03\x04\x05\x00\x01"
    "\x02\x03\x04\x05\x00\x01\x02\x03\x04\x05\x00\x01\x0d\x00\x00\x01"
    "\x03\x00\x01\x00\x00\x00\x05\x00\x00\x00\x01\x01\x03\x00\x01\x00"
    "\x00\x00\x04\x00\x00\x00\x02\x01\x03\x00\x01\x00\x00\x00\x08\x00"
    "\x00\x00\x03\x01\x03\x00\x01\x00\x00\x00\x01\x00\x00\x00\x06\x01"
    "\x03\x00\x01\x00\x00\x00\x01\x00\x00\x00\x0a\x01\x03\x00\x01\x00"
    "\x00\x00\x01\x00\x00\x00\x11\x01\x04\x00\x02\x00\x00\x00\xbe\x00"
    "\x00\x00\x12\x01\x03\x00\x01\x00\x00\x00\x01\x00\x00\x00\x15\x01"
    "\x03\x00\x01\x00\x00\x00\x01\x00\x00\x00\x16\x01\x03\x00\x01\x00"
    "\x00\x00\x02\x00\x00\x00\x17\x01\x03\x00\x02\x00\x00\x00\x0a\x00"
    "\x0a\x00\x1c\x01\x03\x00\x01\x00\x00\x00\x01\x00\x00\x00\x53\x01"
    "\x03\x00\x01\x00\x00\x00\x01\x00\x00\x00\x00\x00\x00\x00\x08\x00"
    "\x00\x00\x12\x00\x00\x00",
    198};

// Holds the same picture as gray_intel, so the test expects the same dots from both. What differs
// in the report is the strip size, 3 rows here and 2 there.
const std::string gray_motorola{
    "\x4d\x4d\x00\x2a\x00\x00\x00\x1c\x00\x01\x02\x03\x04\x05\x00\x01"
    "\x02\x03\x04\x05\x00\x01\x02\x03\x04\x05\x00\x01\x00\x0d\x01\x00"
    "\x00\x03\x00\x00\x00\x01\x00\x05\x00\x00\x01\x01\x00\x03\x00\x00"
    "\x00\x01\x00\x04\x00\x00\x01\x02\x00\x03\x00\x00\x00\x01\x00\x08"
    "\x00\x00\x01\x03\x00\x03\x00\x00\x00\x01\x00\x01\x00\x00\x01\x06"
    "\x00\x03\x00\x00\x00\x01\x00\x01\x00\x00\x01\x0a\x00\x03\x00\x00"
    "\x00\x01\x00\x01\x00\x00\x01\x11\x00\x04\x00\x00\x00\x02\x00\x00"
    "\x00\xbe\x01\x12\x00\x03\x00\x00\x00\x01\x00\x01\x00\x00\x01\x15"
    "\x00\x03\x00\x00\x00\x01\x00\x01\x00\x00\x01\x16\x00\x03\x00\x00"
    "\x00\x01\x00\x03\x00\x00\x01\x17\x00\x03\x00\x00\x00\x02\x00\x0f"
    "\x00\x05\x01\x1c\x00\x03\x00\x00\x00\x01\x00\x01\x00\x00\x01\x53"
    "\x00\x03\x00\x00\x00\x01\x00\x01\x00\x00\x00\x00\x00\x00\x00\x00"
    "\x00\x08\x00\x00\x00\x17",
    198};

// Used by two tests: once under the short name of encoded_run, once under a name too long for one
// report line.
const std::string bilevel_intel{
    "\x49\x49\x2a\x00\x0e\x00\x00\x00\xa5\xc0\x40\x40\xf8\x00\x0e\x00"
    "\x00\x01\x03\x00\x01\x00\x00\x00\x0a\x00\x00\x00\x01\x01\x03\x00"
    "\x01\x00\x00\x00\x03\x00\x00\x00\x02\x01\x03\x00\x01\x00\x00\x00"
    "\x01\x00\x00\x00\x03\x01\x03\x00\x01\x00\x00\x00\x01\x00\x00\x00"
    "\x06\x01\x03\x00\x01\x00\x00\x00\x00\x00\x00\x00\x11\x01\x04\x00"
    "\x03\x00\x00\x00\xd2\x00\x00\x00\x12\x01\x03\x00\x01\x00\x00\x00"
    "\x01\x00\x00\x00\x15\x01\x03\x00\x01\x00\x00\x00\x01\x00\x00\x00"
    "\x16\x01\x03\x00\x01\x00\x00\x00\x01\x00\x00\x00\x17\x01\x03\x00"
    "\x03\x00\x00\x00\xcc\x00\x00\x00\x1a\x01\x05\x00\x01\x00\x00\x00"
    "\xbc\x00\x00\x00\x1b\x01\x05\x00\x01\x00\x00\x00\xc4\x00\x00\x00"
    "\x1c\x01\x03\x00\x01\x00\x00\x00\x01\x00\x00\x00\x28\x01\x03\x00"
    "\x01\x00\x00\x00\x02\x00\x00\x00\x00\x00\x00\x00\x2c\x01\x00\x00"
    "\x01\x00\x00\x00\x2c\x01\x00\x00\x01\x00\x00\x00\x02\x00\x02\x00"
    "\x02\x00\x08\x00\x00\x00\x0a\x00\x00\x00\x0c\x00\x00\x00",
    222};

// The keys follow the menus: 1 and 7 choose the scanner import, then come the file name and
// RETURN, a for the image and y for the whole picture; 5 and 5 ask for the statistics of the last
// scanner file. leave_program must come last, since run_session goes on reading keys until the
// exit is confirmed.
struct encoded_run : session_run {
    explicit encoded_run(const std::string& bytes)
        : session_run("17scan.tif\ray55" + leave_program, {{"scan.tif", bytes}}) {}
};

TEST(ScannerEncoded, GrayStripsOfTwoAndThreeRowsInEitherByteOrder) {
    struct gray_case {
        const char* name;
        // A reference to one of the strings above, which live as long as the test program, so the
        // case need not hold a copy.
        const std::string& bytes;
        std::string strips;
    };
    const std::vector<gray_case> cases{
        {"two strips of 2 rows, Intel", gray_intel,
         "There are 2 TIFF file strips with 2 lines per strip."},
        {"a strip of 3 rows and one of 1, Motorola", gray_motorola,
         "There are 2 TIFF file strips with 3 lines per strip."},
    };
    for (const gray_case& c : cases) {
        SCOPED_TRACE(c.name);
        encoded_run run(c.bytes);
        // The window of 6 columns by 5 rows is one larger than the picture each way, so the last
        // column and row must stay blank. A dot of 0 is shown as a full stop: the pixels 5 0 1 2 3
        // read "5.123.".
        EXPECT_EQ(value_rows(*run.state->image_slots[slot_a], 0, 0, 6, 5),
                  (lines{".1234.", "5.123.", "45.12.", "345.1.", "......"}));
        // The 4 rows make two strips in both files: 2 + 2 in the first, 3 + 1 in the second, where
        // the last strip is shorter than the reported size.
        EXPECT_EQ(
            run.io.report_from("Image operation complete."),
            (lines{"Image operation complete.", "The file name is scan.tif",
                   "The image is 5 pixels wide by 4 pixels high.", "There are 8 bits per pixel.",
                   "The image resolution is not available.", c.strips}));
    }
}

TEST(ScannerEncoded, BilevelRowsOfOneStripEach) {
    encoded_run run(bilevel_intel);
    // An 11 by 4 window on a 10 by 3 picture, again with a blank margin. The pixels 1010010111
    // come out as "1.1..1.111", one dot for one pixel, with the 1s raised.
    EXPECT_EQ(value_rows(*run.state->image_slots[slot_a], 0, 0, 11, 4),
              (lines{"1.1..1.111.", ".1.......1.", "11111......", "..........."}));
    // Counts of one take the singular, "1 bit" and "1 line", where the gray files give "8 bits"
    // and "2 lines". This file states a resolution, so the report gives it as two fractions.
    EXPECT_EQ(
        run.io.report_from("The file name is scan.tif"),
        (lines{"The file name is scan.tif", "The image is 10 pixels wide by 3 pixels high.",
               "There is 1 bit per pixel.", "Image resolution is 300/1 by 300/1 dots per inch.",
               "There are 3 TIFF file strips with 1 line per strip."}));
}

TEST(ScannerEncoded, ALongFileNameIsSplitBetweenWords) {
    // With the 17 characters of "The file name is " this name of 73 needs 90, more than the 78
    // columns of a panel row. Breaking after "thousand" fills exactly 78; taking " and" as well
    // would make 82.
    const std::string name =
        "pictures of the garden in the summer of the year two thousand and six.tif";
    // The name is typed in the key script and is also the name on the disk, so the two must agree,
    // blanks included.
    session_run run("17" + name + "\ray55" + leave_program, {{name, bilevel_intel}});
    EXPECT_EQ(
        run.io.report_from(
            "The file name is pictures of the garden in the summer of the year two thousand"),
        (lines{"The file name is pictures of the garden in the summer of the year two thousand",
               "and six.tif", "The image is 10 pixels wide by 3 pixels high.",
               "There is 1 bit per pixel.", "Image resolution is 300/1 by 300/1 dots per inch.",
               "There are 3 TIFF file strips with 1 line per strip."}));
}

}  // namespace
}  // namespace tg
