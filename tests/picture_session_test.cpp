// Whole sessions of the picture item (View item 4, item 1): picture files in memory, the
// questions on the prompt line, the Report Panel lines and the dots of the slots.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/dot_pictures.h"
#include "tests/import_bytes.h"
#include "tests/picture_encoders.h"
#include "tests/program_session.h"
#include "tests/session_keys.h"

namespace tg {
namespace {

using lines = std::vector<std::string>;

// A black square of 20 x 20 pixels at (10, 10) on 40 x 40 of white.
test_picture black_square() {
    test_picture picture = blank_picture(40, 40);
    for (uint32_t y = 10; y < 30; ++y) {
        for (uint32_t x = 10; x < 30; ++x) picture.at(x, y) = 0;
    }
    return picture;
}

// The picture item on the file, into slot A with the whole picture.
std::string whole_into_a(const std::string& name, const std::string& black_and_white) {
    return "741" + name + "\r" + "ay" + black_and_white;
}

TEST(PictureItem, ABlackSquareOnWhiteComesOutRaisedAndEnlarged) {
    session_run run(whole_into_a("square.png", "y") + leave_program,
                    {{"square.png", png_bytes(black_square(), png_kind::gray8)}});
    EXPECT_EQ(run.io.report_lines, (lines{
                                       "The picture is 40 pixels wide and 40 pixels high.",
                                       "The picture is enlarged 3 times to fill the image.",
                                       "This may take some time.",
                                       "Threshold 1: 3600 dots raised.",
                                       "Image operation complete.",
                                   }));
    EXPECT_EQ(prompt_at_key(run.io, 3), " Enter a picture file name:");
    EXPECT_EQ(prompt_at_key(run.io, 3 + 11), " Which image? (A/B/C):");
    EXPECT_EQ(prompt_at_key(run.io, 3 + 13), " Make it black and white now? (Y/N):");
    // Every pixel is 3 x 3 dots: the square covers dots 30 to 89.
    const tavrel& a = run.image_a();
    EXPECT_EQ(a.width, 126);
    EXPECT_EQ(picture_of(a, 28, 28, 4, 4), (dot_picture{"....", "....", "..##", "..##"}));
    EXPECT_EQ(picture_of(a, 88, 88, 4, 4), (dot_picture{"##..", "##..", "....", "...."}));
    EXPECT_EQ(grid_dots(a), 3600);
}

TEST(PictureItem, UndoNamesTheItemByItsOwnLine) {
    session_run run(whole_into_a("square.png", "y") + "72" + leave_program,
                    {{"square.png", png_bytes(black_square(), png_kind::gray8)}});
    EXPECT_EQ(
        run.io.report_from("Undone: Get a picture file: PNG, JPEG, GIF, WebP, TIFF, PDF or SVG, "
                           "image A."),
        (lines{"Undone: Get a picture file: PNG, JPEG, GIF, WebP, TIFF, PDF or SVG, image A.",
               "No more changes can be undone."}));
    EXPECT_EQ(grid_dots(run.image_a()), 0);
}

TEST(PictureItem, NoLeavesTheImageGray) {
    test_picture picture = blank_picture(4, 1);
    picture.at(0, 0) = 0;
    picture.at(1, 0) = 128;
    picture.at(2, 0) = 200;
    session_run run(whole_into_a("gray.png", "n") + leave_program,
                    {{"gray.png", png_bytes(picture, png_kind::gray8)}});
    EXPECT_EQ(run.io.report_lines, (lines{
                                       "The picture is 4 pixels wide and 1 pixels high.",
                                       "The picture is enlarged 31 times to fill the image.",
                                       "This may take some time.",
                                       "Image operation complete.",
                                   }));
    // Darkness 255, 127 and 55 fill the content box without a white dot in it, so the
    // equalization takes the lowest level down to 0 as it closes the gaps.
    EXPECT_EQ(value_rows(run.image_a(), 0, 0, 125, 1)[0],
              std::string(31, '2') + std::string(31, '1') + std::string(63, '.'));
}

TEST(PictureItem, TransparencyLiesOverWhitePaper) {
    // Black everywhere, but the left half fully transparent and the right half opaque.
    test_picture picture = blank_picture(2, 1);
    picture.levels = {0, 0};
    picture.alpha = {0, 255};
    session_run run(whole_into_a("clear.png", "y") + leave_program,
                    {{"clear.png", png_bytes(picture, png_kind::rgba8)}});
    EXPECT_EQ(run.io.report_from("Threshold 1: 3969 dots raised.").size(), 2u);
    EXPECT_EQ(picture_of(run.image_a(), 61, 0, 4, 1), (dot_picture{"..##"}));
}

TEST(PictureItem, AMultiPageFileAsksForThePage) {
    test_picture first = blank_picture(2, 2);
    test_picture second = blank_picture(2, 2);
    first.at(0, 0) = 0;
    second.at(1, 1) = 0;
    const std::pair<const char*, std::string> files[] = {
        {"pages.tif", tiff_file({first, second}, 5, tiff_samples::gray8)},
        // An animation's second frame drawn over the first, which it does not dispose of.
        {"pages.gif", gif_bytes({first, second})},
    };
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        session_run run("741" + std::string(name) +
                            "\r2\r"
                            "ay"
                            "y" +
                            leave_program,
                        {{name, bytes}});
        EXPECT_EQ(prompt_at_key(run.io, 3 + 10), " The file holds 2 pages. Page number? (1 to 2):");
        EXPECT_EQ(run.io.report_lines[0], "The picture is 2 pixels wide and 2 pixels high.");
        // The TIFF's second page holds its bottom right pixel only, 63 x 63 dots; the GIF's
        // second frame covers the whole picture, so its first frame's pixel is gone too.
        EXPECT_EQ(picture_of(run.image_a(), 62, 62, 2, 2), (dot_picture{"..", ".#"}));
        EXPECT_EQ(picture_of(run.image_a(), 0, 0, 1, 1), (dot_picture{"."}));
        EXPECT_EQ(grid_dots(run.image_a()), 63 * 63);
    }
}

TEST(PictureItem, APageOutsideTheRangeSkipsAndLeavesTheSlot) {
    const std::string two_pages = gif_bytes({blank_picture(3, 3), blank_picture(3, 3)});
    for (const char* answer : {"3", "0", "", "x"}) {
        SCOPED_TRACE(answer);
        session_run run("741anim.gif\r" + std::string(answer) + "\r" + leave_program,
                        {{"anim.gif", two_pages}});
        EXPECT_EQ(prompt_at_key(run.io, 3 + 9), " The file holds 2 pages. Page number? (1 to 2):");
        EXPECT_EQ(run.io.report_lines, (lines{"Skipping image operation."}));
    }
}

TEST(PictureItem, NoNameOrNoImageSkips) {
    session_run no_name("741\r" + leave_program, {});
    EXPECT_EQ(no_name.io.report_lines, (lines{"Skipping file input."}));
    session_run no_image(whole_into_a("square.png", "").substr(0, 14) + "x" + leave_program,
                         {{"square.png", png_bytes(black_square(), png_kind::gray8)}});
    EXPECT_EQ(no_image.io.report_lines, (lines{
                                            "The picture is 40 pixels wide and 40 pixels high.",
                                            "Skipping image operation.",
                                        }));
}

// A first picture goes into slot A; the second file must leave it exactly so.
TEST(PictureItem, DamagedAndOversizedFilesGiveTheirTwoLinesAndLeaveTheSlot) {
    const std::string good = png_bytes(black_square(), png_kind::gray8);
    const std::string jpeg = jpeg_bytes(drawn_shape(200, 100), 90);
    // A GIF screen of 30000 x 20000 pixels: 600 million.
    const std::string wide_gif =
        std::string("GIF89a") + "\x30\x75\x20\x4e" + std::string("\x00\x00\x00", 3);
    // A CMYK-like picture whose InkSet libtiff does not read: its reason runs past the panel.
    const std::string ink_set_tiff = tiff_bytes(tiff_order::intel,
                                                {{256, 3, 1, {2}},
                                                 {257, 3, 1, {1}},
                                                 {258, 3, 1, {8}},
                                                 {262, 3, 1, {5}},
                                                 {273, 4, 1, {8}},
                                                 {277, 3, 1, {4}},
                                                 {278, 3, 1, {1}},
                                                 {279, 4, 1, {8}},
                                                 {332, 3, 1, {2}}},
                                                std::string(8, '\0'));
    // Sides of ten digits, as long as a TIFF's can be (libtiff refuses 4294967295 x 4294967295
    // itself, for its overflow).
    const std::string huge_tiff = tiff_bytes(tiff_order::intel,
                                             {{256, 4, 1, {4294967295u}},
                                              {257, 4, 1, {1000000000u}},
                                              {258, 3, 1, {8}},
                                              {262, 3, 1, {1}},
                                              {273, 4, 1, {8}},
                                              {278, 4, 1, {4294967295u}},
                                              {279, 4, 1, {1}}},
                                             std::string(1, '\0'));
    // 60000 samples a pixel: a single row of 3.6 GB, from a file of a few bytes.
    const std::string deep_row_tiff = tiff_bytes(tiff_order::intel,
                                                 {{256, 4, 1, {60000}},
                                                  {257, 3, 1, {1}},
                                                  {258, 3, 1, {8}},
                                                  {262, 3, 1, {2}},
                                                  {273, 4, 1, {8}},
                                                  {277, 3, 1, {60000}},
                                                  {278, 3, 1, {1}},
                                                  {279, 4, 1, {8}}},
                                                 std::string(8, '\0'));
    // A progressive JPEG keeps every coefficient of its picture while it decodes: its frame
    // header made to say 20000 x 20000 pixels asks for 800 MB.
    std::string huge_progressive = jpeg_bytes(drawn_shape(64, 64), 90, true);
    const std::size_t frame = huge_progressive.find("\xFF\xC2");
    ASSERT_NE(frame, std::string::npos);
    huge_progressive.replace(frame + 5, 4, "\x4E\x20\x4E\x20");
    // A marker whose length is shorter than its own two length bytes.
    const std::string bad_marker = jpeg.substr(0, 2) + "\xFF\xC0\x00\x01" + jpeg.substr(2);
    struct test_case {
        const char* name;
        std::string bytes;
        std::string reason;
        // Refused before the image question.
        bool early;
    };
    const test_case cases[] = {
        {"cut PNG", good.substr(0, good.size() - 30), "The file ends before the picture does.",
         false},
        {"cut JPEG", jpeg.substr(0, jpeg.size() / 2),
         "The JPEG data is damaged: Premature end of JPEG file.", false},
        {"progressive JPEG larger than the memory it may take", huge_progressive,
         "There is not enough memory to read the picture.", false},
        {"JPEG with a broken marker", bad_marker, "The JPEG data is damaged: Bogus marker length.",
         true},
        {"oversized GIF", wide_gif,
         "30000 x 20000 pixels is too large: over 60000 a side or 400 million.", true},
        {"text", "just some words\n", "It is not a PNG, JPEG, GIF, WebP, TIFF, PDF or SVG picture.",
         true},
        {"libtiff's long reason is cut after the last whole word that fits", ink_set_tiff,
         "This kind of TIFF picture cannot be read: Sorry, can not handle separated", true},
        {"TIFF row larger than a picture's buffer may be", deep_row_tiff,
         "There is not enough memory to read the picture.", false},
        {"the largest sides", huge_tiff,
         "4294967295 x 1000000000 pixels is too large: over 60000 a side or 400 million.", true},
    };
    for (const test_case& c : cases) {
        SCOPED_TRACE(c.name);
        session_run run(
            whole_into_a("good.png", "y") + (c.early ? "741bad\r" : "741bad\ray") + leave_program,
            {{"good.png", good}, {"bad", c.bytes}});
        const lines after = run.io.report_from("Cannot read the picture in bad.");
        EXPECT_EQ(after, (lines{"Cannot read the picture in bad.", c.reason}));
        EXPECT_EQ(grid_dots(run.image_a()), 3600);
        EXPECT_EQ(picture_of(run.image_a(), 29, 29, 2, 2), (dot_picture{"..", ".#"}));
    }
}

TEST(PictureItem, AFileThatCannotBeReadGivesItsCause) {
    test_platform io("741locked.png\r" + leave_program);
    io.disk.contents["locked.png"] = png_bytes(black_square(), png_kind::gray8);
    io.disk.read_faults["locked.png"] = file_error::no_permission;
    run_session(io);
    EXPECT_EQ(io.report_lines,
              (lines{"Cannot read the picture in locked.png.", "There is no permission."}));
}

TEST(PictureItem, ALongNameIsSplitBetweenWords) {
    const std::string name =
        "pictures of the garden in the summer of the year two thousand and six.png";
    session_run run("741" + name + "\r" + leave_program, {{name, "not a picture"}});
    EXPECT_EQ(run.io.report_lines,
              (lines{"Cannot read the picture in pictures of the garden in the summer of the year",
                     "two thousand and six.png.",
                     "It is not a PNG, JPEG, GIF, WebP, TIFF, PDF or SVG picture."}));
}

TEST(PictureItem, FileNamesAreUtf8AndShownAsTheirCharacters) {
    // "caf" then the screen's code for e acute: the name reaches the files as UTF-8, and the
    // refusal shows it as the screen's character again.
    session_run damaged("741caf\x82.png\r" + leave_program, {{"caf\xc3\xa9.png", "not a picture"}});
    EXPECT_EQ(damaged.io.report_from("Cannot read the picture in "),
              (lines{"Cannot read the picture in caf\x82.png.",
                     "It is not a PNG, JPEG, GIF, WebP, TIFF, PDF or SVG picture."}));
    // A control character is refused before anything is read.
    session_run control(std::string("741a\x01b.png\r") + leave_program, {});
    EXPECT_EQ(control.io.report_from("A file name"),
              (lines{"A file name cannot hold control characters.", "Skipping file input."}));
}

}  // namespace
}  // namespace tg
