// Reading the lines of print: a first reading of the whole picture, then each line whose
// letters are too small for the recognizer read again from an enlarged copy of its part.
#include "import/text_reader.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>
#include <thread>

#include "import/print_words.h"
#include "import/tesseract_words.h"

namespace tg {
namespace {

// A line lower than this many pixels (ascenders to descenders) is read again enlarged until it
// is about wanted_line_pixels high.
constexpr uint32_t least_line_pixels = 20;
constexpr uint32_t wanted_line_pixels = 40;
constexpr uint32_t largest_enlargement = 8;
// Print in a small picture is small: a picture whose longer side is below this is read enlarged
// to about this size (at most 4 times) from the start, since letters the recognizer finds too
// small it takes for specks and never reports.
constexpr uint32_t least_read_side = 1600;
constexpr uint32_t largest_first_enlargement = 4;

// A language name is a file name's stem in tesseract's data folder: letters, digits, "_" and
// "-" only, so that no name leads out of that folder.
bool plain_language_name(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '-';
    });
}

std::vector<std::string> languages_of(const std::string& languages) {
    std::vector<std::string> names;
    std::size_t start = 0;
    for (;;) {
        const std::size_t plus = languages.find('+', start);
        names.push_back(languages.substr(start, plus - start));
        if (plus == std::string::npos) break;
        start = plus + 1;
    }
    return names;
}

// The first language asked for that is not among those loaded.
std::optional<std::string> missing_language(const std::vector<std::string>& names,
                                            const std::vector<std::string>& loaded) {
    for (const std::string& name : names) {
        if (std::find(loaded.begin(), loaded.end(), name) == loaded.end()) return name;
    }
    return std::nullopt;
}

pixel_box joined(const pixel_box& a, const pixel_box& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

bool centre_inside(const pixel_box& box, const pixel_box& area) {
    const uint32_t x = box.left / 2 + box.right / 2;
    const uint32_t y = box.top / 2 + box.bottom / 2;
    return x >= area.left && x < area.right && y >= area.top && y < area.bottom;
}

struct line_words {
    std::vector<recognized_word> words;
    // Around every word of the line, however confident.
    pixel_box box;
};

std::vector<line_words> lines_of(const std::vector<recognized_word>& words) {
    std::vector<line_words> lines;
    int number = -1;
    for (const recognized_word& word : words) {
        if (lines.empty() || word.line != number) {
            lines.push_back({{}, word.box});
            number = word.line;
        }
        lines.back().words.push_back(word);
        lines.back().box = joined(lines.back().box, word.box);
    }
    return lines;
}

// Gray levels (0 black) of the picture's part, each side enlarged by the factor with linear
// steps between the pixel centres.
std::vector<uint8_t> enlarged_levels(const gray_picture& picture, const pixel_box& part,
                                     uint32_t factor) {
    const uint32_t width = (part.right - part.left) * factor;
    const uint32_t height = (part.bottom - part.top) * factor;
    std::vector<uint8_t> levels(std::size_t{width} * height);
    const auto darkness = [&picture, &part](int64_t x, int64_t y) {
        x = std::clamp<int64_t>(x, part.left, part.right - 1);
        y = std::clamp<int64_t>(y, part.top, part.bottom - 1);
        return int64_t{picture.darkness[static_cast<std::size_t>(y) * picture.width +
                                        static_cast<std::size_t>(x)]};
    };
    const int64_t k = factor;
    for (uint32_t y = 0; y < height; ++y) {
        // The position in picture pixels times 2k, so that the centres fall on whole numbers.
        const int64_t sy = int64_t{part.top} * 2 * k + 2 * y + 1 - k;
        const int64_t y0 = sy >= 0 ? sy / (2 * k) : -1;
        const int64_t fy = sy - y0 * 2 * k;
        for (uint32_t x = 0; x < width; ++x) {
            const int64_t sx = int64_t{part.left} * 2 * k + 2 * x + 1 - k;
            const int64_t x0 = sx >= 0 ? sx / (2 * k) : -1;
            const int64_t fx = sx - x0 * 2 * k;
            const int64_t top = darkness(x0, y0) * (2 * k - fx) + darkness(x0 + 1, y0) * fx;
            const int64_t bottom =
                darkness(x0, y0 + 1) * (2 * k - fx) + darkness(x0 + 1, y0 + 1) * fx;
            const int64_t sum = top * (2 * k - fy) + bottom * fy;
            const int64_t whole = 4 * k * k;
            levels[std::size_t{y} * width + x] =
                static_cast<uint8_t>(255 - (sum + whole / 2) / whole);
        }
    }
    return levels;
}

// The words of the picture's part enlarged by the factor, their boxes in the picture's pixels.
std::vector<recognized_word> read_part(word_recognizer& reader, const gray_picture& picture,
                                       const pixel_box& part, uint32_t factor) {
    std::vector<uint8_t> levels;
    if (factor == 1 && part == pixel_box{0, 0, picture.width, picture.height}) {
        levels.resize(picture.darkness.size());
        std::transform(picture.darkness.begin(), picture.darkness.end(), levels.begin(),
                       [](uint8_t darkness) { return static_cast<uint8_t>(255 - darkness); });
    } else {
        levels = enlarged_levels(picture, part, factor);
    }
    std::vector<recognized_word> words = reader.read(
        levels.data(), (part.right - part.left) * factor, (part.bottom - part.top) * factor);
    for (recognized_word& word : words) {
        word.box = {part.left + word.box.left / factor, part.top + word.box.top / factor,
                    part.left + (word.box.right + factor - 1) / factor,
                    part.top + (word.box.bottom + factor - 1) / factor};
    }
    return words;
}

uint32_t first_enlargement(const gray_picture& picture) {
    const uint32_t longer = std::max(picture.width, picture.height);
    return std::min(largest_first_enlargement, (least_read_side + longer - 1) / longer);
}

// The words of a line too small for the recognizer, read again from its part of the picture
// (with a margin of the line's height) enlarged; only those whose middle lies inside the line.
std::vector<recognized_word> read_small_line(word_recognizer& reader, const gray_picture& picture,
                                             const pixel_box& line) {
    const uint32_t high = std::max<uint32_t>(line.bottom - line.top, 1);
    const uint32_t factor = std::min(largest_enlargement, (wanted_line_pixels + high - 1) / high);
    const pixel_box part{line.left - std::min(line.left, high), line.top - std::min(line.top, high),
                         std::min(picture.width, line.right + high),
                         std::min(picture.height, line.bottom + high)};
    std::vector<recognized_word> words;
    for (const recognized_word& word : read_part(reader, picture, part, factor)) {
        if (centre_inside(word.box, line)) words.push_back(word);
    }
    return words;
}

// The line's confident words, or nothing when it has none or is not written across.
std::optional<text_line> kept_line(const std::vector<recognized_word>& words) {
    std::optional<text_line> line;
    for (const recognized_word& word : words) {
        if (!word.horizontal || word.confidence < least_word_confidence || word.text.empty()) {
            continue;
        }
        if (!line) {
            line = text_line{word.text, word.box};
        } else {
            line->text += " " + word.text;
            line->box = joined(line->box, word.box);
        }
    }
    return line;
}

}  // namespace

