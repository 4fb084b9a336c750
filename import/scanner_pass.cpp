// The pass reads each strip's rows in blocks of up to a quarter megabyte. Pixels of the rows
// that fall on one dot row are summed per source column first; when the dot row is done, the
// columns are summed per dot column and added to the dots. Bilevel rows are counted straight
// from their packed bytes. Sums wrap as the dots do: everything is added modulo 65536.
#include "import/scanner_pass.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "import/file_cursor.h"
#include "import/scanner_rows.h"

namespace tg {
namespace {

constexpr std::size_t block_bytes = std::size_t{1} << 18;
// The kernel copies a file's bytes into memory several times faster when the destination sits
// at the same offset within a page as the file position; each read goes to a place in the
// block that makes it so.
constexpr std::size_t memory_page = 4096;

// Which source columns fall on which dot column: dot column d sums the source columns from
// start[d] up to start[d + 1]. Columns left of the viewport, or past the last dot column or
// the picture's width, fall on none.
struct column_runs {
    std::array<int, max_side + 1> start{};
    int dots = 0;
};

column_runs runs_of(const tavrel& image, uint16_t image_width) {
    column_runs runs;
    if (image.scale < 1) return runs;
    const int stop = std::min<int>(image_width, image.source_left + image.width * image.scale);
    while (image.source_left + runs.dots * image.scale < stop) {
        runs.start[static_cast<std::size_t>(runs.dots)] =
            image.source_left + runs.dots * image.scale;
        ++runs.dots;
    }
    runs.start[static_cast<std::size_t>(runs.dots)] = std::max<int>(stop, image.source_left);
    return runs;
}

// The dot row of source line r, or -1 when the line falls on no dot row.
int dot_row_of(const tavrel& image, int r) {
    if (image.scale < 1 || r < image.source_top) return -1;
    const int y = (r - image.source_top) / image.scale;
    return y < image.height ? y : -1;
}

// A bilevel byte spread over the eight 8-bit lanes of a counter: lane k (bits 8k to 8k + 7) gets
// pixel k of the byte, the first pixel being its high bit. A lane counts the set pixels of its
// column over the rows of one dot row, at most 255 of them, so it never carries into the next.
constexpr std::array<uint64_t, 256> spread_pixels = [] {
    std::array<uint64_t, 256> lanes{};
    for (unsigned b = 0; b < 256; ++b) {
        for (unsigned k = 0; k < 8; ++k) lanes[b] |= uint64_t{b >> (7 - k) & 1u} << (8 * k);
    }
    return lanes;
}();

class summing_pass {
public:
    summing_pass(const scanner& file, tavrel& image, bool halve, uint16_t bits)
        : file(file),
          image(image),
          halve(halve),
          bits(bits),
          runs(runs_of(image, file.image_width)),
          row_bytes(bytes_per_row(file.image_width, bits)),
          bilevel(bits == 1),
          packed(bits < 8 && !bilevel),
          block(std::max(block_bytes, row_bytes) + 2 * memory_page),
          pixels(packed ? file.image_width : 0),
          column_sums(runs.start[static_cast<std::size_t>(runs.dots)], 0),
          lanes(bilevel ? row_bytes : 0) {}

    void run(file_cursor& in) {
        // At least one row fits the block, so every read makes progress.
        const std::size_t usable = block.size() - 2 * memory_page;
        const std::size_t rows_per_block = row_bytes == 0 ? 1 : usable / row_bytes;
        // The first page boundary inside the block.
        const auto address = reinterpret_cast<std::uintptr_t>(block.data());
        uint8_t* const aligned = block.data() + (memory_page - address % memory_page) % memory_page;
        int r = 0;
        while (r < file.image_length) {
            move_to_row(file, in, static_cast<uint16_t>(r));
            const int end = strip_end(file, static_cast<uint16_t>(r));
            while (r < end) {
                const int rows =
                    static_cast<int>(std::min<std::size_t>(rows_per_block, std::size_t(end - r)));
                uint8_t* const into = aligned + in.position() % memory_page;
                const std::size_t got = in.read(into, row_bytes * std::size_t(rows));
                // Rows past the end of the file hold nothing; the part of a row that is missing
                // reads as 0.
                const int read_rows =
                    row_bytes == 0 ? 0 : static_cast<int>((got + row_bytes - 1) / row_bytes);
                std::fill(into + got, into + row_bytes * std::size_t(read_rows), uint8_t{0});
                for (int i = 0; i < read_rows; ++i)
                    add_row(r + i, into + row_bytes * std::size_t(i));
                r += rows;
            }
        }
        flush();
    }

