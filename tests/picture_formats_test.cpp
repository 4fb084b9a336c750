// Every format's decoder on the same drawn shape, written by that format's own encoder: the dot
// averages equal those of the uncompressed twin exactly for the lossless formats and within a
// small average difference for the lossy ones, whole and at a scale where JPEG and WebP decode
// reduced.
#include "import/picture_formats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "import/input_formats.h"
#include "import/picture_dots.h"
#include "import/viewport.h"
#include "tests/picture_encoders.h"
#include "tests/test_platform.h"

namespace tg {
namespace {

// The dots averaged from the file over the whole-picture viewport on a 126 x 126 page, before
// any equalization.
std::unique_ptr<tavrel> averaged(const std::string& bytes) {
    // The platform is declared first because the runner below captures it by reference; locals are
    // destroyed in reverse order, so the decoder goes before the platform it may still call.
    test_platform io;
    // The name carries no extension, so only the bytes can tell the format.
    io.disk.contents["picture"] = bytes;
    std::string failure;
    const child_runner run_child = [&io](const child_request& request) {
        return io.run_child(request);
    };
    std::unique_ptr<picture_decoder> page =
        open_picture(io.files(), run_child, "picture", page_size{}, failure);
    // An ASSERT macro returns without a value and cannot be used in a function that returns a
    // pointer. The failure is recorded here, null is returned, and the caller asserts on that.
    EXPECT_NE(page, nullptr) << failure;
    if (!page) return nullptr;
    EXPECT_TRUE(page->open_page(0)) << page->failure;
    auto image = std::make_unique<tavrel>();
    const picture_size size = page->size();
    // The casts need sides of at most 65535; the largest picture given here is 1300 pixels wide.
    size_for_import(*image, page_size{}, static_cast<uint16_t>(size.width),
                    static_cast<uint16_t>(size.height));
    EXPECT_TRUE(average_picture(*page, *image, 1)) << page->failure;
    return image;
}

// Sums the absolute difference dot by dot and divides by the 15876 dots of a 126 x 126 page, so a
// total of 31752 gives 2. Both images must hold equally many dots, since the size of the first
// bounds the loop over both.
double mean_difference(const tavrel& a, const tavrel& b) {
    long total = 0;
    for (std::size_t i = 0; i < a.dots.size(); ++i) total += std::abs(a.dots[i] - b.dots[i]);
    return static_cast<double>(total) / (126.0 * 126.0);
}

// Both twins go through the same averaging as the encoded files, so what is compared is the
// decoding alone. A new encoding needs one more row in the table: its encoder, the tolerance, and
// whether it stores one bit a pixel.
TEST(PictureFormats, EveryEncodingGivesTheDotsOfItsUncompressedTwin) {
    struct test_case {
        const char* name;
        std::string (*encode)(const test_picture&);
        // Mean difference of a dot allowed; 0 asks for equal dots.
        double tolerance;
        bool one_bit;
    };
    // The lambdas capture nothing, which is what lets them convert to the plain function pointer
    // in the struct.
    const test_case cases[] = {
        {"PNG gray", [](const test_picture& p) { return png_bytes(p, png_kind::gray8); }, 0, false},
        {"PNG interlaced",
         [](const test_picture& p) { return png_bytes(p, png_kind::gray8_interlaced); }, 0, false},
        {"PNG 16-bit gray", [](const test_picture& p) { return png_bytes(p, png_kind::gray16); }, 0,
         false},
        {"PNG RGB", [](const test_picture& p) { return png_bytes(p, png_kind::rgb8); }, 0, false},
        {"PNG RGBA", [](const test_picture& p) { return png_bytes(p, png_kind::rgba8); }, 0, false},
        {"GIF", [](const test_picture& p) { return gif_bytes({p}); }, 0, false},
        {"WebP lossless", [](const test_picture& p) { return webp_bytes(p, true); }, 0, false},
        {"WebP lossy", [](const test_picture& p) { return webp_bytes(p, false); }, 2, false},
        {"JPEG quality 90", [](const test_picture& p) { return jpeg_bytes(p, 90); }, 2, false},
        {"TIFF LZW", [](const test_picture& p) { return tiff_file({p}, 5, tiff_samples::gray8); },
         0, false},
        {"TIFF Deflate",
         [](const test_picture& p) { return tiff_file({p}, 8, tiff_samples::gray8); }, 0, false},
        {"TIFF PackBits",
         [](const test_picture& p) { return tiff_file({p}, 32773, tiff_samples::gray8); }, 0,
         false},
        {"TIFF LZW tiles",
         [](const test_picture& p) { return tiff_file({p}, 5, tiff_samples::gray8, true); }, 0,
         false},
        {"TIFF LZW RGB",
         [](const test_picture& p) { return tiff_file({p}, 5, tiff_samples::rgb8); }, 0, false},
        {"TIFF LZW RGB tiles",
         [](const test_picture& p) { return tiff_file({p}, 5, tiff_samples::rgb8, true); }, 0,
         false},
        {"TIFF G4", [](const test_picture& p) { return tiff_file({p}, 4, tiff_samples::bilevel); },
         0, true},
    };
    // 300 x 200 pixels give scale 3; 1300 x 900 give scale 11, where JPEG and WebP decode at
    // half size.
    for (const auto& [width, height] : {std::pair{300u, 200u}, std::pair{1300u, 900u}}) {
        const test_picture shape = drawn_shape(width, height);
        // Cut at 128, level 127 turns to 0 and 128 to 255. The G4 case stores one bit a pixel and
        // could not carry the ramp's grays, so it is encoded from this picture and has a twin of
        // its own.
        const test_picture two_levels = bilevel(shape);
        const auto gray_twin = averaged(tiff_file({shape}, 1, tiff_samples::gray8));
        const auto bilevel_twin = averaged(tiff_file({two_levels}, 1, tiff_samples::bilevel));
        // The twins are dereferenced from here on, so a null one must end the test.
        ASSERT_TRUE(gray_twin && bilevel_twin);
        // The twin itself is a recognisable picture: the disc is black, the ramp light.
        EXPECT_EQ(gray_twin->dots[static_cast<std::size_t>(33 * max_side + 35)], 255);
        // Dots hold darkness, not light: 255 is black and a value under 10 nearly white. The index
        // is row times max_side plus column, here row 2 and column 2. Without these two checks,
        // images that were all equally blank would pass every comparison below.
        EXPECT_LT(gray_twin->dots[static_cast<std::size_t>(2 * max_side + 2)], 10);
        for (const test_case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(width));
            const auto image = averaged(c.encode(c.one_bit ? two_levels : shape));
            ASSERT_TRUE(image);
            const tavrel& twin = c.one_bit ? *bilevel_twin : *gray_twin;
            // Equality is asked for dot by dot because a mean would hide a single wrong dot: one
            // dot off by 255 moves it by only 255 / 15876, about 0.016.
            if (c.tolerance == 0) {
                EXPECT_EQ(image->dots, twin.dots);
            } else {
                EXPECT_LE(mean_difference(*image, twin), c.tolerance);
            }
        }
    }
}

// Checks recognition first, from whole files and from bare signatures, then opening, then bytes
// that must match no format.
TEST(PictureFormats, EachFormatIsKnownByItsOwnEncodersSignatureAndOpenedByItsEntry) {
    const test_picture shape = drawn_shape(30, 20);
    struct test_case {
        std::string bytes;
        const char* name;
        const char* extension;
    };
    // The order matters: the opening loop further down takes the first five entries, which must
    // stay the complete raster files. The entries after SVG are only beginnings of files, enough
    // to be recognised but not to be opened. Strings with zero bytes inside are given their
    // length, or they would end at the first zero.
    const test_case cases[] = {
        {png_bytes(shape, png_kind::gray8), "PNG", "png"},
        {jpeg_bytes(shape, 90), "JPEG", "jpg"},
        {gif_bytes({shape}), "GIF", "gif"},
        {webp_bytes(shape, true), "WebP", "webp"},
        {tiff_file({shape}, 5, tiff_samples::gray8), "TIFF", "tif"},
        {pdf_text(30, 20, 0, 0, 10, 10), "PDF", "pdf"},
        {svg_text(30, 20, 0, 0, 10, 10), "SVG", "svg"},
        // BigTIFF, little-endian: only its header.
        {std::string("II+\0\x08\0\0\0", 8), "TIFF", "tiff"},
        {std::string("MM\0+", 4), "TIFF", "tiff"},
        {"GIF87a", "GIF", "gif"},
        {"junk before %PDF-1.7", "PDF", "pdf"},
        {"\xEF\xBB\xBF\n  <?xml version=\"1.0\"?><svg/>", "SVG", "svgz"},
    };
    for (const test_case& c : cases) {
        SCOPED_TRACE(c.name);
        const picture_format* format = picture_format_of(c.bytes);
        ASSERT_NE(format, nullptr);
        EXPECT_EQ(format->name, c.name);
        // The extension need not be the format's first or only one: TIFF is looked up by both tif
        // and tiff, SVG by svg and svgz.
        EXPECT_NE(std::ranges::find(format->extensions, std::string_view(c.extension)),
                  format->extensions.end());
    }
    // Each raster format's opener reads its own file (the helper programs have tests of their own).
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(cases[i].name);
        std::string failure;
        const std::string name = "picture";
        // The runner hands back an empty result whatever it is asked, so a raster decoder that
        // relied on a helper program would get nothing from it.
        const child_runner no_helper = [](const child_request&) { return child_result{}; };
        picture_source source{memory_input(cases[i].bytes), name, no_helper, page_size{}};
        // The pointer is used unchecked because the loop above has already asserted that these
        // same bytes give a format.
        const auto page = picture_format_of(cases[i].bytes)->open(source, failure);
        ASSERT_NE(page, nullptr) << failure;
        ASSERT_TRUE(page->open_page(0));
        EXPECT_EQ(page->size().width, 30u);
        EXPECT_EQ(page->size().height, 20u);
    }
    // Near misses count as much as plain text: GIF88a is one digit away from the GIF87a accepted
    // above, and the PNG signature stops after six of its eight bytes.
    for (const char* unknown :
         {"", "GIF88a", "RIFF\x10\0\0\0WAVE", "<html>", "\x89PNG\r\n", "plain words"}) {
        EXPECT_EQ(picture_format_of(unknown), nullptr) << unknown;
    }
    // The session tests expect this same wording inside the refusal and undo lines, so adding a
    // format changes those expectations too.
    EXPECT_EQ(picture_format_names(), "PNG, JPEG, GIF, WebP, TIFF, PDF or SVG");
}

