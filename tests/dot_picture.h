// Dot images written and read as rows of text in tests: "#" is a raised dot, "." is none.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "image/tavrel.h"
#include "tests/image_builders.h"

namespace tg {

using dot_picture = std::vector<std::string>;

// An image exactly as large as the picture.
inline tavrel image_of(const dot_picture& rows) {
    tavrel image = sized_image(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (std::size_t y = 0; y < rows.size(); ++y) {
        for (std::size_t x = 0; x < rows[y].size(); ++x) {
            if (rows[y][x] == '#')
                set_dot(image, static_cast<int16_t>(x), static_cast<int16_t>(y), 1);
        }
    }
    return image;
}

// The rectangle's dots; any non-zero value shows as raised.
inline dot_picture picture_of(const tavrel& image, int left, int top, int width, int height) {
    dot_picture rows;
    for (int y = top; y < top + height; ++y) {
        std::string row;
        for (int x = left; x < left + width; ++x) {
            const bool raised =
                get_dot(image, static_cast<int16_t>(x), static_cast<int16_t>(y)) != 0;
            row += raised ? '#' : '.';
        }
        rows.push_back(row);
    }
    return rows;
}

inline dot_picture picture_of(const tavrel& image) {
    return picture_of(image, 0, 0, image.width, image.height);
}

// Gray pictures: "." is 0 and a digit 1 to 9 that value; the image is exactly as large.
inline tavrel image_of_values(const dot_picture& rows) {
    tavrel image = sized_image(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (std::size_t y = 0; y < rows.size(); ++y) {
        for (std::size_t x = 0; x < rows[y].size(); ++x) {
            if (rows[y][x] >= '1' && rows[y][x] <= '9') {
                image.dots[y * max_side + x] = static_cast<uint16_t>(rows[y][x] - '0');
            }
        }
    }
    return image;
}

// The values inside the image: "." for 0, the digit for 1 to 9, "#" for larger values.
inline dot_picture value_rows(const tavrel& image) {
    dot_picture rows;
    for (int y = 0; y < image.height; ++y) {
        std::string row;
        for (int x = 0; x < image.width; ++x) {
            const uint16_t v = image.dots[y * max_side + x];
            row += v == 0 ? '.' : v <= 9 ? static_cast<char>('0' + v) : '#';
        }
        rows.push_back(row);
    }
    return rows;
}

// How many cells of the whole grid, inside the image or not, are non-zero.
inline int grid_dots(const tavrel& image) {
    int count = 0;
    for (uint16_t v : image.dots) count += v != 0;
    return count;
}

}  // namespace tg
