// Scanner files with broken structure: each goes through the import, and what can be read of
// it is drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/dot_pictures.h"
#include "tests/import_bytes.h"
#include "tests/program_session.h"

namespace tg {
namespace {

using lines = std::vector<std::string>;

// Every picture holds a 0 inside its content box, so that the equalization leaves levels
// 0 to 5 as they are.
struct broken_case {
    const char* name;
    std::string bytes;
    // The whole report, in order. Its last line also tells the test loop which keys to type, so it
    // must not be empty.
    lines said;
    // Rows 0 to 2, columns 0 to 3 of slot A.
    lines dots;
};

// What a picture drawn whole at scale 1 reports. The broken files below that share it must give no
// extra warning.
const lines imported{
    "Found the description - ready to draw.",
    "This may take some time.",
    "Image operation complete.",
};

// Builds the fields of a 3 x 3 picture of 8 bits a pixel with one row a strip, leaving type, count
// and offsets of the strips to the case. RowsPerStrip (278) stays last because several callers
// replace it through fields.back().
std::vector<tiff_field> three_by_three(uint16_t strip_type, uint32_t strips,
                                       std::vector<uint32_t> offsets) {
    return {{256, 3, 1, {3}},
            {257, 3, 1, {3}},
            {258, 3, 1, {8}},
            {273, strip_type, strips, std::move(offsets)},
            {278, 3, 1, {1}}};
}

// The pixels come after the description, where the file ends.
std::string ending_early() {
    // The first build only measures the file, with 0 as a placeholder offset. One LONG fits in the
    // entry's value field, so putting in the real offset leaves the length as it was, and the
    // pixels appended afterwards begin exactly at that offset.
    const std::string head = tiff_bytes(tiff_order::intel, three_by_three(4, 1, {0}), "");
    const auto at = static_cast<uint32_t>(head.size());
    return tiff_bytes(tiff_order::intel, three_by_three(4, 1, {at}), "") + "\x01\x02\x03\x04";
}

// Gives the directory's own position as the place of the next directory, so a reader that follows
// the chain without remembering where it has been would never finish.
std::string looping_chain() {
    const std::string pixels{1, 2, 3, 4, 5, 0, 2, 3, 0};
    std::vector<tiff_field> fields = three_by_three(4, 1, {8});
    // Three rows a strip make the single strip at 8, right behind the 8-byte header, hold the
    // whole picture.
    fields.back() = {278, 3, 1, {3}};
    return tiff_bytes(tiff_order::motorola, fields, pixels, tiff_directory_at(pixels));
}

// Builds a sound file first and then overwrites the two count bytes at the start of its directory.
std::string entry_count_past_the_end() {
    const std::string pixels{1, 2, 3, 4, 5, 0, 2, 3, 0};
    std::vector<tiff_field> fields = three_by_three(4, 1, {8});
    fields.back() = {278, 3, 1, {3}};
    std::string bytes = tiff_bytes(tiff_order::intel, fields, pixels);
    // 5000 entries stated; five lie in the file.
    bytes[tiff_directory_at(pixels)] = static_cast<char>(5000 & 0xff);
    // Intel order puts the low byte first: 5000 is 0x1388, so 0x88 is followed by 0x13.
    bytes[tiff_directory_at(pixels) + 1] = static_cast<char>(5000 >> 8);
    return bytes;
}

// Entries with impossible counts stand before and after the ones the picture needs, which shows
// that passing over one does not lose its neighbours. The LONG count of 0x7fffffff alone would ask
// for 8,589,934,588 bytes, more than 32 bits can hold.
std::string arrays_past_the_end() {
    const std::string pixels{1, 2, 3, 4, 5, 0, 2, 3, 0};
    std::vector<tiff_field> fields{
        {256, 3, 1, {3}},
        {257, 3, 1, {3}},
        {258, 3, 1, {8}},
        // DocumentName and a LONG array that claim far more than the file holds.
        {269, 2, 0xffffffffu, {8}},
        {273, 4, 1, {8}},
        {278, 3, 1, {3}},
        {279, 4, 0x7fffffffu, {8}},
        {282, 5, 1, {300, 1}},
    };
    return tiff_bytes(tiff_order::intel, fields, pixels);
}

// A SHORT array of the given values (2 bytes each) read before StripOffsets, whose 90000 LONG
// values take 360,000 bytes. The description may take a megabyte of the file.
std::string arrays_before_the_strips(uint32_t shorts) {
    // Only the first three offsets matter, one for each 3-byte row: 8, 11 and 14. The rest are
    // there to make the array large.
    std::vector<uint32_t> offsets(90000, 0);
    offsets[0] = 8;
    offsets[1] = 11;
    offsets[2] = 14;
    // Tag 301 stands ahead of the lower tags so that its array uses up room before the offsets do.
    // With 150000 SHORTs the two take 300,000 + 360,000 = 660,000 bytes, which fits; with 350000
    // they take 1,060,000, which is over 1,048,576, and the offsets are the array given up.
    const std::vector<tiff_field> fields{
        {301, 3, shorts, std::vector<uint32_t>(shorts, 0)},
        {256, 3, 1, {3}},
        {257, 3, 1, {3}},
        {258, 3, 1, {8}},
        {273, 4, 90000, offsets},
        {278, 3, 1, {1}},
    };
    // The braces build the string from a list of bytes. A quoted literal would end at the first 0.
    return tiff_bytes(tiff_order::intel, fields, std::string{1, 2, 3, 4, 5, 0, 2, 3, 0});
}

TEST(ScannerBroken, WhatCanBeReadIsDrawn) {
    // The cases fall into three kinds: damage that costs some rows, damage that costs nothing, and
    // files without usable offsets, which are refused before the image question. Where a scale is
    // named, it is the longer side divided by the 126 dots of the page, rounded up: 65535 / 126
    // gives 521 and 45573 / 126 gives 362. Both are over the limit of 255, so the top left part is
    // drawn instead.
    const std::vector<broken_case> cases{
        {"the file ends inside row 1: the rest adds nothing",
         ending_early(),
         imported,
         {"123.", "4...", "...."}},
        {"row 2 lies in strip 2 of two listed strips: it adds nothing",
         tiff_bytes(tiff_order::intel, three_by_three(3, 2, {8, 11}),
                    std::string{1, 2, 3, 4, 5, 0, 2, 2, 2}),
         imported,
         {"123.", "45..", "...."}},
        {"two strips with 0 rows a strip read as one strip of every row",
         tiff_bytes(tiff_order::intel,
                    {{256, 3, 1, {3}}, {257, 3, 1, {3}}, {258, 3, 1, {8}}, {273, 3, 2, {8, 14}}},
                    std::string{1, 2, 3, 4, 5, 0, 2, 3, 0}),
         imported,
         {"123.", "45..", "23.."}},
        {"a strip that starts past the end of the file gives no rows",
         tiff_bytes(tiff_order::intel, three_by_three(4, 3, {8, 11, 4000}),
                    std::string{1, 2, 3, 4, 5, 0, 2, 3, 0}),
         imported,
         {"123.", "45..", "...."}},
        {"a chain that returns to its directory ends there",
         looping_chain(),
         imported,
         {"123.", "45..", "23.."}},
        {"an entry count larger than the file keeps the entries inside it",
         entry_count_past_the_end(),
         imported,
         {"123.", "45..", "23.."}},
        {"arrays larger than the file are not read",
         arrays_past_the_end(),
         imported,
         {"123.", "45..", "23.."}},
        {"arrays of 660,000 bytes are read",
         arrays_before_the_strips(150000),
         imported,
         {"123.", "45..", "23.."}},
        {"strip offsets that would take the arrays past a megabyte are not read",
         arrays_before_the_strips(350000),
         {"Found the description - ready to draw.",
          "This file gives no strip offsets, so it holds no picture to draw."},
         {"....", "....", "...."}},
        {"no StripOffsets entry",
         tiff_bytes(tiff_order::intel, {{256, 3, 1, {3}}, {257, 3, 1, {3}}}, ""),
         {"Found the description - ready to draw.",
          "This file gives no strip offsets, so it holds no picture to draw."},
         {"....", "....", "...."}},
        {"StripOffsets of type BYTE",
         tiff_bytes(tiff_order::intel, three_by_three(1, 1, {8}), std::string(9, '\1')),
         {"Found the description - ready to draw.",
          "This file gives no strip offsets, so it holds no picture to draw."},
         {"....", "....", "...."}},
        {"compressed data that libtiff cannot decompress adds nothing",
         tiff_bytes(tiff_order::intel,
                    {{256, 3, 1, {3}},
                     {257, 3, 1, {1}},
                     {258, 3, 1, {8}},
                     {259, 3, 1, {5}},
                     {273, 4, 1, {8}}},
                    std::string{1, 0, 2}),
         {"Found the description - ready to draw.", "This may take some time.",
          "This image is blank.", "Image operation complete."},
         {"....", "....", "...."}},
        // Both once took seconds: every one of their rows was decoded and summed as zeros.
        {"a damaged fax row ends the reading of 65535 rows",
         tiff_bytes(tiff_order::intel,
                    {{256, 3, 1, {2453}},
                     {257, 3, 1, {65535}},
                     {259, 3, 1, {4}},
                     {273, 4, 1, {8}},
                     {279, 4, 1, {39285}}},
                    std::string{'\xff', '\x00', '\x13'}),
         {"Found the description - ready to draw.",
          "The whole picture needs a scale factor of 521; 255 shows its top left part.",
          "This may take some time.", "This image is blank.", "Image operation complete."},
         {"....", "....", "...."}},
        {"strips the file does not hold add nothing",
         tiff_bytes(tiff_order::motorola,
                    {{256, 3, 1, {5120}},
                     {257, 3, 1, {45573}},
                     {258, 3, 1, {64}},
                     {259, 3, 1, {5}},
                     {273, 4, 1, {8}},
                     {278, 3, 1, {20}},
                     {279, 4, 1, {0}}},
                    ""),
         {"Found the description - ready to draw.",
          "The whole picture needs a scale factor of 362; 255 shows its top left part.",
          "This may take some time.", "This image is blank.", "Image operation complete."},
         {"....", "....", "...."}},
    };
    for (const broken_case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken from the expected report, so a new case needs no separate flag, but its last line
        // must be exact.
        const bool drawn = c.said.back() == "Image operation complete.";
        // A file that gets as far as drawing is asked for the slot (a) and for the whole picture
        // (y). A refused one asks neither, and those two keys would then be read by the menu and
        // spoil the report.
        test_platform io{drawn ? "17scan.tif\ray\x1by" : "17scan.tif\r\x1by"};
        io.disk.contents["scan.tif"] = c.bytes;
        // The program object outlives the session here, which is what lets the slot be examined
        // below.
        auto state = run_session(io);
        EXPECT_EQ(io.report_lines, c.said);
        // The fourth column lies outside the 3-pixel picture and must stay empty, so a row that
        // runs over its width is noticed.
        EXPECT_EQ(value_rows(*state->image_slots[slot_a], 0, 0, 4, 3), c.dots);
    }
}

}  // namespace
}  // namespace tg