TEST(PictureFormats, TheCommandLineKnowsAKindByItsContentThenByItsExtension) {
    const test_picture shape = drawn_shape(30, 20);
    struct test_case {
        const char* name;
        std::string bytes;
        picture_kind kind;
    };
    // Content wins over the name: scan.png holding a TIFF is a picture, and so is photo.tav
    // holding a PNG. The TAV signature at the start also wins over a PDF one later in the bytes.
    // Extensions decide only for unrecognised content, in either case of letters, and come from
    // the last part of the path, so folder.png/notes has none. A damaged file with a picture's
    // extension still counts as a picture.
    const test_case cases[] = {
        {"image", "TAV\x0a", picture_kind::tav},
        {"image.pdf", "TAV then %PDF-", picture_kind::tav},
        {"art", "\xffWPC", picture_kind::wpg},
        {"scan.png", tiff_file({shape}, 1, tiff_samples::gray8), picture_kind::picture},
        {"big", std::string("II+\0", 4), picture_kind::picture},
        {"photo.tav", png_bytes(shape, png_kind::gray8), picture_kind::picture},
        {"plan", svg_text(30, 20, 0, 0, 10, 10), picture_kind::picture},
        {"book", "<?xml version=\"1.0\"?>\n<pef version=\"2008-1\">", picture_kind::pef},
        {"cells.brf", "plain", picture_kind::brf},
        {"cells.vbg", "plain", picture_kind::vbg},
        {"cells.DOT", "plain", picture_kind::dot},
        {"sales.CSV", "Month,Sold", picture_kind::table},
        {"damaged.TIF", "plain", picture_kind::picture},
        {"damaged.jpeg", "plain", picture_kind::picture},
        {"damaged.svgz", "plain", picture_kind::picture},
        {"folder.png/notes", "plain", picture_kind::unknown},
        {"notes.txt", "plain", picture_kind::unknown},
    };
    for (const test_case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<input_file> file = memory_input(c.bytes);
        EXPECT_EQ(picture_kind_of(*file, c.name), c.kind);
        // Left at its start for its reader.
        EXPECT_EQ(file->get(), static_cast<uint8_t>(c.bytes[0]));
    }
    // Unlike the picture list above, this one is separated by spaces and also names the kinds that
    // are not pictures, such as BRF and CSV.
    EXPECT_EQ(input_format_names(), "TAV VBG DOT BRF PEF WPG CSV PNG JPEG GIF WebP TIFF PDF SVG");
}

}  // namespace
}  // namespace tg
