// The print in a picture read as text: horizontal lines of words with their boxes in pixels,
// read from the picture's own gray pixels in the languages the setup names.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tg {

// A picture's darkness, row by row: 0 white paper, 255 full ink. Each pixel stands for
// reduction x reduction pixels of the picture (1: read at full resolution).
struct gray_picture {
    uint32_t width = 0;
    uint32_t height = 0;
    std::vector<uint8_t> darkness;
    int reduction = 1;
};

// In pixels, 0-based; left and top inside the box, right and bottom just past it.
struct pixel_box {
    uint32_t left = 0;
    uint32_t top = 0;
    uint32_t right = 0;
    uint32_t bottom = 0;

    bool operator==(const pixel_box&) const = default;
};

// A word read with less confidence (0 to 100) than this is left out.
constexpr float least_word_confidence = 60;

struct text_line {
    // UTF-8: the line's words in order, one space between.
    std::string text;
    // Around the letters of those words.
    pixel_box box;
};

// no_reader: the recognizer itself cannot be used (its module is missing or cannot be loaded).
enum class text_reading_outcome { read, no_language_data, no_reader };

struct text_reading {
    text_reading_outcome outcome = text_reading_outcome::read;
    // The language whose data is missing.
    std::string language;
    // no_reader: why, in one line.
    std::string failure;
    // In the order read.
    std::vector<text_line> lines;
};

// Reads the horizontal lines of print. A line whose letters are smaller than the reader needs
// is read again enlarged.
class text_reader {
public:
    // Starts loading the languages' data on a thread of its own, so that the picture can be
    // decoded meanwhile.
    explicit text_reader(const std::string& languages);
    ~text_reader();
    text_reader(const text_reader&) = delete;
    text_reader& operator=(const text_reader&) = delete;

    // Waits for the data, then reads; once.
    text_reading read(const gray_picture& picture);

private:
    struct loading;
    std::unique_ptr<loading> data;
};

// The same in one call.
text_reading read_text_lines(const gray_picture& picture, const std::string& languages);

}  // namespace tg
