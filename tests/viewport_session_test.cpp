// The viewport dialogue of an import, run on a clip-art file whose start record gives a picture
// of 1700 x 2200 drawing units: whole-picture scale 18 on the 126 x 126 page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/import_bytes.h"
#include "tests/program_session.h"

namespace tg {
namespace {

using lines = std::vector<std::string>;

struct viewport_run : session_run {
    // The answers start at the question about the whole image; the closing ESCAPE and "y" leave
    // the program, so each set of answers must bring the dialogue back to the menu.
    explicit viewport_run(const std::string& answers, const std::string& setup = "")
        : session_run("16page.wpg\ra" + answers + "\x1by", files(setup)) {}
    // The clip art, and the setup file when one is given.
    static std::vector<std::pair<std::string, std::string>> files(const std::string& setup) {
        // In the record, 1700 is the width and 2200 the height. The function must be static, as it
        // is called for the base's argument, before any part of this object exists.
        std::vector<std::pair<std::string, std::string>> files{
            {"page.wpg", wpg_bytes(wpg_record(15, {0x0001, 1700, 2200}))}};
        // An empty setup leaves the file out altogether instead of adding an empty one.
        if (!setup.empty()) files.emplace_back("/opt/tavrel/tavrel.cfg", setup);
        return files;
    }
};

// Keys 0 to 10 are "16page.wpg" and Enter, key 11 answers "Which image? (A/B/C): ".
constexpr std::size_t whole_question = 12;

// The height decides the scale: 2200 / 126 is 17.5, rounded up to 18, while the width needs only
// 1700 / 126, rounded up to 14.
TEST(Viewport, WholePictureKeepsScale18) {
    viewport_run run("y");
    EXPECT_EQ(prompt_at_key(run.io, whole_question), " Display the whole image? (Y/N):");
    EXPECT_EQ(run.io.report_lines,
              (lines{"Found the description -  ready to draw.", "Image operation complete."}));
    const tavrel& a = run.image_a();
    EXPECT_EQ(a.width, 126);
    EXPECT_EQ(a.height, 126);
    EXPECT_EQ(a.source_width, 1700);
    EXPECT_EQ(a.source_height, 2200);
    EXPECT_EQ(a.source_left, 0);
    EXPECT_EQ(a.source_top, 0);
    EXPECT_EQ(a.scale, 18);
}

TEST(Viewport, ScaleSixAndACornerShowPartOfThePicture) {
    // Key 12 is "n", 13 and 14 are "6" and Enter, 15 to 19 are "1001" and Enter, and 20 starts
    // "501". Each prompt is thus read at the first key of its answer.
    viewport_run run("n6\r1001\r501\r");
    EXPECT_EQ(prompt_at_key(run.io, 13), " Enter a scale factor (1 to 18):");
    EXPECT_EQ(prompt_at_key(run.io, 15), " Original image line (1 to 2200):");
    EXPECT_EQ(prompt_at_key(run.io, 20), " Original image column (1 to 1700):");
    EXPECT_EQ(run.io.report_lines,
              (lines{"Found the description -  ready to draw.",
                     "To display the whole image requires a scale factor of 18.",
                     "The smaller this value the greater the magnification.",
                     "The display will show 756 of 2200 lines and 756 of 1700 columns.",
                     "Set the position of the top left corner of the display.",
                     "Image operation complete."}));
    // At scale 6 the page covers 126 x 6 = 756 units each way. The corner is typed counting from 1
    // and kept counting from 0, so 1001 and 501 become 1000 and 500.
    EXPECT_EQ(run.image_a().scale, 6);
    EXPECT_EQ(run.image_a().source_top, 1000);
    EXPECT_EQ(run.image_a().source_left, 500);
}

TEST(Viewport, AnswersAreBroughtIntoRange) {
    struct answer_case {
        const char* name;
        std::string answers;
        // The line on the visible part, or "" when no corner is asked.
        std::string shown;
        uint8_t scale;
        uint16_t top;
        uint16_t left;
    };
    const std::vector<answer_case> cases{
        {"17 shows nearly all", "n17\r1\r1\r",
         "The display will show 2142 of 2200 lines and 1700 of 1700 columns.", 17, 0, 0},
        {"0 gives scale 1", "n0\r1\r1\r",
         "The display will show 126 of 2200 lines and 126 of 1700 columns.", 1, 0, 0},
        {"an empty answer gives scale 1", "n\r1\r1\r",
         "The display will show 126 of 2200 lines and 126 of 1700 columns.", 1, 0, 0},
        {"the whole-picture scale asks no corner", "n18\r", "", 18, 0, 0},
        {"above the whole-picture scale", "n40\r", "", 18, 0, 0},
        {"a negative answer is a large number", "n-6\r", "", 18, 0, 0},
        {"ESCAPE at the first question counts as N",
         "\x1b"
         "17\r1\r1\r",
         "The display will show 2142 of 2200 lines and 1700 of 1700 columns.", 17, 0, 0},
        {"corner answers 0 and text give line and column 1", "n6\r0\rabc\r",
         "The display will show 756 of 2200 lines and 756 of 1700 columns.", 6, 0, 0},
        {"an empty corner answer gives 1", "n6\r\r\r",
         "The display will show 756 of 2200 lines and 756 of 1700 columns.", 6, 0, 0},
        {"corner answers above the picture give its last line and column", "n6\r5000\r9999\r",
         "The display will show 756 of 2200 lines and 756 of 1700 columns.", 6, 2199, 1699},
    };
    for (const answer_case& c : cases) {
        SCOPED_TRACE(c.name);
        viewport_run run(c.answers);
        const lines& said = run.io.report_lines;
        // With the whole picture shown, the lines on the visible part and on setting the corner
        // are both absent, which leaves four of the usual six.
        if (c.shown.empty()) {
            EXPECT_EQ(said, (lines{"Found the description -  ready to draw.",
                                   "To display the whole image requires a scale factor of 18.",
                                   "The smaller this value the greater the magnification.",
                                   "Image operation complete."}));
        } else {
            // The size is asserted first because the next check reads the fourth line by its
            // index.
            ASSERT_EQ(said.size(), 6u);
            EXPECT_EQ(said[3], c.shown);
        }
        EXPECT_EQ(run.image_a().scale, c.scale);
        EXPECT_EQ(run.image_a().source_top, c.top);
        EXPECT_EQ(run.image_a().source_left, c.left);
    }
}

TEST(Viewport, PictureThatFitsHasScaleOneAndAsksNoCorner) {
    // The file name is one letter longer than page.wpg, so "n" is key 13 and the scale is typed at
    // key 14.
    test_platform io{"16small.wpg\ran7\r\x1by"};
    io.disk.contents["small.wpg"] = wpg_bytes(wpg_record(15, {0x0001, 126, 100}));
    auto state = run_session(io);
    EXPECT_EQ(prompt_at_key(io, 14), " Enter a scale factor (1 to 1):");
    EXPECT_EQ(io.report_lines.back(), "Image operation complete.");
    // A picture of 126 x 100 fits the page, so the range is 1 to 1 and the answer 7 is brought
    // down to 1.
    EXPECT_EQ(state->image_slots[slot_a]->scale, 1);
}

TEST(Viewport, WholePictureScaleAbove255IsLimitedAndSaid) {
    // A page of one dot each way: the 1700 x 2200 picture needs scale 2200.
    viewport_run run("n\r1\r1\r", "Dots=1\nLines=1\n");
    EXPECT_EQ(run.io.report_lines,
              (lines{"Found the description -  ready to draw.",
                     "The whole picture needs a scale factor of 2200; 255 shows its top left part.",
                     "To display the whole image requires a scale factor of 255.",
                     "The smaller this value the greater the magnification.",
                     "The display will show 1 of 2200 lines and 1 of 1700 columns.",
                     "Set the position of the top left corner of the display.",
                     "Image operation complete."}));
    EXPECT_EQ(run.image_a().width, 1);
    // This is the scale that was typed; the limit of 255 only bounds what may be entered.
    EXPECT_EQ(run.image_a().scale, 1);
}

}  // namespace
}  // namespace tg
