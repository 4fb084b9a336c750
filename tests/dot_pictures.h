// Dot images written and read back in tests, in three forms:
//   a dot_picture, rows of text: "#" a raised dot, "." none;
//   value rows, rows of text: "." for 0, the digit for 1 to 9, "#" for larger values;
//   dot_rows, rows of the numbers themselves.
// Each image_of... builds an image exactly as large as its rows; picture_of, value_rows and
// rows_of read a whole image or a rectangle of it (left and top 0-based; a dot outside the image
// reads as 0).
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "image/tavrel.h"
#include "tests/image_builders.h"

namespace tg {

using dot_picture = std::vector<std::string>;

namespace picture_detail {

// Each dot of the rectangle as one character of its row.
template <typename Show>
dot_picture text_of(const tavrel& image, int left, int top, int width, int height, Show show) {
    dot_picture rows;
    for (int y = top; y < top + height; ++y) {
        std::string row;
        for (int x = left; x < left + width; ++x) {
            row += show(get_dot(image, static_cast<int16_t>(x), static_cast<int16_t>(y)));
        }
        rows.push_back(row);
    }
    return rows;
}

inline char raised(uint16_t v) {
    return v != 0 ? '#' : '.';
}
inline char digit(uint16_t v) {
    return v == 0 ? '.' : v <= 9 ? static_cast<char>('0' + v) : '#';
}

}  // namespace picture_detail

// "#" becomes 1, anything else 0.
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

// A digit 1 to 9 becomes that value, anything else 0.
inline tavrel image_of_values(const dot_picture& rows) {
    tavrel image = sized_image(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (int y = 0; y < image.height; ++y) {
        const std::string& text = rows[static_cast<std::size_t>(y)];
        for (std::size_t x = 0; x < text.size(); ++x) {
            if (text[x] >= '1' && text[x] <= '9') {
                image.row(y)[x] = static_cast<uint16_t>(text[x] - '0');
            }
        }
    }
    return image;
}

// Every value as it stands, 32768 and above too (set_dot would store those as 0).
inline tavrel image_of_rows(const dot_rows& rows) {
    tavrel image = sized_image(rows.empty() ? 0 : static_cast<int>(rows[0].size()),
                               static_cast<int>(rows.size()));
    for (int y = 0; y < image.height; ++y) {
        const std::vector<uint16_t>& values = rows[static_cast<std::size_t>(y)];
        std::copy(values.begin(), values.end(), image.row(y).begin());
    }
    return image;
}

inline dot_picture picture_of(const tavrel& image, int left, int top, int width, int height) {
    return picture_detail::text_of(image, left, top, width, height, picture_detail::raised);
}
inline dot_picture picture_of(const tavrel& image) {
    return picture_of(image, 0, 0, image.width, image.height);
}

inline dot_picture value_rows(const tavrel& image, int left, int top, int width, int height) {
    return picture_detail::text_of(image, left, top, width, height, picture_detail::digit);
}
inline dot_picture value_rows(const tavrel& image) {
    return value_rows(image, 0, 0, image.width, image.height);
}

inline dot_rows rows_of(const tavrel& image, int left, int top, int width, int height) {
    dot_rows rows;
    for (int y = top; y < top + height; ++y) {
        std::vector<uint16_t> row;
        for (int x = left; x < left + width; ++x) {
            row.push_back(get_dot(image, static_cast<int16_t>(x), static_cast<int16_t>(y)));
        }
        rows.push_back(row);
    }
    return rows;
}
inline dot_rows rows_of(const tavrel& image) {
    return rows_of(image, 0, 0, image.width, image.height);
}

// How many cells of the whole grid, inside the image or not, are non-zero.
inline int grid_dots(const tavrel& image) {
    int count = 0;
    for (uint16_t v : image.dots) count += v != 0;
    return count;
}

}  // namespace tg
