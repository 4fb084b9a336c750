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

}  // namespace tg
