// A TIFF file read through libtiff on our own file, without memory-mapping: libtiff's fields,
// rows and errors as ours, for the TIFF picture decoder and the scanner's decompressed rows.
// libtiff's errors and warnings come to this reader, never to the screen. Built without
// libtiff, every file is refused with the reason.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/file_system.h"

namespace tg {

enum class tiff_photometric { min_is_white, min_is_black, rgb, palette, other };
enum class tiff_sample_format { unsigned_integer, floating_point, other };

// The fields of the chosen page, defaulted where the file leaves them out as libtiff
// defaults them.
struct tiff_fields {
    uint32_t width = 0;
    uint32_t height = 0;
    uint16_t bits = 1;
    uint16_t samples_per_pixel = 1;
    tiff_photometric photometric = tiff_photometric::min_is_white;
    // Every sample of a pixel together (not one plane a sample).
    bool contiguous = true;
    tiff_sample_format sample_format = tiff_sample_format::unsigned_integer;
    bool tiled = false;
    // The rows of a strip, or of a tile when tiled.
    uint32_t block_rows = 1;
    // The first extra sample is the pixel's coverage, the colour multiplied by it or not.
    bool alpha = false;
    bool premultiplied = false;
};

struct tiff_colour_map {
    std::vector<uint16_t> red;
    std::vector<uint16_t> green;
    std::vector<uint16_t> blue;
};

class tiff_reader {
public:
    // Empty, or the reason every TIFF file is refused when the program was built without
    // libtiff.
    static std::string missing_library();
    // Opens the file (which must outlive the reader) on its first page; null, with libtiff's
    // first error in error_words (empty when it gave none), when libtiff cannot read it.
    // Readers of one file on several threads share a lock, held while each moves in the file
    // and reads.
    static std::unique_ptr<tiff_reader> open(input_file& file, std::string& error_words,
                                             std::mutex* file_lock = nullptr);
    ~tiff_reader();
    tiff_reader(const tiff_reader&) = delete;
    tiff_reader& operator=(const tiff_reader&) = delete;

    // At least 1, at most 65535.
    int page_count() const;
    bool choose_page(int page);
    tiff_fields fields() const;
    // The map of a palette picture, 1 << bits entries; false when it has none.
    bool colour_map(tiff_colour_map& map) const;

    // The bytes of one row as stored uncompressed; 0 when libtiff gives it no size.
    std::size_t scanline_bytes() const;
    // Rows of strips one after another; false when the row is damaged.
    bool read_scanline(uint8_t* bytes, uint32_t row);
    // The bytes of one whole strip decoded; 0 when libtiff gives it no size.
    std::size_t strip_bytes() const;
    uint32_t strip_count() const;
    // The bytes of the strip that could be decoded (0 for none).
    std::size_t read_strip(uint32_t strip, uint8_t* bytes, std::size_t size);

    // Every other kind of picture, read through libtiff's RGBA reading: empty when it can read
    // the page, else why not.
    std::string rgba_refusal();
    // Decodes rows from top on, count of them, into red, green, blue and alpha bytes a pixel
    // (the colour multiplied by the alpha), the first row at the top; false when damaged.
    bool read_rgba(uint32_t top, uint32_t count, std::vector<uint8_t>& rgba);

    // The first error libtiff reported; empty while there is none.
    const std::string& error() const;

    // The largest single buffer libtiff or its users may take.
    static constexpr std::size_t allocation_limit = std::size_t{256} << 20;

private:
    struct state;
    explicit tiff_reader(std::unique_ptr<state> opened);
    std::unique_ptr<state> library;
};

// "what." or "what: the first libtiff error.", ending in a full stop.
std::string tiff_failure(const char* what, const std::string& error);

}  // namespace tg
