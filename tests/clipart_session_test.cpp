// Whole sessions of the clip-art import: a WPG file in memory, Create item 6, the image and
// viewport questions, then the dots of the slot and the lines of the Report Panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/dot_pictures.h"
#include "tests/import_bytes.h"
#include "tests/program_session.h"

namespace tg {
namespace {

using lines = std::vector<std::string>;

// Said once the file has been read, while the next line comes after the drawing. A report of just
// these two therefore means that no record was announced as skipped.
const std::string found = "Found the description -  ready to draw.";
const std::string complete = "Image operation complete.";
// The one-byte length 0.
const std::string no_data(1, '\0');

// One import of a file named art.wpg. The default keys choose the item with 16, give the name,
// place the picture in image A, answer yes to the viewport question, and leave with ESC and y. A
// test with other keys must end them with a way out as well.
struct clipart_run : session_run {
    explicit clipart_run(const std::string& records, const std::string& keys = "16art.wpg\ray\x1by")
        : session_run(keys, {{"art.wpg", wpg_bytes(records)}}) {}
    int dots_set() const { return grid_dots(image_a()); }
};

// A picture of 20 x 20 drawing units: scale 1, dot row = 19 - y.
const std::string header_20 = wpg_record(15, {0x0001, 20, 20});

// The rectangle spans x 0 to 10 and y 0 to 10, which is rows 19 up to 9. Only the dot at column
// 10, row 19 stays blank: the bottom side leaves out its right end and the right side leaves out
// its lower end, and both are that corner.
TEST(ClipartDrawing, RectangleLeavesOutItsLastCorner) {
    clipart_run run(header_20 + wpg_record(7, {0, 0, 10, 10}));
    EXPECT_EQ(run.io.report_lines, (lines{found, complete}));
    EXPECT_EQ(value_rows(run.image_a(), 0, 8, 12, 12), (lines{
                                                           "............",
                                                           "11111111111.",
                                                           "1.........1.",
                                                           "1.........1.",
                                                           "1.........1.",
                                                           "1.........1.",
                                                           "1.........1.",
                                                           "1.........1.",
                                                           "1.........1.",
                                                           "1.........1.",
                                                           "1.........1.",
                                                           "1111111111..",
                                                       }));
}

// The end left out depends on the slope, not on the order of the two points. A line wider than it
// is high loses its right end, a steeper or upright one its lower end: from (0, 0) to (0, 3) rows
// 16 to 18 are set and row 19 is blank. A line of no length draws nothing.
TEST(ClipartDrawing, LinesLeaveOutTheirFarEndWhicheverWayTheyRun) {
    struct line_case {
        std::vector<uint16_t> ends;
        // Rows 14 to 19, columns 0 to 4.
        lines dots;
    };
    const lines shallow{".....", ".....", ".....", "...1.", ".11..", "1...."};
    const std::vector<line_case> cases{
        {{0, 0, 4, 2}, shallow},
        {{4, 2, 0, 0}, shallow},
        {{0, 0, 2, 4}, {".....", "..1..", ".1...", ".1...", "1....", "....."}},
        {{0, 0, 0, 3}, {".....", ".....", "1....", "1....", "1....", "....."}},
        {{3, 5, 0, 5}, {"111..", ".....", ".....", ".....", ".....", "....."}},
        {{2, 2, 2, 2}, {".....", ".....", ".....", ".....", ".....", "....."}},
    };
    for (const line_case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.ends));
        clipart_run run(header_20 + wpg_record(5, c.ends));
        EXPECT_EQ(value_rows(run.image_a(), 0, 14, 5, 6), c.dots);
    }
}

TEST(ClipartDrawing, LongLineOnAPictureOf1200Units) {
    // At 9 units a dot a page of 126 dots would hold only 1134 units, so 1200 units need scale 10.
    // Unit 1199 then falls on column 119, the right end that is left out, which leaves columns 0
    // to 118: 119 dots, on row 119 because y 0 is the bottom.
    clipart_run run(wpg_record(15, {0x0001, 1200, 1200}) + wpg_record(5, {0, 0, 1199, 0}));
    EXPECT_EQ(run.image_a().scale, 10);
    EXPECT_EQ(value_rows(run.image_a(), 0, 119, 126, 1),
              lines{std::string(119, '1') + std::string(7, '.')});
    EXPECT_EQ(run.dots_set(), 119);
}

