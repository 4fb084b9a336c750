// The words tesseract finds in gray pixels, with their confidence, box and line. tesseract
// itself is in the text module (import/text_module.h), opened by the first load.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "import/text_reader.h"

namespace tg {

struct recognized_word {
    // UTF-8.
    std::string text;
    // 0 to 100.
    float confidence = 0;
    pixel_box box;
    // Words of one text line share the number; lines are numbered in reading order from 0.
    int line = 0;
    // Its line is written across the page, not down it or turned.
    bool horizontal = true;
};

class word_recognizer {
public:
    word_recognizer();
    ~word_recognizer();
    word_recognizer(const word_recognizer&) = delete;
    word_recognizer& operator=(const word_recognizer&) = delete;

    // Loads the data of the languages (tesseract's names joined by "+"): the names of those
    // loaded, without any whose data is missing; none when the data cannot be loaded at all,
    // or when the text module cannot be opened (failure then says why).
    std::vector<std::string> load(const std::string& languages);
    // Why the text module cannot be opened, in one line; empty when it could.
    const std::string& failure() const;
    // The words of gray levels (0 black, 255 white), width a row, row by row; nothing before a
    // load succeeded.
    std::vector<recognized_word> read(const uint8_t* levels, uint32_t width, uint32_t height);

private:
    struct engine;
    std::unique_ptr<engine> tesseract;
};

}  // namespace tg
