// Every format's decoder on the same drawn shape, written by that format's own encoder: the dot
// averages equal those of the uncompressed twin exactly for the lossless formats and within a
// small average difference for the lossy ones, whole and at a scale where JPEG and WebP decode
// reduced.
#include "import/picture_formats.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "import/picture_dots.h"
#include "import/viewport.h"
#include "tests/picture_encoders.h"
#include "tests/test_platform.h"

namespace tg {
namespace {

// The dots averaged from the file over the whole-picture viewport on a 126 x 126 page, before
// any equalization.
std::unique_ptr<tavrel> averaged(const std::string& bytes) {
    test_platform io;
    io.disk.contents["picture"] = bytes;
    std::string failure;
    std::unique_ptr<picture_decoder> page = open_picture(io, "picture", page_dots{}, failure);
    EXPECT_NE(page, nullptr) << failure;
    if (!page) return nullptr;
    EXPECT_TRUE(page->open_page(0)) << page->failure;
    auto image = std::make_unique<tavrel>();
    const picture_size size = page->size();
    size_for_import(*image, printer{}, static_cast<uint16_t>(size.width),
                    static_cast<uint16_t>(size.height));
    EXPECT_TRUE(average_picture(*page, *image, 1)) << page->failure;
    return image;
}

double mean_difference(const tavrel& a, const tavrel& b) {
    long total = 0;
    for (std::size_t i = 0; i < a.dots.size(); ++i) total += std::abs(a.dots[i] - b.dots[i]);
    return static_cast<double>(total) / (126.0 * 126.0);
}

TEST(PictureFormats, EveryEncodingGivesTheDotsOfItsUncompressedTwin) {
    struct test_case {
        const char* name;
        std::string (*encode)(const test_picture&);
        // Mean difference of a dot allowed; 0 asks for equal dots.
        double tolerance;
        bool one_bit;
    };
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
        const test_picture two_levels = bilevel(shape);
        const auto gray_twin = averaged(tiff_file({shape}, 1, tiff_samples::gray8));
        const auto bilevel_twin = averaged(tiff_file({two_levels}, 1, tiff_samples::bilevel));
        ASSERT_TRUE(gray_twin && bilevel_twin);
        // The twin itself is a recognisable picture: the disc is black, the ramp light.
        EXPECT_EQ(gray_twin->dots[static_cast<std::size_t>(33 * max_side + 35)], 255);
        EXPECT_LT(gray_twin->dots[static_cast<std::size_t>(2 * max_side + 2)], 10);
        for (const test_case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(width));
            const auto image = averaged(c.encode(c.one_bit ? two_levels : shape));
            ASSERT_TRUE(image);
            const tavrel& twin = c.one_bit ? *bilevel_twin : *gray_twin;
            if (c.tolerance == 0) {
                EXPECT_EQ(image->dots, twin.dots);
            } else {
                EXPECT_LE(mean_difference(*image, twin), c.tolerance);
            }
        }
    }
}

}  // namespace
}  // namespace tg
