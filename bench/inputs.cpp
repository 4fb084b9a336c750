// The page is white with lines of dark, letter-like marks inside an inch of margin, the same
// every run.
#include "bench/inputs.h"

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

namespace tg {
namespace {

struct file_closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using output = std::unique_ptr<std::FILE, file_closer>;

void put16(std::string& out, uint32_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8 & 0xff));
}

void put32(std::string& out, uint32_t v) {
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}

// Ink in text lines of a sixth of an inch, in letter cells of 50 pixels with gaps for words.
bool ink(int x, int y) {
    constexpr int margin = 600;
    if (x < margin || y < margin || x >= page_pixels_across - margin ||
        y >= page_pixels_down - margin) {
        return false;
    }
    const int line = (y - margin) / 100;
    const int in_line = (y - margin) % 100;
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
    if ((letter & 8) && (column - row * 38 / 60 + 3) / 6 == 0) return true;
    return (letter & 16) && row < 6;
}

struct tiff_entry {
    uint16_t tag;
    uint16_t type;
    uint32_t count;
    uint32_t value;
};

}  // namespace

bool write_page_scan(const std::string& path, uint16_t bits, uint16_t rows_per_strip) {
    const uint32_t row_bytes = bits == 1 ? (page_pixels_across + 7) / 8 : page_pixels_across;
    const uint32_t strips = (page_pixels_down + rows_per_strip - 1u) / rows_per_strip;
    const uint32_t pixel_bytes = row_bytes * page_pixels_down;
    // The header, the pixels, the directory, then the arrays it points at.
    const uint32_t directory = 8 + pixel_bytes;
    constexpr uint16_t entries = 12;
    const uint32_t arrays = directory + 2 + 12 * entries + 4;
    const uint32_t offsets_at = arrays;
    const uint32_t counts_at = offsets_at + 4 * strips;
    const uint32_t resolution_at = counts_at + 4 * strips;
    const auto short_ = uint16_t{3};
    const auto long_ = uint16_t{4};
    const auto rational_ = uint16_t{5};
    const std::vector<tiff_entry> fields{
        {256, short_, 1, page_pixels_across},
        {257, short_, 1, page_pixels_down},
        {258, short_, 1, bits},
        {259, short_, 1, 1},
        {262, short_, 1, bits == 1 ? 0u : 1u},
        {273, long_, strips, strips == 1 ? 8 : offsets_at},
        {277, short_, 1, 1},
        {278, short_, 1, rows_per_strip},
        {279, long_, strips, strips == 1 ? pixel_bytes : counts_at},
        {282, rational_, 1, resolution_at},
        {283, rational_, 1, resolution_at},
        {296, short_, 1, 2},
    };
    output file(std::fopen(path.c_str(), "wb"));
    if (!file) return false;
    std::string head = "II";
    put16(head, 42);
    put32(head, directory);
    bool written = std::fwrite(head.data(), 1, head.size(), file.get()) == head.size();
    std::vector<uint8_t> row(row_bytes);
    for (int y = 0; y < page_pixels_down && written; ++y) {
        std::fill(row.begin(), row.end(), uint8_t{0});
        for (int x = 0; x < page_pixels_across; ++x) {
            const bool dark = ink(x, y);
            if (bits == 1) {
                if (dark)
                    row[static_cast<std::size_t>(x / 8)] |= static_cast<uint8_t>(0x80 >> (x % 8));
            } else {
                row[static_cast<std::size_t>(x)] = dark ? 30 : 255;
            }
        }
        written = std::fwrite(row.data(), 1, row.size(), file.get()) == row.size();
    }
    std::string tail;
    put16(tail, entries);
    for (const tiff_entry& f : fields) {
        put16(tail, f.tag);
        put16(tail, f.type);
        put32(tail, f.count);
        // A SHORT stands in the first two bytes of the field.
        if (f.type == short_) {
            put16(tail, f.value);
            put16(tail, 0);
        } else {
            put32(tail, f.value);
        }
    }
    put32(tail, 0);
    if (strips > 1) {
        for (uint32_t i = 0; i < strips; ++i) put32(tail, 8 + i * rows_per_strip * row_bytes);
        for (uint32_t i = 0; i < strips; ++i) {
            const uint32_t rows =
                std::min<uint32_t>(rows_per_strip, page_pixels_down - i * rows_per_strip);
            put32(tail, rows * row_bytes);
        }
    }
    put32(tail, 600);
    put32(tail, 1);
    written = written && std::fwrite(tail.data(), 1, tail.size(), file.get()) == tail.size();
    return std::fclose(file.release()) == 0 && written;
}

bool write_clipart(const std::string& path, int segments) {
    constexpr uint16_t across = 10200;
    constexpr uint16_t down = 13200;
    std::string out{'\xff', 'W', 'P', 'C'};
    put32(out, 16);
    out += std::string{1, 0x16, 1, 0, 0, 0, 0, 0};
    // The header: two bytes passed over, then the picture's size.
    out += std::string{15, 6};
    put16(out, 0);
    put16(out, across);
    put16(out, down);
    uint32_t seed = 12345;
    const auto next = [&seed](uint16_t limit) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<uint16_t>((seed >> 8) % limit);
    };
    const int lines = segments / 2;
    for (int i = 0; i < lines; ++i) {
        out += std::string{5, 8};
        for (int k = 0; k < 2; ++k) {
            put16(out, next(across));
            put16(out, next(down));
        }
    }
    constexpr int per_polyline = 100;
    for (int left = segments - lines; left > 0; left -= per_polyline) {
        const int points = std::min(left, per_polyline) + 1;
        out.push_back(6);
        out.push_back('\xff');
        put16(out, static_cast<uint32_t>(2 + 4 * points));
        put16(out, static_cast<uint32_t>(points));
        for (int k = 0; k < points; ++k) {
            put16(out, next(across));
            put16(out, next(down));
        }
    }
    out += std::string{16, 0};
    output file(std::fopen(path.c_str(), "wb"));
    if (!file) return false;
    const bool written = std::fwrite(out.data(), 1, out.size(), file.get()) == out.size();
    return std::fclose(file.release()) == 0 && written;
}

const std::string& bench_directory() {
    struct made_directory {
        std::string path;
        made_directory() {
            std::string pattern =
                (std::filesystem::temp_directory_path() / "tavrel-bench-XXXXXX").string();
            if (mkdtemp(pattern.data()) != nullptr) path = pattern;
        }
        ~made_directory() {
            std::error_code ignored;
            if (!path.empty()) std::filesystem::remove_all(path, ignored);
        }
    };
    static const made_directory made;
    return made.path;
}

}  // namespace tg