TEST(ClipartDrawing, MarkersPolylinesAndPolygons) {
    // Three points; the point list is 14 data bytes.
    const std::vector<uint16_t> points{3, 0, 0, 4, 0, 4, 4};
    // Seven numbers of two bytes each make 14, short enough for a length of one byte. The count of
    // points comes first, then x and y of each.
    EXPECT_EQ(wpg_record(6, points).substr(0, 2), std::string("\x06\x0e", 2));
    struct shape_case {
        uint8_t type;
        lines dots;
    };
    // Type 4 sets the three points alone, 6 joins them in order, and 8 also draws the side back to
    // the first point. In the joined shapes the corner (4, 0) is blank, because the flat side
    // drops its right end there and the upright side its lower end.
    const std::vector<shape_case> cases{
        {4, {"....1", ".....", ".....", ".....", "1...1"}},
        {6, {"....1", "....1", "....1", "....1", "1111."}},
        {8, {"....1", "...11", "..1.1", ".1..1", "1111."}},
    };
    for (const shape_case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        clipart_run run(header_20 + wpg_record(c.type, points));
        EXPECT_EQ(value_rows(run.image_a(), 0, 15, 5, 5), c.dots);
    }
}

// The fields are the centre, the two radii, the turn, the first and last angle in degrees, and the
// closure; equal angles give one dot. The oval at 60 degrees agrees with a distance of sqrt((40
// cos 60)^2 + (20 sin 60)^2) = 26.46 laid off at 60 degrees: 13.2 across and 22.9 down, cut to
// (113, 122). A 49 where 50 might be expected is what a result a hair under 50 gives when its
// fraction is cut. Rows are not turned over here.
TEST(ClipartDrawing, ArcPointsOfACircleAndAnOval) {
    struct point_case {
        std::vector<uint16_t> ellipse;
        int x;
        int y;
    };
    // Without a start record a fresh image has no viewport: drawing units are dots.
    const std::vector<point_case> cases{
        {{50, 50, 20, 20, 0, 0, 0, 0}, 70, 50},       {{50, 50, 20, 20, 0, 90, 90, 0}, 49, 70},
        {{50, 50, 20, 20, 0, 180, 180, 0}, 30, 49},   {{50, 50, 20, 20, 0, 270, 270, 0}, 50, 30},
        {{100, 100, 40, 20, 0, 60, 60, 0}, 113, 122}, {{100, 100, 40, 20, 0, 90, 90, 0}, 99, 120},
        {{50, 50, 20, 20, 90, 0, 0, 0}, 49, 70},
    };
    for (const point_case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.ellipse));
        clipart_run run(wpg_record(9, c.ellipse));
        EXPECT_EQ(run.image_a().scale, 0);
        EXPECT_EQ(run.dots_set(), 1);
        EXPECT_EQ(get_dot(run.image_a(), static_cast<int16_t>(c.x), static_cast<int16_t>(c.y)), 1);
    }
}

TEST(ClipartDrawing, ClosureTwoJoinsBothEndsToTheCentre) {
    // A quarter circle from (70, 50) to about (50, 70). Only the closure differs among the three
    // runs, so a dot found in one and not in another belongs to the closing segments.
    const auto quarter = [](uint16_t closure) {
        return wpg_record(9, {50, 50, 20, 20, 0, 0, 90, closure});
    };
    clipart_run open(quarter(0));
    clipart_run closed(quarter(2));
    clipart_run chord(quarter(1));
    // Halfway along each segment to the centre, well inside the arc.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{60, 50}, {50, 50}, {49, 60}}) {
        SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
        EXPECT_EQ(get_dot(open.image_a(), static_cast<int16_t>(x), static_cast<int16_t>(y)), 0);
        EXPECT_EQ(get_dot(closed.image_a(), static_cast<int16_t>(x), static_cast<int16_t>(y)), 1);
        EXPECT_EQ(get_dot(chord.image_a(), static_cast<int16_t>(x), static_cast<int16_t>(y)), 0);
    }
    // The segment from (70, 50) to the centre leaves out its end at column 70; the one from
    // (49, 70) runs up column 49 to the centre's row.
    EXPECT_EQ(value_rows(closed.image_a(), 48, 50, 3, 3), (lines{"..1", ".1.", ".1."}));
    // The chord from (70, 50) to (49, 70) passes (60, 60).
    EXPECT_EQ(get_dot(chord.image_a(), 60, 59), 1);
    // Each radius is about 20 dots long, so the two add some 40; the margin of 30 allows for dots
    // shared with the arc.
    EXPECT_GT(closed.dots_set(), open.dots_set() + 30);
}

TEST(ClipartDrawing, ArcToTheLastAngleEnds) {
    // 65535 is the largest value of a 16-bit field. An angle counted in 16 bits would step from
    // there to 0 and never pass the end. The 535 degrees between the angles go more than once
    // round, hence a full circle of dots.
    clipart_run run(wpg_record(9, {50, 50, 20, 20, 0, 65000, 65535, 1}));
    EXPECT_EQ(run.io.report_lines, (lines{found, complete}));
    EXPECT_GT(run.dots_set(), 80);
}

