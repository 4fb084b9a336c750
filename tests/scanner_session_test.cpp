// Whole sessions of the scanner import: a TIFF file in memory, Create item 7, the image and
// viewport questions, then the dots of the slot and the lines of the Report Panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/dot_pictures.h"
#include "tests/import_bytes.h"
#include "tests/program_session.h"
#include "tests/session_keys.h"

namespace tg {
namespace {

using lines = std::vector<std::string>;

// The full report of an import without warnings; comparing against it also proves that nothing
// else was said.
const lines imported{
    "Found the description - ready to draw.",
    "This may take some time.",
    "Image operation complete.",
};

// The base constructor puts scan.tif on the disk and runs all the keys, so the session is already
// over when the object exists. A test that must change the disk or a slot halfway, or set a read
// fault, has to build its own test_platform.
struct scanner_run : session_run {
    scanner_run(const std::string& bytes, const std::string& keys)
        : session_run(keys, {{"scan.tif", bytes}}) {}
};

// Import scan.tif into slot A with the whole picture.
const std::string import_whole =
    "17scan.tif\r"
    "ay";

// Three rows of four pixels: 0 1 2 3, then 4 5 0 1, then 2 3 4 5. The byte list keeps the zeros,
// which a quoted literal would cut off.
const std::string eight_bit_picture{0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5};

TEST(ScannerImport, EightBitPixelsLandOnTheirDotsInEitherByteOrder) {
    for (tiff_order order : {tiff_order::intel, tiff_order::motorola}) {
        SCOPED_TRACE(order == tiff_order::intel ? "II" : "MM");
        // The window compared below is one column and one row larger than the picture, so dots
        // that spill over its edge show up.
        scanner_run run(tiff_bytes(order, plain_fields(4, 3, 8), eight_bit_picture),
                        import_whole + leave_program);
        EXPECT_EQ(run.io.report_lines, imported);
        // Scale 1 on the 126 x 126 page: each pixel is its own dot; six levels stay as they are.
        EXPECT_EQ(value_rows(run.image_a(), 0, 0, 5, 4),
                  (lines{".123.", "45.1.", "2345.", "....."}));
        EXPECT_EQ(run.image_a().width, 126);
        EXPECT_EQ(run.image_a().scale, 1);
    }
}

TEST(ScannerImport, MotorolaShortWidthIsTheFirstTwoBytesOfTheValueField) {
    // Without pixels the directory starts at 8. Its count takes 2 bytes, and the tag, type and
    // count of the first entry take 8 more, so the value field is at 18. The width 640 is 0x0280.
    // Taken as one 4-byte number the field would be 0x02800000, whose low 16 bits are 0.
    const std::string bytes = tiff_bytes(tiff_order::motorola, plain_fields(640, 1, 1), "");
    // The first entry's value field: 02 80 00 00.
    EXPECT_EQ(bytes.substr(18, 4), std::string("\x02\x80\x00\x00", 4));
    // The x declines the image question, which leaves the file open, and 55 then reports on it.
    // Index 1 is the line after the file name.
    scanner_run run(bytes, "17scan.tif\rx55" + leave_program);
    EXPECT_EQ(run.io.report_from("The file name is scan.tif")[1],
              "The image is 640 pixels wide by 1 pixels high.");
}

// Each row holds a 0 between its ends, inside the content box, so the equalization keeps the
// levels as they are.
TEST(ScannerImport, PackedRowsUnpackMostSignificantBitsFirst) {
    // One packed row for each pixel depth, with the dots it must give.
    struct row_case {
        const char* name;
        uint16_t bits;
        uint16_t width;
        std::string packed;
        std::string dots;
    };
    // The byte a5 is 1010 0101 and the first two bits of c0 are 11, which gives 1.1..1.111; the
    // six bits left in c0 are padding and draw nothing. The byte 4b is 01 00 10 11, or 1.23. In
    // the last case 5, 0, 3 become 2, 0, 1, because the levels in use are renumbered without gaps.
    // The strings with a zero byte state their length, or they would end there.
    const std::vector<row_case> cases{
        {"1 bit", 1, 10, "\xa5\xc0", "1.1..1.111"},
        {"2 bits", 2, 4, "\x4b", "1.23"},
        {"4 bits", 4, 6, std::string("\x10\x23\x45", 3), "1.2345"},
        // Three levels of an 8-bit row close up their gaps in the equalization.
        {"8 bits", 8, 3, std::string("\x05\x00\x03", 3), "2.1"},
    };
    for (const row_case& c : cases) {
        SCOPED_TRACE(c.name);
        scanner_run run(tiff_bytes(tiff_order::intel, plain_fields(c.width, 1, c.bits), c.packed),
                        import_whole + leave_program);
        EXPECT_EQ(run.io.report_lines, imported);
        // The window is exactly as wide as the row, so padding bits are not looked at here; the
        // report above only shows that the import went through.
        EXPECT_EQ(value_rows(run.image_a(), 0, 0, c.width, 1), lines{c.dots});
    }
}

TEST(ScannerImport, SecondStripOfShortOffsetsStartsAtItsOwnOffset) {
    // Strip 1 is stored first, at 8; strip 0 follows at 11. Both offsets stand in the value
    // field, as two SHORTs.
    const std::string pixels{3, 4, 5, 1, 2, 0};
    // Both orders matter because each SHORT has to be turned on its own. Swapping the four bytes
    // of the field as one number would exchange the two offsets.
    for (tiff_order order : {tiff_order::intel, tiff_order::motorola}) {
        SCOPED_TRACE(order == tiff_order::intel ? "II" : "MM");
        const std::vector<tiff_field> fields{
            {256, 3, 1, {3}},     {257, 3, 1, {2}}, {258, 3, 1, {8}},
            {273, 3, 2, {11, 8}}, {278, 3, 1, {1}},
        };
        scanner_run run(tiff_bytes(order, fields, pixels), import_whole + leave_program);
        EXPECT_EQ(run.io.report_lines, imported);
        // Row 0 comes from the bytes at 11 (1, 2, 0) and row 1 from those at 8 (3, 4, 5). Reading
        // on from the first offset would run out of pixels after row 0.
        EXPECT_EQ(value_rows(run.image_a(), 0, 0, 3, 2), (lines{"12.", "345"}));
    }
}

TEST(ScannerImport, LongImageWidthKeepsItsLow16Bits) {
    std::vector<tiff_field> fields = plain_fields(1, 1, 8);
    // Type 4 is LONG, so the full 70000 is stored in the file. The reader keeps 70000 - 65536 =
    // 4464, the width expected in the report.
    fields[0] = {256, 4, 1, {70000}};
    scanner_run run(tiff_bytes(tiff_order::intel, fields, "\x01"),
                    "17scan.tif\rx55" + leave_program);
    EXPECT_EQ(run.io.report_from("Skipping image operation."),
              (lines{"Skipping image operation.", "The file name is scan.tif",
                     "The image is 4464 pixels wide by 1 pixels high.",
                     "There are 8 bits per pixel.", "The image resolution is not available.",
                     "There is 1 TIFF file strip with 1 line per strip."}));
}

TEST(ScannerImport, FilesThatAreNotTiffAreRefusedAndNotKept) {
    struct refusal {
        const char* name;
        std::string bytes;
        lines said;
    };
    // The first three fail on the header. The last two pass it, so the description is announced,
    // but they give no usable directory or width and the file is dropped all the same.
    const std::vector<refusal> cases{
        {"II with 42 stored big-endian",
         std::string("II\x00\x2a\x08\x00\x00\x00", 8),
         {"This file is not a standard TIFF file."}},
        {"MM with 42 stored little-endian",
         std::string("MM\x2a\x00\x00\x00\x00\x08", 8),
         {"This file is not a standard TIFF file."}},
        {"shorter than a header", "II*", {"This file is not a standard TIFF file."}},
        {"no directory",
         std::string("II\x2a\x00\x00\x00\x00\x00", 8),
         {"Found the description - ready to draw."}},
        {"ImageWidth of type ASCII",
         tiff_bytes(tiff_order::intel, {{256, 2, 1, {20}}, {257, 3, 1, {1}}, {273, 4, 1, {8}}},
                    "\x01"),
         {"Found the description - ready to draw."}},
    };
    for (const refusal& c : cases) {
        SCOPED_TRACE(c.name);
        // There is no answer for an image question, since a refused file never gets that far; 55
        // comes next and asks for the report of the open file.
        scanner_run run(c.bytes, "17scan.tif\r55" + leave_program);
        lines expected = c.said;
        // Each refusal must also leave no file open, and the answer to 55 is how that shows.
        expected.push_back("No scanner image file has been open.");
        EXPECT_EQ(run.io.report_lines, expected);
    }
    // The disk holds an empty scan.tif, but the name typed is other.tif, so this is the missing
    // file and not an empty one.
    scanner_run missing("", "17other.tif\r55" + leave_program);
    EXPECT_EQ(missing.io.report_lines,
              (lines{"cannot open file", "No scanner image file has been open."}));
    // Built by hand because the fault must be in place before the first key is read.
    test_platform locked{"17scan.tif\r55" + leave_program};
    locked.disk.contents["scan.tif"] = "II*";
    // The file exists but cannot be read. The reason is then reported ahead of the general line
    // that a missing file gives alone.
    locked.disk.read_faults["scan.tif"] = file_error::no_permission;
    run_session(locked);
    EXPECT_EQ(locked.report_lines,
              (lines{"scan.tif cannot be read: there is no permission.", "cannot open file",
                     "No scanner image file has been open."}));
}

TEST(ScannerImport, EmptyNameSkipsWithoutAnObject) {
    scanner_run run(tiff_bytes(tiff_order::intel, plain_fields(1, 1, 8), "\x01"),
                    "17\r" + leave_program);
    EXPECT_EQ(run.io.report_lines, lines{"Skipping image operation."});
    // An empty name must return before any scanner object is made; a leftover one would count as
    // an open file.
    EXPECT_EQ(run.state->current_scanner, nullptr);
}

// A row of 1387 pixels has whole-picture scale 12 on the 126-dot page. Pixels 0 to 131 are 1,
// pixels 264 to 395 are 2, the others 0.
std::string halving_file() {
    // 126 dots at scale 11 cover 1386 pixels, so a row of 1387 is the shortest that needs scale
    // 12. Bands of 132 pixels divide evenly by both scales: 11 dots at scale 12 and 12 dots at
    // scale 11. No dot therefore mixes two bands.
    std::string pixels(1387, '\0');
    for (int i = 0; i < 132; ++i) {
        pixels[i] = 1;
        // The second band starts at 2 x 132, which leaves a gap of zeros as wide as a band.
        pixels[264 + i] = 2;
    }
    return tiff_bytes(tiff_order::intel, plain_fields(1387, 1, 8), pixels);
}

TEST(ScannerImport, EightBitPixelsAreHalvedFromScale12On) {
    // Scale 12: halved, 1 and 2 both count 1, so both bands sum to 12: one level.
    scanner_run twelve(halving_file(), import_whole + leave_program);
    EXPECT_EQ(twelve.image_a().scale, 12);
    // 34 dots are the first band, the gap and the second band at 11 each, and one empty dot behind
    // them. The second band shows 1 and not 2, since equal sums share a level.
    EXPECT_EQ(value_rows(twelve.image_a(), 0, 0, 34, 1),
              lines{std::string(11, '1') + std::string(11, '.') + std::string(11, '1') + "."});
    // Scale 11: in full, the bands sum to 11 and 22: two levels.
    scanner_run eleven(halving_file(), "17scan.tif\ran11\r1\r1\r" + leave_program);
    EXPECT_EQ(eleven.image_a().scale, 11);
    EXPECT_EQ(value_rows(eleven.image_a(), 0, 0, 37, 1),
              lines{std::string(12, '1') + std::string(12, '.') + std::string(12, '2') + "."});
}

TEST(ScannerImport, MagnifiedCornerShowsThePixelsFromThere) {
    // 130 x 2 pixels: whole-picture scale 2. Line 2, column 128 at scale 1 puts pixel (127, 1)
    // on dot (0, 0); the pixels left of it and above it fall on no dot.
    std::string pixels(260, '\0');
    // Row 0 lies above the corner, so this 5 must vanish. If it were drawn or counted as a level,
    // the expected digits would change.
    pixels[127] = 5;
    // The pixel just left of the corner in row 1 must vanish too; 130 is the length of a row, so
    // 130 + 126 is column 126 of row 1.
    pixels[130 + 126] = 4;
    pixels[130 + 127] = 1;
    // Column 129 is two to the right of the corner and the last of the row.
    pixels[130 + 129] = 3;
    // The answers are the scale, the line and the column, the last two counted from 1: 2 and 128
    // mean row 1 and column 127 in the pixel string.
    scanner_run run(tiff_bytes(tiff_order::motorola, plain_fields(130, 2, 8), pixels),
                    "17scan.tif\ran1\r2\r128\r" + leave_program);
    EXPECT_EQ(run.io.report_lines,
              (lines{"Found the description - ready to draw.",
                     "To display the whole image requires a scale factor of 2.",
                     "The smaller this value the greater the magnification.",
                     "The display will show 2 of 2 lines and 126 of 130 columns.",
                     "Set the position of the top left corner of the display.",
                     "This may take some time.", "Image operation complete."}));
    // Pixels 1, 0, 3 fall on dots 0 to 2. With 4 and 5 left out, 1 and 3 are the only levels and
    // close up to 1 and 2. The fourth dot and the second row lie past the picture.
    EXPECT_EQ(value_rows(run.image_a(), 0, 0, 4, 2), (lines{"1.2.", "...."}));
}

TEST(ScannerImport, OpenFileIsDrawnAgainWithoutItsName) {
    const std::string bytes =
        tiff_bytes(tiff_order::intel, plain_fields(4, 3, 8), eight_bit_picture);
    // In the second import n keeps the open file, b picks the other slot and y asks for the whole
    // picture, with no name typed.
    scanner_run run(bytes, import_whole + "17nby" + leave_program);
    // Keys count from 0: the first import takes 13 and the next 1 and 7 bring it to 15, so key 15
    // is the n that answers this question.
    EXPECT_EQ(prompt_at_key(run.io, 15), " Do you want to get a different scanner file? (Y/N):");
    // The description line appears once, because the second drawing uses the description already
    // held.
    EXPECT_EQ(run.io.report_lines,
              (lines{"Found the description - ready to draw.", "This may take some time.",
                     "Image operation complete.", "This may take some time.",
                     "Image operation complete."}));
    EXPECT_EQ(value_rows(*run.state->image_slots[slot_b], 0, 0, 4, 1), lines{".123"});
}

TEST(ScannerImport, FileGoneAtDrawingLeavesTheImageClearedAndSized) {
    test_platform io{import_whole +
                     "17nb"
                     "y" +
                     leave_program};
    io.disk.contents["scan.tif"] =
        tiff_bytes(tiff_order::intel, plain_fields(4, 3, 8), eight_bit_picture);
    // The session is driven step by step here, since the file has to disappear between the two
    // imports.
    auto state = std::make_unique<program>(io);
    start_program(*state);
    // One step carries out the whole first import, which leaves the file's description open in the
    // program.
    main_menu_step(*state);
    // From here on the description is still known but the pixels can no longer be fetched.
    io.disk.contents.erase("scan.tif");
    // A mark left in slot B. Without it a slot that was empty from the start would pass the check
    // for clearing.
    state->image_slots[slot_b]->dots[0] = 7;
    while (main_menu_step(*state) != 27) {
    }
    EXPECT_EQ(io.report_lines.back(), "cannot open file");
    EXPECT_EQ(state->image_slots[slot_b]->dots[0], 0);
    // The scale comes from the description, so it is set even though the file could not be opened.
    EXPECT_EQ(state->image_slots[slot_b]->scale, 1);
}

// Four samples a pixel, stored as they come or compressed, with an InkSet that libtiff does not
// read.
std::string four_samples(uint16_t compression) {
    // Two pixels of four samples make the 8 bytes that StripByteCounts (279) states. The same
    // bytes serve both compressions, because the compressed case is refused for its kind of
    // picture and never decoded into dots.
    return tiff_bytes(tiff_order::intel,
                      {{256, 3, 1, {2}},
                       {257, 3, 1, {1}},
                       {258, 3, 1, {8}},
                       {259, 3, 1, {compression}},
                       {262, 3, 1, {5}},
                       {273, 4, 1, {8}},
                       {277, 3, 1, {4}},
                       {278, 3, 1, {1}},
                       {279, 4, 1, {8}},
                       {332, 3, 1, {2}}},
                      std::string(8, '\1'));
}

TEST(ScannerImport, PicturesItCannotShowAreSaidInLinesThatFitThePanel) {
    struct warning_case {
        const char* name;
        std::string bytes;
        lines said;
    };
    // The stored picture is warned about and drawn anyway; the compressed one ends with the
    // reason, and no line says that drawing began or finished.
    const std::vector<warning_case> cases{
        {"stored: its bytes are read one a pixel",
         four_samples(1),
         {"Found the description - ready to draw.",
          "This picture is tiled or has several samples a pixel: its dots will be wrong.",
          "This may take some time.", "Image operation complete."}},
        {"compressed: libtiff's long reason is cut after the last whole word that fits",
         four_samples(8),
         {"Found the description - ready to draw.",
          "This kind of TIFF picture cannot be read: Sorry, can not handle separated"}},
    };
    for (const warning_case& c : cases) {
        SCOPED_TRACE(c.name);
        scanner_run run(c.bytes, import_whole + leave_program);
        EXPECT_EQ(run.io.report_lines, c.said);
    }
}

TEST(ScannerReport, SingularAndPluralFormsAndResolution) {
    struct report_case {
        const char* name;
        std::vector<tiff_field> fields;
        lines said;
    };
    // Both halves of a resolution print as signed 32-bit numbers: 4294967295 shows as -1 and
    // 2147483648 as -2147483648. Absent BitsPerSample and RowsPerStrip count as 0, which takes the
    // plural. The number of strips is the count of StripOffsets. A missing YResolution splits the
    // resolution into two lines.
    const std::vector<report_case> cases{
        {"one bit, one strip of one row",
         {{256, 3, 1, {8}},
          {257, 3, 1, {1}},
          {258, 3, 1, {1}},
          {273, 4, 1, {8}},
          {278, 3, 1, {1}},
          {282, 5, 1, {300, 1}},
          {283, 5, 1, {4294967295u, 2}}},
         {"The file name is scan.tif", "The image is 8 pixels wide by 1 pixels high.",
          "There is 1 bit per pixel.", "Image resolution is 300/1 by -1/2 dots per inch.",
          "There is 1 TIFF file strip with 1 line per strip."}},
        {"eight bits, three strips of eight rows",
         {{256, 3, 1, {1}},
          {257, 3, 1, {24}},
          {258, 3, 1, {8}},
          {273, 4, 3, {8, 16, 24}},
          {278, 4, 1, {8}}},
         {"The file name is scan.tif", "The image is 1 pixels wide by 24 pixels high.",
          "There are 8 bits per pixel.", "The image resolution is not available.",
          "There are 3 TIFF file strips with 8 lines per strip."}},
        {"XResolution without YResolution",
         {{256, 3, 1, {1}}, {257, 3, 1, {1}}, {273, 4, 1, {8}}, {282, 5, 1, {200, 1}}},
         {"The file name is scan.tif", "The image is 1 pixels wide by 1 pixels high.",
          "There are 0 bits per pixel.", "Image resolution is 200/1 dots per inch across.",
          "The resolution down is not available.",
          "There is 1 TIFF file strip with 0 lines per strip."}},
        {"the longest resolution across alone",
         {{256, 3, 1, {1}},
          {257, 3, 1, {1}},
          {273, 4, 1, {8}},
          {282, 5, 1, {2147483648u, 2147483648u}}},
         {"The file name is scan.tif", "The image is 1 pixels wide by 1 pixels high.",
          "There are 0 bits per pixel.",
          "Image resolution is -2147483648/-2147483648 dots per inch across.",
          "The resolution down is not available.",
          "There is 1 TIFF file strip with 0 lines per strip."}},
    };
    for (const report_case& c : cases) {
        SCOPED_TRACE(c.name);
        scanner_run run(tiff_bytes(tiff_order::intel, c.fields, std::string(24, '\1')),
                        "17scan.tif\rx55" + leave_program);
        // Starting from the file name leaves out the lines of the import itself, which the x had
        // cut short.
        EXPECT_EQ(run.io.report_from("The file name is scan.tif"), c.said);
    }
}

}  // namespace
}  // namespace tg
