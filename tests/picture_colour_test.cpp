// The colour of every pixel beside its darkness, from each format's decoder: small pictures of
// coloured blocks written by each format's own encoder give back their colours (exactly for
// the lossless formats), transparency laid over white, and the darkness the gray reading gives.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "import/picture_formats.h"
#include "tests/picture_encoders.h"
#include "tests/test_platform.h"

namespace tg {
namespace {

using rgb = std::array<int, 3>;

// 4 x 2 blocks of 8 x 8 pixels, each of one colour and one gray level.
constexpr uint32_t block = 8;
constexpr uint32_t columns = 4;
constexpr uint32_t lines = 2;
// A colour with two numbers has zero as its third, so {255, 0} is pure red and {0, 0} is black.
const rgb block_colours[lines][columns] = {
    {{255, 0}, {0, 255, 0}, {0, 0, 255}, {200, 120, 40}},
    {{255, 255, 255}, {0, 0}, {60, 180, 200}, {128, 128, 128}},
};
// These levels are not the grays of the colours above: the encoders use them only when a picture
// has no colours.
const uint8_t block_levels[lines][columns] = {{30, 90, 150, 210}, {255, 0, 100, 128}};

// Without in_colour the colours stay empty, which is how the encoders recognise a gray picture.
// The levels are filled in either way, because the encoders take the number of pixels from them.
test_picture coloured_blocks(bool in_colour) {
    test_picture picture = blank_picture(columns * block, lines * block);
    for (uint32_t y = 0; y < picture.height; ++y) {
        for (uint32_t x = 0; x < picture.width; ++x) {
            picture.at(x, y) = block_levels[y / block][x / block];
            if (!in_colour) continue;
            for (int c : block_colours[y / block][x / block]) {
                picture.colours.push_back(static_cast<uint8_t>(c));
            }
        }
    }
    return picture;
}

struct read_picture {
    bool agreed = false;
    // Red, green and blue a pixel, and the darkness a pixel, row by row.
    std::vector<uint8_t> colours;
    std::vector<uint8_t> darkness;
    uint32_t width = 0;