TEST(ClipartDrawing, ArcWithEndBelowStartDrawsNothing) {
    // An end below the start is not taken as a turn past 360 degrees. Even closure 2, which
    // elsewhere adds two segments to the centre, draws nothing here.
    clipart_run run(wpg_record(9, {50, 50, 20, 20, 0, 90, 10, 2}));
    EXPECT_EQ(run.io.report_lines, (lines{found, complete}));
    EXPECT_EQ(run.dots_set(), 0);
}

TEST(ClipartDrawing, WithoutStartRecordTheImageKeepsItsViewport) {
    // A first import sets slot A's viewport to 20 x 20 at scale 1; the second file has no
    // start record and draws through that viewport.
    test_platform io{
        "16art.wpg\ray"
        "16yplain.wpg\ray\x1by"};
    io.disk.contents["art.wpg"] = wpg_bytes(header_20);
    io.disk.contents["plain.wpg"] = wpg_bytes(wpg_record(5, {0, 0, 4, 2}));
    auto state = run_session(io);
    // Rows 17 to 19 show that the first file's viewport is still in force: y 0 lies on row 19. On
    // a fresh image without a viewport the line would start on row 0.
    EXPECT_EQ(value_rows(*state->image_slots[slot_a], 0, 17, 5, 3),
              (lines{"...1.", ".11..", "1...."}));
}

TEST(ClipartReader, LengthFormsAndRecordsPassedOver) {
    // Three forms of length: one byte; 0xff and a 16-bit number, low byte first, so 34 12 is
    // 0x1234 = 4660; and 0xff with the top bit of that number set, which makes it the high half of
    // a longer one, so 0x8001 then 0x0200 is 65536 + 512 = 66048. Types 14, 25 and 16 pass without
    // a message, while 19, 20 and 0 are announced. The string with a zero byte inside needs its
    // size given.
    const std::string records =
        header_20 + wpg_raw_record(19, "\x0a", std::string(10, '\x05')) +
        wpg_raw_record(14, "\x03", "abc") + wpg_raw_record(25, "\x02", "xy") +
        wpg_raw_record(19, "\xff\x34\x12", std::string(4660, '\x05')) +
        wpg_raw_record(20, std::string("\xff\x01\x80\x00\x02", 5), std::string(66048, '\x09')) +
        wpg_raw_record(0, no_data, "") + wpg_raw_record(16, no_data, "") +
        wpg_record(5, {0, 0, 4, 2}) + wpg_raw_record(16, no_data, "") +
        wpg_record(7, {10, 10, 2, 2});
    clipart_run run(records);
    EXPECT_EQ(run.io.report_lines, (lines{"Skipping type 19 record of 10 bytes.",
                                          "Skipping type 19 record of 4660 bytes.",
                                          "Skipping type 20 record of 66048 bytes.",
                                          "Skipping type 0 record of 0 bytes.", found, complete}));
    EXPECT_EQ(run.state->current_clipart->records.size(), 3u);
    // The line and the rectangle after the end records were read and drawn.
    EXPECT_EQ(value_rows(run.image_a(), 0, 17, 5, 3), (lines{"...1.", ".11..", "1...."}));
    EXPECT_EQ(value_rows(run.image_a(), 10, 7, 3, 3), (lines{"111", "1.1", "11."}));
}

TEST(ClipartReader, EndRecordDoesNotUseItsLength) {
    // The end record claims 2 bytes; the reading goes on right after its length, with the line.
    clipart_run run(header_20 + wpg_raw_record(16, "\x02", "") + wpg_record(5, {0, 0, 4, 2}));
    EXPECT_EQ(run.io.report_lines, (lines{found, complete}));
    // Had the 2 bytes been skipped, the type and length of the line record, 05 08, would have gone
    // with them and no line would be drawn.
    EXPECT_EQ(value_rows(run.image_a(), 0, 17, 5, 3), (lines{"...1.", ".11..", "1...."}));
}