    // The rows as libtiff decompressed them, one after another from row 0, as far as the
    // viewport reaches: rows below it add nothing, and decoding them would only cost time.
    void run(decompressed_rows& rows) {
        const int reach =
            image.scale < 1 ? 0 : image.source_top + int{image.height} * int{image.scale};
        const int last = std::min(int{file.image_length}, reach);
        std::vector<uint8_t> row;
        for (int r = 0; r < last && rows.next_row(row); ++r) {
            if (row.empty()) continue;
            if (row.size() < row_bytes) row.resize(row_bytes, 0);
            add_row(r, row.data());
        }
        flush();
    }

private:
    void add_row(int r, const uint8_t* row) {
        const int y = dot_row_of(image, r);
        if (y < 0 || runs.dots == 0) return;
        if (y != dot_row) {
            flush();
            dot_row = y;
        }
        const std::size_t from = static_cast<std::size_t>(runs.start[0]);
        const std::size_t to = column_sums.size();
        if (bilevel) {
            // (p + 1) / 2 leaves 0 and 1 as they are, so halving changes nothing here.
            for (std::size_t j = from / 8; j < (to + 7) / 8; ++j) lanes[j] += spread_pixels[row[j]];
            return;
        }
        if (packed) {
            std::copy_n(row, row_bytes, pixels.begin());
            unpack_row(pixels, file.image_width, bits);
            row = pixels.data();
        }
        if (halve) {
            for (std::size_t c = from; c < to; ++c) {
                column_sums[c] = static_cast<uint16_t>(column_sums[c] + ((row[c] + 1) >> 1));
            }
        } else {
            for (std::size_t c = from; c < to; ++c) {
                column_sums[c] = static_cast<uint16_t>(column_sums[c] + row[c]);
            }
        }
    }

    // Adds the sums of the dot row in hand to its dots.
    void flush() {
        if (dot_row < 0) return;
        if (bilevel) {
            for (std::size_t c = static_cast<std::size_t>(runs.start[0]); c < column_sums.size();
                 ++c) {
                column_sums[c] = static_cast<uint16_t>(lanes[c / 8] >> (8 * (c % 8)) & 0xff);
            }
            std::fill(lanes.begin(), lanes.end(), uint64_t{0});
        }
        const auto dots = image.row(dot_row);
        for (int d = 0; d < runs.dots; ++d) {
            uint32_t sum = 0;
            for (int c = runs.start[d]; c < runs.start[d + 1]; ++c) sum += column_sums[c];
            dots[d] = static_cast<uint16_t>(dots[d] + sum);
        }
        std::fill(column_sums.begin(), column_sums.end(), uint16_t{0});
        dot_row = -1;
    }

    const scanner& file;
    tavrel& image;
    const bool halve;
    // Bits of each pixel of the rows summed.
    const uint16_t bits;
    const column_runs runs;
    const std::size_t row_bytes;
    const bool bilevel;
    // Packed into bytes below 8 bits: unpacked before summing.
    const bool packed;
    std::vector<uint8_t> block;
    std::vector<uint8_t> pixels;
    // Per source column, the pixels of the dot row in hand; modulo 65536 like the dots.
    std::vector<uint16_t> column_sums;
    // Bilevel rows: eight columns' counts in each, byte by byte of the packed row.
    std::vector<uint64_t> lanes;
    int dot_row = -1;
};

}  // namespace

void sum_scanner_pixels(const scanner& file, input_file& opened, tavrel& image, bool halve) {
    file_cursor in(opened);
    summing_pass pass(file, image, halve, file.bits_per_sample);
    pass.run(in);
}

void sum_decompressed_pixels(const scanner& file, decompressed_rows& rows, tavrel& image,
                             bool halve) {
    summing_pass pass(file, image, halve, rows.bits);
    pass.run(rows);
}

}  // namespace tg