struct text_reader::loading {
    word_recognizer reader;
    std::optional<std::string> missing;
    // The recognizer's own failure, which no language could mend.
    std::string failure;
    std::thread loader;
};

text_reader::text_reader(const std::string& languages) : data(std::make_unique<loading>()) {
    const std::vector<std::string> names = languages_of(languages);
    const auto odd = std::find_if_not(names.begin(), names.end(), plain_language_name);
    if (odd != names.end()) {
        data->missing = *odd;
        return;
    }
    data->loader = std::thread([this, names, languages] {
        const std::vector<std::string> loaded = data->reader.load(languages);
        data->failure = data->reader.failure();
        data->missing = missing_language(names, loaded);
    });
}

text_reader::~text_reader() {
    if (data->loader.joinable()) data->loader.join();
}

text_reading text_reader::read(const gray_picture& picture) {
    if (data->loader.joinable()) data->loader.join();
    text_reading reading;
    if (!data->failure.empty()) {
        reading.outcome = text_reading_outcome::no_reader;
        reading.failure = data->failure;
        return reading;
    }
    if (data->missing) {
        reading.outcome = text_reading_outcome::no_language_data;
        reading.language = *data->missing;
        return reading;
    }
    if (picture.width == 0 || picture.height == 0 ||
        picture.darkness.size() != std::size_t{picture.width} * picture.height) {
        return reading;
    }
    word_recognizer& reader = data->reader;
    const uint32_t first = first_enlargement(picture);
    const std::vector<recognized_word> read_words =
        read_part(reader, picture, {0, 0, picture.width, picture.height}, first);
    const uint32_t usual_height = usual_word_height(read_words);
    const std::vector<recognized_word> words = print_only(read_words, picture, usual_height);
    for (const line_words& line : lines_of(words)) {
        // The line's height in the pixels it was read at.
        const uint32_t line_pixels = (line.box.bottom - line.box.top) * first;
        if (line_pixels >= least_line_pixels) {
            const std::optional<text_line> kept = kept_line(line.words);
            if (kept) reading.lines.push_back(*kept);
            continue;
        }
        // An enlarged reading may split the line or join it with a neighbour's words; its lines
        // all take this one's place.
        const std::vector<recognized_word> small =
            print_only(read_small_line(reader, picture, line.box), picture, usual_height);
        for (const line_words& again : lines_of(small)) {
            const std::optional<text_line> kept = kept_line(again.words);
            if (kept) reading.lines.push_back(*kept);
        }
    }
    return reading;
}

text_reading read_text_lines(const gray_picture& picture, const std::string& languages) {
    return text_reader(languages).read(picture);
}

}  // namespace tg