TEST(ClipartReader, RecordShorterThanItsFieldsIsPassedOverByItsLength) {
    // A line needs four numbers, 8 bytes, and has 4 here. The polyline claims 9 points, which need
    // 2 + 9 * 4 = 38 bytes, and has 6. Both are stepped over by their own length, so the good line
    // after them is still found.
    const std::string records =
        header_20 + wpg_raw_record(5, "\x04", std::string(4, '\0')) +
        wpg_raw_record(6, "\x06", std::string("\x09\x00\x01\x00\x01\x00", 6)) +
        wpg_record(5, {0, 0, 4, 2});
    clipart_run run(records);
    EXPECT_EQ(run.io.report_lines, (lines{"Skipping type 5 record of 4 bytes.",
                                          "Skipping type 6 record of 6 bytes.", found, complete}));
    EXPECT_EQ(run.state->current_clipart->records.size(), 2u);
    EXPECT_EQ(value_rows(run.image_a(), 0, 17, 5, 3), (lines{"...1.", ".11..", "1...."}));
}

TEST(ClipartReader, PointListOfMoreThan16383Points) {
    // The list needs 2 + 20000 * 4 = 80002 bytes, more than 16 bits can count. With only 14402
    // bytes behind it the record is passed over; with the long form of length it is kept, and its
    // equal points (3, 4) all fall on the one dot at row 19 - 4 = 15.
    std::string data = "\x20\x4e";  // 20000 points
    for (int i = 0; i < 20000; ++i) data += std::string("\x03\x00\x04\x00", 4);
    // A length of 14402 bytes, and the file ends there.
    clipart_run run(header_20 + wpg_raw_record(4, "\xff\x42\x38", data.substr(0, 14402)));
    EXPECT_EQ(run.io.report_lines,
              (lines{"Skipping type 4 record of 14402 bytes.", found, complete}));
    const std::string length{"\xff\x01\x80\x82\x38", 5};  // 65536 + 14466 = 80002 bytes
    clipart_run long_list(header_20 + wpg_raw_record(4, length, data));
    EXPECT_EQ(long_list.io.report_lines, (lines{found, complete}));
    EXPECT_EQ(long_list.dots_set(), 1);
    EXPECT_EQ(get_dot(long_list.image_a(), 3, 15), 1);
}

TEST(ClipartReader, AfterAHundredSkipMessagesTheRestArePassedOverSilently) {
    std::string records = header_20;
    for (int i = 0; i < 150; ++i) records += wpg_raw_record(30, "\x01", "z");
    clipart_run run(records + wpg_record(5, {0, 0, 4, 2}));
    const lines& said = run.io.report_lines;
    // 100 skip messages, the one that says the rest are silent, then the two lines of a normal
    // import. The line record behind all 150 is still drawn: the limit is on messages, not on
    // reading.
    ASSERT_EQ(said.size(), 103u);
    EXPECT_EQ(said[99], "Skipping type 30 record of 1 bytes.");
    EXPECT_EQ(said[100], "More records are skipped without a message.");
    EXPECT_EQ(said[101], found);
    EXPECT_EQ(value_rows(run.image_a(), 0, 17, 5, 3), (lines{"...1.", ".11..", "1...."}));
}

TEST(ClipartReader, DrawingPastEightMegabytesIsLeftOut) {
    // Polymarkers of 65535 points, 262142 bytes of fields each: 32 fit in 8 MiB, the 33rd not.
    std::string marker = std::string("\xff\x03\x80\xfe\xff", 5) + "\xff\xff";
    for (int i = 0; i < 65535; ++i) marker += std::string("\x05\x00\x06\x00", 4);
    std::string records = header_20;
    for (int i = 0; i < 34; ++i) records += std::string(1, '\x04') + marker;
    clipart_run run(records);
    EXPECT_EQ(run.io.report_lines,
              (lines{"This file holds more drawing than can be kept: the rest is left out.", found,
                     complete}));
    // The start record and 32 markers: 32 * 262142 is 8388544, which leaves only 64 bytes of the
    // 8388608. The message comes once although two markers are left out, and what was kept is
    // still drawn.
    EXPECT_EQ(run.state->current_clipart->records.size(), 33u);
    EXPECT_EQ(run.dots_set(), 1);
}

TEST(ClipartReader, FilesWithoutRecordsAreNotKept) {
    struct refusal {
        const char* name;
        std::string bytes;
        lines said;
    };
    const std::vector<refusal> cases{
        {"sixteen bytes", wpg_bytes(""), {found}},
        {"only records passed over", wpg_bytes(wpg_raw_record(14, "\x01", "z")), {found}},
        {"shorter than its header", std::string("\xffWPC\x10", 5), {found}},
        {"wrong start", "\xfeWPC" + std::string(12, '\0') + header_20, {"File is not a WP file"}},
        {"shorter than its magic", "\xffWP", {"File is not a WP file"}},
    };
    for (const refusal& c : cases) {
        SCOPED_TRACE(c.name);
        // No image letter follows the file name, because such a file never gets as far as that
        // question. The keys 54 ask for the report on the open clip art, which shows that nothing
        // was kept even where the description was said to be found.
        test_platform io{"16art.wpg\r54\x1by"};
        io.disk.contents["art.wpg"] = c.bytes;
        auto state = run_session(io);
        lines expected = c.said;
        expected.push_back("No ClipArt file has been open.");
        EXPECT_EQ(io.report_lines, expected);
    }
    // After a failed open the second 16 asks for a file name again and not whether a different
    // file is wanted, so the bare ENTER skips the operation.
    test_platform io{"16none.wpg\r16\r54\x1by"};
    auto state = run_session(io);
    EXPECT_EQ(io.report_lines, (lines{"cannot open file", "Skipping image operation.",
                                      "No ClipArt file has been open."}));
}

