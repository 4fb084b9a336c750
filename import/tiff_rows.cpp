// The rows of a compressed scanner TIFF decompressed by libtiff (import/tiff_library.h): the
// stored bytes of a one-sample picture in strips, any other picture through the TIFF picture
// decoder as one 8-bit gray sample a pixel.
#include "import/tiff_rows.h"

#include <algorithm>

#include "import/picture_formats.h"
#include "import/tiff_library.h"

namespace tg {
namespace {

std::unique_ptr<tiff_reader> open_reader(input_file& file, std::string& failure) {
    failure = tiff_reader::missing_library();
    if (!failure.empty()) return nullptr;
    std::string error_words;
    std::unique_ptr<tiff_reader> reader = tiff_reader::open(file, error_words);
    if (!reader) {
        failure = "libtiff cannot read the file" +
                  (error_words.empty() ? std::string(".") : ": " + error_words);
    }
    return reader;
}

// The stored rows of a one-sample picture in strips: row by row through libtiff's scanline
// reading, which keeps one strip's decoder going, or for samples wider than 8 bits (whose rows
// the row reading takes a byte a pixel, the rows of a strip following one another) strip by
// strip.
class stored_rows : public decompressed_rows {
public:
    // The reader is open on the file, which it reads.
    stored_rows(std::unique_ptr<input_file> opened, std::unique_ptr<tiff_reader> opened_reader,
                uint16_t image_width, uint16_t file_bits)
        : file(std::move(opened)), reader(std::move(opened_reader)), width(image_width) {
        bits = file_bits;
    }

    bool start(const tiff_fields& fields, std::string& failure) {
        length = fields.height;
        row_bytes = bits == 1  ? (std::size_t{width} + 7) / 8
                    : bits < 4 ? (std::size_t{width} + 3) / 4
                    : bits < 8 ? (std::size_t{width} + 1) / 2
                               : width;
        by_strips = bits > 8;
        if (by_strips) {
            rows_per_strip = std::max<uint32_t>(1, fields.block_rows);
            const std::size_t strip = reader->strip_bytes();
            if (strip == 0 || strip > tiff_reader::allocation_limit) {
                failure = "The strips of the file are too large to decompress.";
                return false;
            }
            buffer.assign(strip, 0);
        } else {
            const std::size_t line = reader->scanline_bytes();
            if (line == 0 || line > tiff_reader::allocation_limit) {
                failure = "The rows of the file have no size libtiff can read.";
                return false;
            }
            buffer.assign(std::max(line, row_bytes), 0);
        }
        return true;
    }

    bool next_row(std::vector<uint8_t>& row) override {
        // After a damaged row libtiff cannot go on in order: the rest add nothing.
        if (next >= length || broken) return false;
        row.assign(row_bytes, 0);
        if (by_strips) {
            const uint32_t strip = next / rows_per_strip;
            if (strip != loaded_strip) {
                loaded_strip = strip;
                strip_bytes = reader->read_strip(strip, buffer.data(), buffer.size());
            }
            const std::size_t from = std::size_t{next % rows_per_strip} * row_bytes;
            if (from < strip_bytes) {
                std::copy_n(buffer.begin() + static_cast<std::ptrdiff_t>(from),
                            std::min(row_bytes, strip_bytes - from), row.begin());
            } else {
                // A row that its strip does not hold adds nothing.
                row.clear();
            }
        } else if (reader->read_scanline(buffer.data(), next)) {
            std::copy_n(buffer.begin(), row_bytes, row.begin());
        } else {
            broken = true;
        }
        ++next;
        return true;
    }

private:
    std::unique_ptr<input_file> file;
    std::unique_ptr<tiff_reader> reader;
    uint16_t width;
    uint32_t length = 0;
    std::size_t row_bytes = 0;
    bool by_strips = false;
    uint32_t rows_per_strip = 1;
    uint32_t loaded_strip = UINT32_MAX;
    std::size_t strip_bytes = 0;
    bool broken = false;
    std::vector<uint8_t> buffer;
    uint32_t next = 0;
};

// Any other picture through the picture decoder, as one 8-bit gray sample a pixel.
class gray_rows : public decompressed_rows {
public:
    gray_rows(std::unique_ptr<picture_decoder> decoder, uint16_t image_width)
        : decoder(std::move(decoder)), width(image_width) {
        bits = 8;
    }
    bool next_row(std::vector<uint8_t>& row) override {
        picture_row decoded;
        if (done || !decoder->next_row(decoded)) {
            // A damaged picture's remaining rows add nothing.
            if (!decoder->failure.empty() && next < decoder->size().height) {
                row.assign(width, 0);
                ++next;
                done = true;
                return true;
            }
            return false;
        }
        row.assign(width, 0);
        for (uint32_t x = 0; x < std::min<uint32_t>(decoded.count, width); ++x) {
            row[x] = static_cast<uint8_t>(255 - decoded.darkness[x]);
        }
        ++next;
        return true;
    }

private:
    std::unique_ptr<picture_decoder> decoder;
    uint16_t width;
    uint32_t next = 0;
    bool done = false;
};

}  // namespace

std::unique_ptr<decompressed_rows> open_decompressed_rows(std::unique_ptr<input_file> file,
                                                          uint16_t image_width,
                                                          uint16_t bits_per_sample,
                                                          std::string& failure) {
    std::unique_ptr<tiff_reader> probe = open_reader(*file, failure);
    if (!probe) return nullptr;
    const tiff_fields fields = probe->fields();
    if (fields.samples_per_pixel == 1 && !fields.tiled) {
        // The reader that looked at the fields reads the rows.
        auto rows = std::make_unique<stored_rows>(std::move(file), std::move(probe), image_width,
                                                  bits_per_sample);
        if (!rows->start(fields, failure)) return nullptr;
        return rows;
    }
    probe.reset();
    const std::string name = "picture";
    const child_runner no_helper;
    picture_source source{std::move(file), name, no_helper, page_size{}};
    std::unique_ptr<picture_decoder> decoder = open_tiff(source, failure);
    if (!decoder) return nullptr;
    if (!decoder->open_page(0)) {
        failure = decoder->failure;
        return nullptr;
    }
    return std::make_unique<gray_rows>(std::move(decoder), image_width);
}

}  // namespace tg
