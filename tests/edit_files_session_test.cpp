// Whole sessions that edit pictures loaded from TAV files and save the result again: the bytes
// written show every dot that the copy, the combinations and the transforms left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/program.h"
#include "tests/image_builders.h"
#include "tests/test_platform.h"

namespace tg {
namespace {

using lines = std::vector<std::string>;
using namespace std::string_literals;

// Create item 3 into the slot, then Print or Save item 3 from a slot under a typed name.
std::string load(char slot, const std::string& name) {
    // Sessions are such strings joined end to end, one character per key press. The carriage
    // return ends the typed name; a key too many or too few would shift the meaning of what comes
    // after it.
    return std::string("13") + slot + name + "\r";
}
std::string save(char slot, const std::string& name) {
    // The n turns down the automatic file name, so that the typed one is used.
    return std::string("33") + slot + "n" + name + "\r";
}

// A session on files in memory; the result is the bytes of out.tav.
struct session {
    test_platform io;
    // Escape at the menu brings up the exit question and y answers it. The keys of a test must
    // therefore end back at the menu.
    explicit session(const std::string& keys) : io(keys + "\x1by") {}
    // Returns the session itself so that calls can be chained. Files have to be in place before
    // run, because the program reads them while it works through the keys.
    session& file(const std::string& name, const std::string& bytes) {
        io.disk.contents[name] = bytes;
        return *this;
    }
    // Plays the keys to their end, then picks up what was saved. The report lines in io are filled
    // by this call, so tests look at them afterwards.
    std::string run() {
        run_program(io);
        return io.disk.contents["out.tav"];
    }
};

// 126 x 126, dots of 1 at (5, 7) and (6, 7).
const std::string pair_126 = tav_fixture(126, 126, 2, 1, 5, 7, "\x01\x01");
// 126 x 126, gray dots 200 and 100 at (5, 7) and (6, 7), 1 at (5, 8).
const std::string gray_126 = tav_fixture(126, 126, 2, 2, 5, 7, "\xc8\x64\x01\x00"s);

// After 124 the first letter is the target and the next two are the sources, in the order of the
// report line Image #1 = Image #2 + Image #3. With a in all three places both dots become 1 + 1 =
// 2, so the values are summed and not just merged into a 1.
TEST(EditFiles, NormalAdditionOfABlackAndWhiteImageToItselfGivesTwos) {
    session s{load('a', "a.tav") + "124aaay" + save('a', "out.tav")};
    s.file("a.tav", pair_126);
    EXPECT_EQ(s.run(), tav_fixture(126, 126, 2, 1, 5, 7, "\x02\x02"));
    EXPECT_EQ(s.io.report_from("The format is: Image #1 = Image #2 + Image #3.")[1],
              "Image operation complete.");
}

// Target and both sources are the same slot: 200 - 200, 100 - 100 and 1 - 1 all give 0. Nothing is
// saved here, so the result of run is ignored and the last report line, from 5b, is the evidence.
TEST(EditFiles, SubtractingAnImageFromItselfLeavesItBlank) {
    session s{load('b', "g.tav") + "125bbby" + "5b"};
    s.file("g.tav", gray_126);
    s.run();
    EXPECT_EQ(s.io.report_lines.back(), "This image is presently blank.");
}

TEST(EditFiles, MaskingAGrayImageKeepsItsValuesUnderTheMask) {
    // The mask has its 1s at (6, 7) and (5, 8).
    session s{load('a', "g.tav") + load('b', "m.tav") + "126cab" + "y" + save('c', "out.tav")};
    // The s suffix keeps the zero bytes. A plain literal would end at its first zero, which is the
    // first dot of this mask.
    s.file("g.tav", gray_126).file("m.tav", tav_fixture(126, 126, 2, 2, 5, 7, "\x00\x01\x01\x00"s));
    // Row by row, gray 200 100 / 1 0 under mask 0 1 / 1 0 leaves 0 100 / 1 0. The box stays 2 by
    // 2, since the two remaining dots lie in different rows and columns.
    EXPECT_EQ(s.run(), tav_fixture(126, 126, 2, 2, 5, 7, "\x00\x64\x01\x00"s));
}

// In 123aab the sources are gray A and smaller B, so both rules are broken and the size message
// has to win. In 123aac and 126aac the sizes agree, and the gray values are what is refused. Item
// 6 puts up with one gray image, as the masking test shows, but not with two.
TEST(EditFiles, TheSizeIsTestedBeforeTheGrayValues) {
    struct refusal {
        const char* keys;
        const char* line;
    };
    // A is gray, 126 x 126; B is black and white, 108 x 108; C is gray, 126 x 126.
    const std::vector<refusal> cases{
        {"123aab", "Images are not the same size."},
        {"123aac", "Both images must be black and white."},
        {"126aba", "Images are not the same size."},
        {"126aac", "One image must be black and white."},
        {"124bab", "Images are not the same size."},
        {"125bba", "Images are not the same size."},
    };
    for (const refusal& c : cases) {
        SCOPED_TRACE(c.keys);
        session s{load('a', "g.tav") + load('b', "small.tav") + load('c', "g.tav") + c.keys + "y" +
                  save('a', "out.tav")};
        s.file("g.tav", gray_126).file("small.tav", tav_fixture(108, 108, 1, 1, 0, 0, "\x01"));
        // Image A is saved after the refusal and must still hold its old dots, also where it was
        // the target, as in 123aab.
        EXPECT_EQ(s.run(), gray_126);
        // The whole rest of the report is compared, so a refused operation may not also claim to
        // be complete.
        EXPECT_EQ(s.io.report_from(c.line), (lines{c.line, "File output complete."}));
    }
}

// A has dots at (5, 7) and (6, 7), B at (6, 7) and (6, 8). That gives one dot in A alone, one in
// both and one in B alone, besides the blank ground, so each pairing of 0 and 1 is met while the
// target is also being read.
TEST(EditFiles, InPlaceGivesTheSameBytesAsIntoAThirdImage) {
    for (const char* item : {"3", "4", "5", "6"}) {
        SCOPED_TRACE(item);
        const std::string into_c = std::string("12") + item + "caby";
        const std::string into_a = std::string("12") + item + "aaby";
        session third{load('a', "a.tav") + load('b', "b.tav") + into_c + save('c', "out.tav")};
        session in_place{load('a', "a.tav") + load('b', "b.tav") + into_a + save('a', "out.tav")};
        for (session* s : {&third, &in_place}) {
            s->file("a.tav", pair_126).file("b.tav", tav_fixture(126, 126, 1, 2, 6, 7, "\x01\x01"));
        }
        const std::string expected = third.run();
        // A blank picture takes 10 bytes as TAV. Without this check two blank results would count
        // as a match.
        EXPECT_GT(expected.size(), 10u);
        EXPECT_EQ(in_place.run(), expected);
    }
}

TEST(EditFiles, CopyAndExchangeMoveWholeImages) {
    // The size differs from 126 x 126 and the dot sits in the last column and row, (19, 29). A
    // copy that kept the old size or stopped one short would lose it.
    const std::string small = tav_fixture(20, 30, 1, 1, 19, 29, "\x07");
    session copied{load('a', "s.tav") + "121ab" + save('b', "out.tav")};
    copied.file("s.tav", small);
    EXPECT_EQ(copied.run(), small);

    // B starts with the gray picture and must end with the small one that was loaded into A, so
    // size and dots change places together.
    session exchanged{load('a', "s.tav") + load('b', "g.tav") + "122ba" + save('b', "out.tav")};
    exchanged.file("s.tav", small).file("g.tav", gray_126);
    EXPECT_EQ(exchanged.run(), small);
}

// The picture is not square, so a quarter turn makes it 4 x 10 and the next one 10 x 4 again. The
// seven values differ and are placed without symmetry, so a dot that ends up in another place
// changes the bytes.
TEST(EditFiles, TwoFlipsOrFourQuarterTurnsGiveTheImageBack) {
    // 10 x 4 with distinct values along the edges.
    const std::string picture = tav_fixture(10, 4, 10, 4, 0, 0,
                                            "\x01\x00\x00\x00\x00\x00\x00\x00\x00\x02"
                                            "\x00\x03\x00\x00\x00\x00\x00\x00\x00\x00"
                                            "\x00\x00\x00\x00\x04\x00\x00\x00\x00\x00"
                                            "\x05\x00\x00\x00\x00\x00\x00\x00\x06\x07"s);
    for (const std::string keys :
         {"21ax21ax", "21ay21ay", "21ap21ap", "21an21an", "23al23al23al23al", "23ar23ar23ar23ar"}) {
        SCOPED_TRACE(keys);
        session s{load('a', "p.tav") + keys + save('a', "out.tav")};
        s.file("p.tav", picture);
        EXPECT_EQ(s.run(), picture);
    }
}

TEST(EditFiles, QuarterTurnOfTenByFour) {
    // Old top left 1 and bottom left 2; turned right, 4 wide and 10 high: 2 . . 1 on top.
    session right{load('a', "p.tav") + "23ar" + save('a', "out.tav")};
    const std::string picture = tav_fixture(10, 4, 1, 4, 0, 0, "\x01\x00\x00\x02"s);
    right.file("p.tav", picture);
    // Turning right sends (column, row) to (3 - row, column): the 1 goes from (0, 0) to (3, 0) and
    // the 2 from (0, 3) to (0, 0).
    EXPECT_EQ(right.run(), tav_fixture(4, 10, 4, 1, 0, 0, "\x02\x00\x00\x01"s));

    // Turned left, the old top left is at the bottom left.
    session left{load('a', "p.tav") + "23al" + save('a', "out.tav")};
    left.file("p.tav", picture);
    // Turning left sends (column, row) to (row, 9 - column), so the 1 lands on (0, 9) and the 2 on
    // (3, 9).
    EXPECT_EQ(left.run(), tav_fixture(4, 10, 4, 1, 0, 9, "\x01\x00\x00\x02"s));
}

// A positive distance moves right on x but up on y, where row numbers fall: 5 + 3 = 8 across, 5 -
// 3 = 2 down. The minus sign reverses both.
TEST(EditFiles, ShiftsByADistance) {
    struct shift_case {
        const char* keys;
        int column;
        int row;
    };
    // The dot starts at column 5, row 5 (0-based).
    const std::vector<shift_case> cases{
        {"22axd3\r", 8, 5},
        {"22axd-3\r", 2, 5},
        {"22ayd3\r", 5, 2},
        {"22ayd-3\r", 5, 8},
    };
    for (const shift_case& c : cases) {
        SCOPED_TRACE(c.keys);
        session s{load('a', "p.tav") + c.keys + save('a', "out.tav")};
        s.file("p.tav", tav_fixture(126, 126, 1, 1, 5, 5, "\x01"));
        EXPECT_EQ(s.run(), tav_fixture(126, 126, 1, 1, c.column, c.row, "\x01"));
    }
}

// Centring moves by half the difference of the margins, without the fraction: (8 - 3) / 2 gives 2,
// column 3 to 5, and (4 - 1) / 2 gives 1, row 1 to 2. Escape in place of a direction leaves the
// dot alone, yet the operation still reports that it is complete.
TEST(EditFiles, ShiftsToTheEdgesAndTheCentre) {
    struct shift_case {
        const char* keys;
        int column;
        int row;
    };
    // 12 x 6; the dot at column 3, row 1 leaves margins 3 and 8 across, 1 and 4 down.
    const std::vector<shift_case> cases{
        {"22axc", 5, 1}, {"22axl", 0, 1}, {"22axr", 11, 1}, {"22ax\x1b", 3, 1},
        {"22ayc", 3, 2}, {"22ayt", 3, 0}, {"22ayb", 3, 5},
    };
    for (const shift_case& c : cases) {
        SCOPED_TRACE(c.keys);
        session s{load('a', "p.tav") + c.keys + save('a', "out.tav")};
        s.file("p.tav", tav_fixture(12, 6, 1, 1, 3, 1, "\x01"));
        EXPECT_EQ(s.run(), tav_fixture(12, 6, 1, 1, c.column, c.row, "\x01"));
        EXPECT_EQ(s.io.report_from("Input complete.")[1], "Image operation complete.");
    }
    // Margins 8 and 3: the centre is 2 to the left.
    session back{load('a', "p.tav") + "22axc" + save('a', "out.tav")};
    back.file("p.tav", tav_fixture(12, 6, 1, 1, 8, 1, "\x01"));
    EXPECT_EQ(back.run(), tav_fixture(12, 6, 1, 1, 6, 1, "\x01"));
}

TEST(EditFiles, DoublingAboutTheTopLeftMakesFourDotsOfOne) {
    session s{load('a', "p.tav") + "24a21t" + save('a', "out.tav")};
    s.file("p.tav", tav_fixture(126, 126, 1, 1, 1, 1, "\x01"));
    // The doubled dot covers columns and rows 1 to 2, not 2 to 3, and each of the four dots keeps
    // the value 1.
    EXPECT_EQ(s.run(), tav_fixture(126, 126, 2, 2, 1, 1, "\x01\x01\x01\x01"));
}

TEST(EditFiles, HalvingA126ImageKeepsColumnsAndRows0To63) {
    session s{load('a', "p.tav") + "24a12t" + save('a', "out.tav")};
    s.file("p.tav", tav_fixture(126, 126, 126, 126, 0, 0, std::string(126 * 126, '\x01')));
    // Half of 126 is 63, yet 64 columns are expected: the last column, 125, halves to 62.5 and its
    // dot appears in column 63.
    EXPECT_EQ(s.run(), tav_fixture(126, 126, 64, 64, 0, 0, std::string(64 * 64, '\x01')));
}

TEST(EditFiles, AnOtherAnchorIsTypedAsLineAndColumn) {
    // Tripling about line 3, column 3 (the dot itself) spreads it one dot each way.
    session s{load('a', "p.tav") + "24a31o3\r3\r" + save('a', "out.tav")};
    s.file("p.tav", tav_fixture(9, 9, 1, 1, 2, 2, "\x01"));
    EXPECT_EQ(s.run(), tav_fixture(9, 9, 3, 3, 1, 1, std::string(9, '\x01')));
}

TEST(EditFiles, EqualFactorsAndGrayImagesAreNotResized) {
    // Equal factors end the command before an anchor is asked for, so the keys of the save follow
    // at once.
    session equal{load('a', "p.tav") + "24a22" + save('a', "out.tav")};
    equal.file("p.tav", pair_126);
    EXPECT_EQ(equal.run(), pair_126);
    EXPECT_EQ(equal.io.report_from("Input complete.")[1], "Skipping image operation.");

    // A gray image is refused as soon as its slot is chosen; no factor is typed.
    session gray{load('a', "g.tav") + "24a" + save('a', "out.tav")};
    gray.file("g.tav", gray_126);
    EXPECT_EQ(gray.run(), gray_126);
    EXPECT_EQ(gray.io.report_from("Input complete."),
              (lines{"Input complete.", "Cannot change the size of a gray scale image here.",
                     "Use another scale factor or convert to black and white.",
                     "Skipping image operation.", "File output complete."}));
}

TEST(EditFiles, NegativeOfA200ValuedImage) {
    session s{load('a', "p.tav") + "27a" + save('a', "out.tav")};
    s.file("p.tav", tav_fixture(3, 1, 3, 1, 0, 0, "\xc8\x00\x32"s));
    // Each value is taken from the largest, 200: 200, 0, 50 become 0, 200, 150. The first column
    // is now blank, so the saved box shrinks to two dots and starts at column 1.
    EXPECT_EQ(s.run(), tav_fixture(3, 1, 2, 1, 1, 0, "\xc8\x96"));
}

}  // namespace
}  // namespace tg