TEST(ClipartCommand, OpenFileIsPlacedAgainAfterN) {
    // The first import takes keys 0 to 11 and the second 16 keys 12 and 13, so n is key 14. ESC at
    // the third question counts as no, just like n. The literal is split after the escape because
    // c is a hex digit and would be read as part of it.
    clipart_run run(header_20 + wpg_record(5, {0, 0, 4, 2}),
                    "16art.wpg\ray16nby16\x1b"
                    "cy\x1by");
    EXPECT_EQ(prompt_at_key(run.io, 14), " Do you want to get a different ClipArt file? (Y/N):");
    EXPECT_EQ(run.io.report_lines, (lines{found, complete, complete, complete}));
    for (int slot : {slot_a, slot_b, slot_c}) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(value_rows(*run.state->image_slots[slot], 0, 17, 5, 3),
                  (lines{"...1.", ".11..", "1...."}));
    }
}

TEST(ClipartCommand, WildcardNameGoesThroughThePicker) {
    clipart_run run(header_20 + wpg_record(5, {0, 0, 4, 2}), "16*.wpg\r\ray\x1by");
    EXPECT_EQ(run.io.report_lines, (lines{"There is 1 filename matching this pattern.",
                                          "#1 of 1: art.wpg", found, complete}));
    // The name kept is that of the file picked from the list, not the pattern that was typed.
    EXPECT_EQ(run.state->current_clipart->file_name, "art.wpg");
}

TEST(ClipartCommand, YesAsksForAnotherFile) {
    test_platform io{
        "16art.wpg\ray"
        "16ynone.wpg\r"
        "54\x1by"};
    io.disk.contents["art.wpg"] = wpg_bytes(header_20);
    auto state = run_session(io);
    EXPECT_EQ(io.report_lines,
              (lines{found, complete, "cannot open file", "No ClipArt file has been open."}));
    // Saying yes gives up the open file even though the new one cannot be opened: the old picture
    // does not come back.
    EXPECT_EQ(state->current_clipart, nullptr);
}

TEST(ClipartCommand, NoImageChosenSkipsAndKeepsTheFile) {
    clipart_run run(header_20, "16art.wpg\rd54\x1by");
    EXPECT_EQ(run.io.report_lines, (lines{found, "Skipping image operation.",
                                          "File name is art.wpg", "Width=20, height=20"}));
}

TEST(ClipartReport, FileWithoutStartRecordHasNoSize) {
    // The start record stands behind the line here, and its 7 x 9 is still reported, so the size
    // does not depend on the record coming first. The x at the image question skips the drawing
    // but leaves the file open for the report.
    clipart_run run(wpg_record(5, {0, 0, 4, 2}) + wpg_record(15, {0x0001, 7, 9}),
                    "16art.wpg\rx54\x1by");
    EXPECT_EQ(run.io.report_from("File name is art.wpg"),
              (lines{"File name is art.wpg", "Width=7, height=9"}));
    clipart_run none(wpg_record(5, {0, 0, 4, 2}), "16art.wpg\rx54\x1by");
    EXPECT_EQ(none.io.report_from("File name is art.wpg"),
              (lines{"File name is art.wpg", "This file gives no picture size."}));
}

TEST(ClipartReport, ALongFileNameIsSplitBetweenWords) {
    const std::string name =
        "pictures of the garden in the summer of the year two thousand and six.wpg";
    // The first line is 78 characters long and would be 86 with the last word. It is broken at a
    // blank, and that blank is on neither line.
    session_run run("16" + name + "\rd54\x1by", {{name, wpg_bytes(header_20)}});
    EXPECT_EQ(
        run.io.report_from(
            "File name is pictures of the garden in the summer of the year two thousand and"),
        (lines{"File name is pictures of the garden in the summer of the year two thousand and",
               "six.wpg", "Width=20, height=20"}));
}

}  // namespace
}  // namespace tg
