// The scanner item on compressed TIFF files: libtiff decompresses them, and the dots are those
// of the same picture stored uncompressed, whole and magnified, with the same lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/picture_encoders.h"
#include "tests/program_session.h"
#include "tests/session_keys.h"

namespace tg {
namespace {

using lines = std::vector<std::string>;

struct scanner_dots {
    lines said;
    std::vector<uint16_t> dots;
};

scanner_dots import(const std::string& bytes, const std::string& viewport) {
    session_run run("17scan.tif\ra" + viewport + leave_program, {{"scan.tif", bytes}});
    const tavrel& a = run.image_a();
    return {run.io.report_lines, std::vector<uint16_t>(a.dots.begin(), a.dots.end())};
}

TEST(ScannerCompressed, EveryCompressionGivesTheDotsOfTheUncompressedTwin) {
    struct test_case {
        const char* name;
        uint16_t compression;
        tiff_samples samples;
        bool tiled;
    };
    const test_case cases[] = {
        {"LZW", 5, tiff_samples::gray8, false},
        {"Deflate", 8, tiff_samples::gray8, false},
        {"PackBits", 32773, tiff_samples::gray8, false},
        {"LZW tiles", 5, tiff_samples::gray8, true},
        {"LZW RGB", 5, tiff_samples::rgb8, false},
        {"G4", 4, tiff_samples::bilevel, false},
        {"PackBits 1 bit", 32773, tiff_samples::bilevel, false},
    };
    // 700 x 500 pixels: scale 6 on the 126 x 126 page; magnified at scale 2 from (101, 51).
    const test_picture shape = drawn_shape(700, 500);
    const test_picture two_levels = bilevel(shape);
    for (const std::string& viewport : {std::string("y"), std::string("n2\r51\r101\r")}) {
        const scanner_dots gray_twin = import(tiff_file({shape}, 1, tiff_samples::gray8), viewport);
        const scanner_dots bilevel_twin =
            import(tiff_file({two_levels}, 1, tiff_samples::bilevel), viewport);
        EXPECT_EQ(lines(gray_twin.said.end() - 2, gray_twin.said.end()),
                  (lines{"This may take some time.", "Image operation complete."}));
        for (const test_case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (viewport == "y" ? " whole" : " magnified"));
            const bool one_bit = c.samples == tiff_samples::bilevel;
            const scanner_dots compressed =
                import(tiff_file({one_bit ? two_levels : shape}, c.compression, c.samples, c.tiled),
                       viewport);
            const scanner_dots& twin = one_bit ? bilevel_twin : gray_twin;
            EXPECT_EQ(compressed.said, twin.said);
            EXPECT_EQ(compressed.dots, twin.dots);
        }
    }
}

TEST(ScannerCompressed, TheTwinsThemselvesShowThePicture) {
    // The disc of the 1-bit picture is black, stored as 1 with white as 0: its dots are
    // raised; the gray one's ramp is bright, stored high: its dots are raised where it is light.
    const test_picture shape = bilevel(drawn_shape(700, 500));
    session_run run("17scan.tif\ray" + leave_program,
                    {{"scan.tif", tiff_file({shape}, 4, tiff_samples::bilevel)}});
    const tavrel& a = run.image_a();
    // Scale 6: the disc's centre (245, 250) is dot (40, 41); the paper at (5, 5) dot (0, 0).
    EXPECT_GT(a.dots[static_cast<std::size_t>(41 * max_side + 40)], 0);
    EXPECT_EQ(a.dots[0], 0);
}

}  // namespace
}  // namespace tg
