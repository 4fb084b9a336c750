// The page is white with lines of dark, letter-like marks inside an inch of margin, the same
// every run.
#include "bench/inputs.h"

#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "tests/import_bytes.h"
#include "tests/picture_encoders.h"

namespace tg {
namespace {

// Makes input files for the benchmarks: pages of letter-like marks, noisy scans and a line
// drawing. Whether a pixel is inked follows from its position alone, and the page scan, the page
// pictures and the upper half of the noisy scan share that one rule. The bytes are built in
// memory, then written through a handle that closes itself on an early return. The writers answer
// with a bool, and false may leave files half done or missing. The temporary directory is made on
// first use and removed when the program ends.
struct file_closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using output = std::unique_ptr<std::FILE, file_closer>;

// Ink in text lines of a sixth of an inch, in letter cells of 50 pixels with gaps for words.
bool ink(int x, int y, int width) {
    constexpr int margin = 600;
    if (x < margin || y < margin || x >= width - margin || y >= page_pixels_down - margin) {
        return false;
    }
    const int line = (y - margin) / 100;
    const int in_line = (y - margin) % 100;
    // Of the 100 rows in a line, 20 to 79 can hold ink, which leaves 20 blank rows above and
    // below.
    if (in_line < 20 || in_line >= 80) return false;
    const int cell = (x - margin) / 50;
    const int in_cell = (x - margin) % 50;
    const unsigned letter = static_cast<unsigned>(cell * 7919 + line * 104729) % 29;
    if (letter >= 26 || in_cell >= 38) return false;
    // A few strokes per letter: verticals, a bar, a diagonal.
    const int column = in_cell;
    const int row = in_line - 20;
    if ((letter & 1) && column < 6) return true;
    if ((letter & 2) && column >= 32) return true;
    if ((letter & 4) && row >= 27 && row < 33) return true;
    // Division rounds towards zero, so sums from -5 to 5 all count as 0 and the stroke is 11
    // columns wide. At row 30 the slope gives 19, and columns 11 to 21 are dark.
    if ((letter & 8) && (column - row * 38 / 60 + 3) / 6 == 0) return true;
    return (letter & 16) && row < 6;
}

}  // namespace

bool write_page_scan(const std::string& path, uint16_t bits, uint16_t rows_per_strip,
                     uint16_t width) {
    // Rows start on a byte boundary, so a 1-bit row is rounded up: 5100 pixels take 638 bytes. Any
    // bits value other than 1 is laid out as one byte a pixel.
    const uint32_t row_bytes = bits == 1 ? (width + 7u) / 8 : width;
    // Rounded up so that left-over rows get a strip of their own: 20 rows in strips of 8 make 3.
    // rows_per_strip must not be 0.
    const uint32_t strips = (page_pixels_down + rows_per_strip - 1u) / rows_per_strip;
    std::string pixels;
    pixels.reserve(static_cast<std::size_t>(row_bytes) * page_pixels_down);
    std::vector<uint8_t> row(row_bytes);
    for (int y = 0; y < page_pixels_down; ++y) {
        // The 1-bit case only sets bits, so without this the ink of the row above would stay.
        std::fill(row.begin(), row.end(), uint8_t{0});
        for (int x = 0; x < width; ++x) {
            const bool dark = ink(x, y, width);
            if (bits == 1) {
                // The leftmost pixel is the high bit: x = 10 sets 0x20 in byte 1.
                if (dark)
                    row[static_cast<std::size_t>(x / 8)] |= static_cast<uint8_t>(0x80 >> (x % 8));
            } else {
                row[static_cast<std::size_t>(x)] = dark ? 30 : 255;
            }
        }
        pixels.append(row.begin(), row.end());
    }
    // The strips follow one another from offset 8, where tiff_bytes puts the pixels.
    std::vector<uint32_t> offsets;
    std::vector<uint32_t> counts;
    for (uint32_t i = 0; i < strips; ++i) {
        offsets.push_back(8 + i * rows_per_strip * row_bytes);
        // The last strip may be short: 20 rows in strips of 8 are counted as 8, 8 and 4 rows.
        counts.push_back(std::min<uint32_t>(rows_per_strip, page_pixels_down - i * rows_per_strip) *
                         row_bytes);
    }
    constexpr uint16_t short_type = 3;
    constexpr uint16_t long_type = 4;
    constexpr uint16_t rational_type = 5;
    // The tags stand in rising order, as TIFF requires. Tag 262 must match the pixels above: 0
    // means that zero is white, for the 1-bit rows where ink is a set bit, and 1 means that zero
    // is black, for the gray rows. Tags 282, 283 and 296 together say 600 pixels an inch.
    const std::vector<tiff_field> fields{
        {256, short_type, 1, {width}},
        {257, short_type, 1, {page_pixels_down}},
        {258, short_type, 1, {bits}},
        {259, short_type, 1, {1}},
        {262, short_type, 1, {bits == 1 ? 0u : 1u}},
        {273, long_type, strips, offsets},
        {277, short_type, 1, {1}},
        {278, short_type, 1, {rows_per_strip}},
        {279, long_type, strips, counts},
        {282, rational_type, 1, {600, 1}},
        {283, rational_type, 1, {600, 1}},
        {296, short_type, 1, {2}},
    };
    const std::string bytes = tiff_bytes(tiff_order::intel, fields, pixels);
    output file(std::fopen(path.c_str(), "wb"));
    if (!file) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
    // Buffered bytes may fail only at the close, so its result counts too. release() gives up
    // ownership first, or the file would be closed twice, and the close stands before written so
    // that it runs after a short write as well.
    return std::fclose(file.release()) == 0 && written;
}

bool write_page_pictures(const std::string& directory) {
    test_picture page = blank_picture(page_pixels_across, page_pixels_down);
    for (uint32_t y = 0; y < page.height; ++y) {
        for (uint32_t x = 0; x < page.width; ++x) {
            if (ink(static_cast<int>(x), static_cast<int>(y), page_pixels_across))
                page.at(x, y) = 30;
        }
    }
    // The letter cells with ink, as boxes in points (600 pixels an inch, 72 points).
    std::vector<std::array<int, 4>> boxes;
    for (int y = 600; y < page_pixels_down - 600; y += 100) {
        for (int x = 600; x < page_pixels_across - 600; x += 50) {
            bool any = false;
            // Looking at every second pixel is enough to find a letter, since its strokes are at
            // least 6 pixels thick.
            for (int dy = 20; dy < 80 && !any; dy += 2) {
                for (int dx = 0; dx < 38 && !any; dx += 2)
                    any = ink(x + dx, y + dy, page_pixels_across);
            }
            if (any) {
                // PDF measures upwards from the bottom of the page, so y is turned over, and 80 is
                // where the ink of a line ends. Fractions are dropped: x = 650 becomes 78 points,
                // and a letter of 38 by 60 pixels becomes 4 by 7.
                boxes.push_back({x * 72 / 600, (page_pixels_down - y - 80) * 72 / 600,
                                 38 * 72 / 600, 60 * 72 / 600});
            }
        }
    }
    // All seven are encoded before the first file is opened.
    const std::pair<const char*, std::string> files[] = {
        {"page.jpg", jpeg_bytes(page, 90)},
        {"page.png", png_bytes(page, png_kind::gray8)},
        {"page_lzw.tif", tiff_file({page}, 5, tiff_samples::gray8)},
        {"page_g4.tif", tiff_file({page}, 4, tiff_samples::bilevel)},
        {"page.gif", gif_bytes({page})},
        {"page.webp", webp_bytes(page, false)},
        {"page.pdf", pdf_boxes(612, 792, boxes)},
    };
    bool written = true;
    for (const auto& [name, bytes] : files) {
        output file(std::fopen((directory + "/" + name).c_str(), "wb"));
        if (!file) return false;
        // With written at the end of the test, a short write is remembered while the remaining
        // files are still tried. A file that cannot be opened ends the work at once.
        written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() && written;
        written = std::fclose(file.release()) == 0 && written;
    }
    return written;
}

namespace {

bool write_bytes(const std::string& path, const std::string& bytes) {
    output file(std::fopen(path.c_str(), "wb"));
    if (!file) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
    return std::fclose(file.release()) == 0 && written;
}

// The scanned page: white paper of level 236, the text of the page above at this resolution,
// a frame and two diagonals of line art, a gray ramp, and noise of up to 6 levels either way
// on every pixel, the same every run.
test_picture scanned_page(int dpi) {
    // Letter paper, 8.5 by 11 inches: 200 dpi gives 1700 by 2200 pixels.
    const auto width = static_cast<uint32_t>(dpi * 17 / 2);
    const auto height = static_cast<uint32_t>(dpi * 11);
    test_picture page = blank_picture(width, height);
    // Below 100 dpi the division gives 0, and the frame and diagonals would vanish without the
    // minimum of 1.
    const int stroke = std::max(1, dpi / 100);
    uint32_t seed = 2024;
    for (uint32_t y = 0; y < height; ++y) {
        // The pixel's place on the 600 dpi page, so the text keeps its size on paper at other
        // resolutions: at 300 dpi, row 400 looks up row 800.
        const auto at_600_y = static_cast<int>(uint64_t{y} * 600 / static_cast<uint32_t>(dpi));
        for (uint32_t x = 0; x < width; ++x) {
            const auto at_600_x = static_cast<int>(uint64_t{x} * 600 / static_cast<uint32_t>(dpi));
            int level = 236;
            // The text in the upper half, the drawing and the gray area in the lower.
            if (at_600_y < page_pixels_down / 2) {
                if (ink(at_600_x, at_600_y, page_pixels_across)) level = 40;
            } else {
                // The drawing starts one inch from the left and half an inch below the middle, and
                // is 6.5 by 4 inches. These are signed because pixels left of it or above it give
                // negative values.
                const int across = static_cast<int>(x) - dpi;
                const int down = static_cast<int>(y) - static_cast<int>(height) / 2 - dpi / 2;
                const int box = dpi * 13 / 2;
                const int tall = dpi * 4;
                const bool inside = across >= 0 && across < box && down >= 0 && down < tall;
                const bool edge = inside && (across < stroke || down < stroke ||
                                             across >= box - stroke || down >= tall - stroke);
                // One diagonal falls and the other rises, both scaled to the box. At 600 dpi,
                // across = 1950 of 3900 gives 1200 of 2400 for both, so they cross in the centre.
                const bool diagonal =
                    inside && (std::abs(across * tall / box - down) < stroke ||
                               std::abs((box - across) * tall / box - down) < stroke);
                if (inside && across > box / 2 && down > tall / 2) {
                    // The ramp fills the lower right quarter from 80 to just under 200, with 140
                    // halfway. The lines are set after it and so stay dark on top of it.
                    level = 80 + 120 * (across - box / 2) / (box / 2);
                }
                if (edge || diagonal) level = 30;
            }
            // Stepped once a pixel in row order, whatever was drawn there, so the noise depends on
            // the visiting order and the page width. The unsigned product wraps round by
            // definition.
            seed = seed * 1103515245u + 12345u;
            level += static_cast<int>((seed >> 16) % 13) - 6;
            page.at(x, y) = static_cast<uint8_t>(std::clamp(level, 0, 255));
        }
    }
    return page;
}

}  // namespace

bool write_scan_pictures(const std::string& directory, int dpi) {
    const test_picture page = scanned_page(dpi);
    const std::string stem = directory + "/scan_" + std::to_string(dpi);
    bool written = write_bytes(stem + ".png", png_bytes(page, png_kind::gray8));
    written = write_bytes(stem + ".jpg", jpeg_bytes(page, 90)) && written;
    // Other resolutions get the PNG and JPEG files only.
    if (dpi == 600) {
        written = write_bytes(stem + ".tif", tiff_file({page}, 5, tiff_samples::gray8)) && written;
        written = write_bytes(stem + ".gif", gif_bytes({page})) && written;
        written = write_bytes(stem + ".webp", webp_bytes(page, false)) && written;
    }
    return written;
}

bool write_clipart(const std::string& path, int segments) {
    constexpr uint16_t across = 10200;
    constexpr uint16_t down = 13200;
    // The start record: two bytes passed over, then the picture's size.
    std::string records = wpg_record(15, {0, across, down});
    uint32_t seed = 12345;
    // The remainder lies from 0 to limit - 1, so limit must not be 0. The shift drops the lowest
    // bits, which repeat after few steps in a generator of this kind.
    const auto next = [&seed](uint16_t limit) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<uint16_t>((seed >> 8) % limit);
    };
    const int lines = segments / 2;
    for (int i = 0; i < lines; ++i) {
        // A braced list is evaluated from left to right, which fixes the order of the four draws
        // and keeps the file the same every run.
        records += wpg_record(5, {next(across), next(down), next(across), next(down)});
    }
    constexpr int per_polyline = 100;
    // A polyline of n segments needs n + 1 points, and the first word is that count. For 10000
    // segments there are 5000 single lines and 50 polylines of 101 points; an odd total puts the
    // extra segment here, and the last polyline may be shorter.
    for (int left = segments - lines; left > 0; left -= per_polyline) {
        const int points = std::min(left, per_polyline) + 1;
        std::vector<uint16_t> words{static_cast<uint16_t>(points)};
        for (int k = 0; k < points; ++k) {
            words.push_back(next(across));
            words.push_back(next(down));
        }
        records += wpg_record(6, words);
    }
    // The braces make a string of two bytes, 16 and 0, which is an end record with no data. Round
    // brackets would make sixteen zero bytes.
    records += std::string{16, 0};
    const std::string bytes = wpg_bytes(records);
    output file(std::fopen(path.c_str(), "wb"));
    if (!file) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
    return std::fclose(file.release()) == 0 && written;
}

const std::string& bench_directory() {
    struct made_directory {
        std::string path;
        made_directory() {
            std::string pattern =
                (std::filesystem::temp_directory_path() / "tavrel-bench-XXXXXX").string();
            // mkdtemp writes the final name into pattern, so it is copied only after success. On
            // failure path stays empty, and the caller gets an empty string.
            if (mkdtemp(pattern.data()) != nullptr) path = pattern;
        }
        ~made_directory() {
            // The overload with an error code does not report a failed removal by throwing, which
            // would end the program from inside a destructor.
            std::error_code ignored;
            if (!path.empty()) std::filesystem::remove_all(path, ignored);
        }
    };
    static const made_directory made;
    return made.path;
}

}  // namespace tg
