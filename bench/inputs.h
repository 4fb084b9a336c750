// The inputs the timings make for themselves: a scanned letter page as TIFF files, a large
// clip-art file, and a temporary directory to keep them in.
#pragma once

#include <cstdint>
#include <string>

namespace tg {

// A letter page at 600 dots per inch.
constexpr uint16_t page_pixels_across = 5100;
constexpr uint16_t page_pixels_down = 6600;

// Writes the page as an uncompressed Intel-order TIFF of one sample a pixel: 8 bits (black is
// 0) or 1 bit (white is 0), in strips of the given rows (page_pixels_down for one strip). The
// pixel data starts at offset 8 and the strips follow one another, so a plain loop can read it
// from there. False when the file could not be written.
// A width other than the page's keeps the page's height and margins.
bool write_page_scan(const std::string& path, uint16_t bits, uint16_t rows_per_strip,
                     uint16_t width = page_pixels_across);

// Writes the 8-bit page through each picture library's own encoder into the directory, as
// page.jpg (quality 90), page.png, page_lzw.tif, page_g4.tif (1 bit), page.gif and page.webp
// (lossy, quality 90), and page.pdf with the letter marks as filled boxes. False on failure.
bool write_page_pictures(const std::string& directory);

// Writes a letter page scanned at the given resolution, as a real scan is: text, line art, a
// gray area and the scanner's noise on every pixel, through each library's own encoder, as
// scan_DPI.png and scan_DPI.jpg (quality 90), and at 600 dpi also scan_600.tif (LZW),
// scan_600.gif and scan_600.webp (lossy, quality 90). False on failure.
bool write_scan_pictures(const std::string& directory, int dpi);

// Writes a WPG file of a letter page of drawing units with this many straight segments: half of
// them as line records, half as polylines of 100 segments each. False on failure.
bool write_clipart(const std::string& path, int segments);

// A directory of its own under the system's temporary directory, made on the first call and
// removed with everything in it when the program ends.
const std::string& bench_directory();

}  // namespace tg
