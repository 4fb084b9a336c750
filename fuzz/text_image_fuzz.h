// The check shared by the VBG and DOT targets: the first four bytes give the page size, the
// rest is the file. The image takes a size of 1 to 180 each way, holds only 0 and 1, and
// what was read is written and read back to the same dots.
#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "image/page_size.h"
#include "image/tavrel.h"
#include "platform/memory_file_system.h"

namespace tg {

template <typename Read, typename Text>
int check_text_image(const uint8_t* data, std::size_t size, Read read, Text text) {
    if (size < 4) return 0;
    const page_size page{static_cast<uint16_t>(data[0] | data[1] << 8),
                         static_cast<uint16_t>(data[2] | data[3] << 8)};
    const auto read_into = [&page, &read](tavrel& image, const std::string& bytes) {
        memory_file_system disk;
        disk.contents["in.txt"] = bytes;
        auto in = disk.open_read("in.txt", file_mode::text);
        if (!in) std::abort();
        read(image, *in, page);
    };
    // Two grids made once for the whole run: a fresh pair a run would cost more than the
    // reading. Each run leaves them blank again (see the end).
    static const auto grids = std::make_unique<std::array<tavrel, 2>>();
    tavrel* image = &(*grids)[0];
    tavrel* again = &(*grids)[1];
    image->width = 9;
    image->height = 9;
    set_dot(*image, 3, 4, 77);
    read_into(*image, std::string(reinterpret_cast<const char*>(data) + 4, size - 4));
    if (image->width < 1 || image->width > max_side || image->height < 1 ||
        image->height > max_side || max_dot(*image) > 1) {
        std::abort();
    }
    // Nothing outside the image: the tail of every row and every row below are zero.
    static const std::array<uint16_t, max_side> zeros{};
    for (int y = 0; y < max_side; ++y) {
        const int from = y < image->height ? image->width : 0;
        if (std::memcmp(image->row(y).data() + from, zeros.data(),
                        sizeof(uint16_t) * static_cast<std::size_t>(max_side - from)) != 0) {
            std::abort();
        }
    }
    read_into(*again, text(*image));
    if (again->dots != image->dots) std::abort();
    // Every dot lies inside the image (checked above): clearing that rectangle leaves both
    // grids blank for the next run.
    for (int y = 0; y < image->height; ++y) {
        std::memset(image->row(y).data(), 0, sizeof(uint16_t) * image->width);
        std::memset(again->row(y).data(), 0, sizeof(uint16_t) * image->width);
    }
    return 0;
}

}  // namespace tg