    rgb colour_of_block(uint32_t column, uint32_t line) const {
        const std::size_t at =
            (std::size_t{line * block + block / 2} * width + column * block + block / 2) * 3;
        return {colours[at], colours[at + 1], colours[at + 2]};
    }
};

// Takes a decoder through its whole life: open the picture, open page 0, take the size, ask for
// colour if wanted, then fetch rows until none is left. The bytes are served from the test
// platform's disk under the name that open_picture is given.
read_picture read(const std::string& bytes, bool ask_colour) {
    test_platform io;
    io.disk.contents["picture"] = bytes;
    std::string failure;
    read_picture out;
    const child_runner run_child = [&io](const child_request& request) {
        return io.run_child(request);
    };
    std::unique_ptr<picture_decoder> page =
        open_picture(io.files(), run_child, "picture", page_size{}, failure);
    EXPECT_NE(page, nullptr) << failure;
    // EXPECT_NE does not stop the function, and ASSERT cannot be used where a value is returned,
    // so a failed open leaves here with agreed still false.
    if (!page || !page->open_page(0)) return out;
    out.width = page->size().width;
    const std::size_t pixels = std::size_t{out.width} * page->size().height;
    out.colours.assign(pixels * 3, 0);
    out.darkness.assign(pixels, 0);
    if (ask_colour) out.agreed = page->ask_colour();
    picture_row row;
    while (page->next_row(row)) {
        // Colour must come with every row once it was agreed, and with none otherwise.
        EXPECT_EQ(row.colour != nullptr, out.agreed);
        for (uint32_t i = 0; i < row.count; ++i) {
            // A row may hold only some pixels of its line, as in an interlaced picture. With
            // first_x 4 and step_x 8 the samples 0, 1, 2 and 3 land at x = 4, 12, 20 and 28.
            const std::size_t at = std::size_t{row.y} * out.width + row.first_x + i * row.step_x;
            out.darkness[at] = row.darkness[i];
            if (row.colour == nullptr) continue;
            // The colours of a row are packed by sample, so the source moves by i alone while the
            // target follows the step.
            for (std::size_t c = 0; c < 3; ++c) out.colours[at * 3 + c] = row.colour[i * 3 + c];
        }
    }
    // The loop ends whenever next_row gives no row, so the failure text is checked as well.
    EXPECT_EQ(page->failure, "");
    // Colour is asked for before the first row or not at all.
    EXPECT_FALSE(page->ask_colour());
    return out;
}

// The largest difference in a single channel, not a sum: {0, 0, 0} against {3, 12, 5} gives 12.
int largest_difference(const rgb& a, const rgb& b) {
    int most = 0;
    for (std::size_t c = 0; c < 3; ++c) most = std::max(most, std::abs(a[c] - b[c]));
    return most;
}

TEST(PictureColour, EveryFormatGivesTheColoursOfItsPixelsAndTheirGrayDarkness) {
    struct test_case {
        const char* name;
        std::string bytes;
        // Largest difference allowed in a colour sample at a block's centre; 0 asks for equal.
        int tolerance;
    };
    const test_picture colour = coloured_blocks(true);
    const test_case cases[] = {
        {"PNG RGB", png_bytes(colour, png_kind::rgb8), 0},
        {"PNG RGBA", png_bytes(colour, png_kind::rgba8), 0},
        {"GIF", gif_bytes({colour}), 0},
        {"WebP lossless", webp_bytes(colour, true), 0},
        {"WebP lossy", webp_bytes(colour, false), 12},
        {"JPEG", jpeg_bytes(colour, 95), 12},
        {"TIFF RGB strips", tiff_file({colour}, 5, tiff_samples::rgb8), 0},
        {"TIFF RGB tiles", tiff_file({colour}, 5, tiff_samples::rgb8, true), 0},
        {"TIFF palette", tiff_file({colour}, 5, tiff_samples::palette8), 0},
    };
    for (const test_case& c : cases) {
        SCOPED_TRACE(c.name);
        const read_picture in_colour = read(c.bytes, true);
        ASSERT_TRUE(in_colour.agreed);
        for (uint32_t line = 0; line < lines; ++line) {
            for (uint32_t column = 0; column < columns; ++column) {
                SCOPED_TRACE("block " + std::to_string(column) + ", " + std::to_string(line));
                // A difference is never below zero, so a tolerance of 0 asks for the exact colour.
                EXPECT_LE(largest_difference(in_colour.colour_of_block(column, line),
                                             block_colours[line][column]),
                          c.tolerance);
            }
        }
        // The same bytes read again without asking for colour: asking must not change the
        // darkness.
        const read_picture gray = read(c.bytes, false);
        // The loop below indexes both vectors with one counter, so unequal sizes must end the test
        // here.
        ASSERT_EQ(gray.darkness.size(), in_colour.darkness.size());
        int most = 0;
        for (std::size_t i = 0; i < gray.darkness.size(); ++i) {
            // Both bytes are widened to int before the subtraction, so the difference can be
            // negative. Keeping only the largest gives one failure for a format instead of one for
            // each pixel.
            most = std::max(most, std::abs(gray.darkness[i] - in_colour.darkness[i]));
        }
        EXPECT_EQ(most, 0);
    }
}

TEST(PictureColour, GrayPicturesGiveTheirLevelInEveryColour) {
    const test_picture gray = coloured_blocks(false);
    const std::pair<const char*, std::string> cases[] = {
        {"PNG gray", png_bytes(gray, png_kind::gray8)},
        {"PNG interlaced", png_bytes(gray, png_kind::gray8_interlaced)},
        {"PNG 16-bit gray", png_bytes(gray, png_kind::gray16)},
        {"GIF", gif_bytes({gray})},
        {"TIFF gray", tiff_file({gray}, 8, tiff_samples::gray8)},
        {"TIFF gray tiles", tiff_file({gray}, 8, tiff_samples::gray8, true)},
        {"JPEG gray", jpeg_bytes(gray, 100)},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        const read_picture in_colour = read(bytes, true);
        ASSERT_TRUE(in_colour.agreed);
        for (uint32_t line = 0; line < lines; ++line) {
            for (uint32_t column = 0; column < columns; ++column) {
                const int level = block_levels[line][column];
                // One level of difference is allowed throughout, since JPEG rounds even at quality
                // 100.
                EXPECT_LE(largest_difference(in_colour.colour_of_block(column, line),
                                             {level, level, level}),
                          1);
            }
        }
    }
}

TEST(PictureColour, TransparencyIsLaidOverWhitePaper) {
    test_picture colour = coloured_blocks(true);
    // The red block half covered, the gray block not at all.
    colour.alpha.assign(std::size_t{colour.width} * colour.height, 255);
    for (uint32_t y = 0; y < block; ++y) {
        for (uint32_t x = 0; x < block; ++x) {
            colour.alpha[std::size_t{y} * colour.width + x] = 128;
            colour.alpha[std::size_t{y + block} * colour.width + x + 3 * block] = 0;
        }
    }
    for (const auto& [name, bytes] : {std::pair{"PNG", png_bytes(colour, png_kind::rgba8)},
                                      std::pair{"WebP", webp_bytes(colour, true)}}) {
        SCOPED_TRACE(name);
        const read_picture in_colour = read(bytes, true);
        // Half covered, red stays at 255, while green and blue become (0 * 128 + 255 * 127) / 255
        // = 127.
        EXPECT_EQ(in_colour.colour_of_block(0, 0), (rgb{255, 127, 127}));
        // With alpha 0 nothing of the gray 128 is left, only the white beneath.
        EXPECT_EQ(in_colour.colour_of_block(3, 1), (rgb{255, 255, 255}));
        // A block with alpha 255 keeps its colour unchanged.
        EXPECT_EQ(in_colour.colour_of_block(2, 1), (rgb{60, 180, 200}));
    }
}

}  // namespace
}  // namespace tg
