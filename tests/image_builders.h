// Small images, page sizes, TAV files and streams over bytes, for the tests of the file formats
// and of whole sessions.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "embosser/printer.h"
#include "image/tavrel.h"
#include "platform/memory_file_system.h"

namespace tg {

// Dot values row by row.
using dot_rows = std::vector<std::vector<uint16_t>>;

// A blank image of this size.
inline tavrel sized_image(int width, int height) {
    tavrel image;
    image.width = static_cast<uint8_t>(width);
    image.height = static_cast<uint8_t>(height);
    return image;
}

// Whether the dot is inside the image and raised.
inline bool raised(const tavrel& image, int x, int y) {
    return image.inside(x, y) && image.row(y)[static_cast<std::size_t>(x)] != 0;
}

// Width 4, height 6, with dots at (0, 0), (1, 0), (0, 1) and (3, 5): no blank margin at all.
inline tavrel four_by_six_image() {
    tavrel image = sized_image(4, 6);
    set_dot(image, 0, 0, 1);
    set_dot(image, 1, 0, 1);
    set_dot(image, 0, 1, 1);
    set_dot(image, 3, 5, 1);
    return image;
}

// A TAV file: "TAV", version 10, the image's width and height, the stored block's columns and
// rows and its left and top corner, then the block's bytes as given.
inline std::string tav_fixture(int width, int height, int columns, int rows, int left, int top,
                               const std::string& block = "") {
    std::string bytes = "TAV";
    for (int field : {10, width, height, columns, rows, left, top}) {
        bytes.push_back(static_cast<char>(field));
    }
    return bytes + block;
}

// The same with the block given as rows of values, each stored as its low 8 bits.
inline std::string tav_fixture(int width, int height, int left, int top, const dot_rows& block) {
    std::string dots;
    for (const auto& row : block) {
        for (uint16_t dot : row) dots.push_back(static_cast<char>(dot));
    }
    const int columns = block.empty() ? 0 : static_cast<int>(block[0].size());
    return tav_fixture(width, height, columns, static_cast<int>(block.size()), left, top, dots);
}

// A stream over the bytes, opened as the program opens a file of that kind.
struct file_of_bytes {
    file_of_bytes(const std::string& bytes, file_mode mode) {
        disk.contents.emplace("in", bytes);
        stream = disk.open_read("in", mode);
    }
    memory_file_system disk;
    std::unique_ptr<input_file> stream;
};

// What a text reader (read_vbg, read_dot) makes of the bytes, read into an image that held a
// dot of its own at (6, 6) before.
template <typename Reader>
tavrel read_text_image(Reader reader, const std::string& bytes, page_size page) {
    file_of_bytes file(bytes, file_mode::text);
    tavrel image = sized_image(7, 7);
    set_dot(image, 6, 6, 1);
    reader(image, *file.stream, page);
    return image;
}

}  // namespace tg
