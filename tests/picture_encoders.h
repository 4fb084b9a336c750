// Test pictures written with the same libraries' encoders that the decoders read: a drawn
// shape as PNG, JPEG, GIF, WebP and TIFF of several compressions, and PDF and SVG as text.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tg {

struct test_picture {
    uint32_t width = 0;
    uint32_t height = 0;
    // Gray level a pixel, row by row: 0 black, 255 white.
    std::vector<uint8_t> levels;
    // Coverage a pixel (255 opaque); empty for an opaque picture.
    std::vector<uint8_t> alpha;
    // Red, green and blue a pixel for a picture in colour, written in place of the levels by
    // the encoders that write colour (PNG RGB and RGBA, JPEG, GIF, WebP, TIFF RGB); empty for a
    // gray picture.
    std::vector<uint8_t> colours;

    uint8_t& at(uint32_t x, uint32_t y) { return levels[std::size_t{y} * width + x]; }
};

// White paper.
test_picture blank_picture(uint32_t width, uint32_t height);
// A gray ramp from left to right with a black disc and a dark bar on it.
test_picture drawn_shape(uint32_t width, uint32_t height);
// Every pixel black below the level 128, white from it on.
test_picture bilevel(test_picture picture);

// gray8_interlaced: Adam7, whose rows come pass by pass.
enum class png_kind { gray8, gray8_interlaced, gray16, rgb8, rgba8 };
std::string png_bytes(const test_picture& picture, png_kind kind);
// Progressive: the scans of the library's simple progression instead of one baseline scan.
std::string jpeg_bytes(const test_picture& picture, int quality, bool progressive = false);
// One frame a picture, all of the first one's size; several make an animation.
std::string gif_bytes(const std::vector<test_picture>& frames);
// One frame of an animation at its place on the screen; its levels are indexes into the map of
// the 256 grays (index i is gray level i).
struct gif_frame {
    uint32_t left = 0;
    uint32_t top = 0;
    test_picture picture;
    // GIF's disposal: 1 leave it, 2 clear to the background, 3 put back what was there.
    int disposal = 1;
    // The index that stands for no pixel, or -1.
    int transparent = -1;
    bool interlaced = false;
};
std::string gif_animation(uint32_t width, uint32_t height, const std::vector<gif_frame>& frames);
std::string webp_bytes(const test_picture& picture, bool lossless);

// palette8: the colours (at most 256 of them) in a colour map.
enum class tiff_samples { gray8, bilevel, rgb8, palette8 };
// One page a picture, with the compression tag value given (1 none, 5 LZW, 8 Deflate, 32773
// PackBits, 4 CCITT G4), in strips of 7 rows or in 16 x 16 tiles.
std::string tiff_file(const std::vector<test_picture>& pages, uint16_t compression,
                      tiff_samples samples, bool tiled = false);

// A one-page PDF of the given size in points with a filled black rectangle, written as text.
std::string pdf_text(int width, int height, int left, int bottom, int box_width, int box_height);
// The same with many rectangles: left, bottom, width and height in points each, filled with
// the PDF colour operator given ("0 g" black, "1 0 0 rg" red).
std::string pdf_boxes(int width, int height, const std::vector<std::array<int, 4>>& boxes,
                      const std::string& fill = "0 g");
// An SVG of the given size with a rectangle filled with the SVG colour given.
std::string svg_text(int width, int height, int left, int top, int box_width, int box_height,
                     const std::string& fill = "black");

}  // namespace tg
