// The BRF and PEF readers on any bytes: a refused file leaves the image alone; an accepted one
// gives whole cells, at most 180 x 180 dots, black and white; and the picture read is written
// as BRF and as PEF and read back to the same dots.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "files/braille_file.h"
#include "files/brf_file.h"
#include "files/pef_file.h"
#include "platform/memory_file_system.h"

namespace {

struct reading {
    bool read = false;
    std::vector<std::string> messages;
};

reading read_into(tg::tavrel& image, const std::string& bytes) {
    tg::memory_file_system disk;
    disk.contents["in"] = bytes;
    auto in = disk.open_read("in", tg::file_mode::raw);
    if (!in) std::abort();
    reading result;
    const tg::outcome read = tg::read_braille_file(image, *in);
    result.read = !read.failed();
    for (const tg::outcome_line& line : read.lines) result.messages.push_back(line.text);
    return result;
}

// Every reader clears the whole grid before it places its cells, and no cell reaches past the
// image, so the grids agree wherever either image has a dot.
bool same_dots(const tg::tavrel& one, const tg::tavrel& other) {
    return one.dots == other.dots;
}

// Grids made once for the whole run and cleared before each use: a fresh one a run would cost
// more than the reading.
tg::tavrel& blank_grid(int which) {
    static const auto grids = std::make_unique<std::array<tg::tavrel, 2>>();
    tg::tavrel& grid = (*grids)[static_cast<std::size_t>(which)];
    grid.dots.fill(0);
    return grid;
}

void expect_read_back(tg::tavrel& image, const std::string& bytes) {
    tg::tavrel* again = &blank_grid(1);
    again->width = again->height = 0;
    const reading back = read_into(*again, bytes);
    // A picture without a raised dot is written without a cell, and such a page is refused.
    if (tg::max_dot(image) == 0) {
        if (back.read) std::abort();
        return;
    }
    if (!back.read || !back.messages.empty() || !same_dots(image, *again)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    tg::tavrel* image = &blank_grid(0);
    image->width = 7;
    image->height = 5;
    tg::set_dot(*image, 3, 4, 300);
    const reading first = read_into(*image, bytes);
    if (!first.read) {
        if (first.messages.size() != 1 || image->width != 7 || image->height != 5 ||
            tg::get_dot(*image, 3, 4) != 300 || tg::max_dot(*image) != 300) {
            std::abort();
        }
        return 0;
    }
    if (image->width < 2 || image->width > tg::max_side || image->width % 2 != 0 ||
        image->height < 3 || image->height > tg::max_side || image->height % 3 != 0 ||
        tg::max_dot(*image) > 1) {
        std::abort();
    }
    expect_read_back(*image, tg::brf_bytes(*image));
    expect_read_back(*image,
                     tg::pef_text(*image, tg::pef_identity{"in.pef", "2024-01-01", "urn:uuid:x"}));
    return 0;
}
