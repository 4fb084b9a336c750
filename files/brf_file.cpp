// Writing and reading braille ASCII files through the braille cell code.
#include "files/brf_file.h"

#include <algorithm>
#include <array>

#include "files/key_page.h"
#include "image/braille_cell.h"

namespace tg {
namespace {

constexpr uint8_t form_feed = 0x0c;
constexpr uint8_t first_brf_character = 0x20;
constexpr uint8_t past_brf_characters = 0x60;
constexpr int no_cell = -1;

// The cell table writes letters in lower case and dots 1256 as "|"; braille ASCII keeps to
// 0x20 to 0x5F, where those are the capitals and the backslash, 0x20 lower.
constexpr char brf_character(char table_character) {
    return table_character >= static_cast<char>(past_brf_characters)
               ? static_cast<char>(table_character - 0x20)
               : table_character;
}

// The dot pattern of each braille ASCII character, from 0x20 on, made from the cell table.
constexpr std::array<int, 64> brf_patterns = [] {
    std::array<int, 64> patterns{};
    patterns.fill(no_cell);
    for (std::size_t pattern = 0; pattern < braille_cell_table.size(); ++pattern) {
        const char character = brf_character(braille_cell_table[pattern]);
        patterns[static_cast<std::size_t>(character - first_brf_character)] =
            static_cast<int>(pattern);
    }
    return patterns;
}();
static_assert(std::find(brf_patterns.begin(), brf_patterns.end(), no_cell) == brf_patterns.end(),
              "every braille ASCII character is a cell");

// The pattern of a byte of the file, or no_cell: 0x60 to 0x7F are the cells of their capitals.
int brf_pattern(uint8_t byte) {
    if (byte >= past_brf_characters && byte < 0x80) byte = static_cast<uint8_t>(byte - 0x20);
    if (byte < first_brf_character || byte >= past_brf_characters) return no_cell;
    return brf_patterns[byte - first_brf_character];
}

}  // namespace

std::string brf_bytes(tavrel& image) {
    std::string bytes;
    each_braille_ascii_line(image, [&bytes](const std::string& line) {
        for (const char character : line) bytes.push_back(brf_character(character));
        bytes += "\r\n";
    });
    bytes.push_back(static_cast<char>(form_feed));
    for (const std::vector<cell_line>& page : key_pages(image)) {
        for (const cell_line& line : page) {
            for (const uint8_t cell : line) {
                bytes.push_back(brf_character(braille_cell_table[cell & 0x3fu]));
            }
            bytes += "\r\n";
        }
        bytes.push_back(static_cast<char>(form_feed));
    }
    return bytes;
}

save_result write_brf(file_system& files, tavrel& image, const std::string& name) {
    return save_whole_file(files, name, file_mode::raw, brf_bytes(image));
}

braille_page read_brf_page(input_file& in) {
    braille_page page;
    std::array<uint8_t, 4096> block{};
    bool page_ended = false;
    std::size_t count = 0;
    while ((count = in.read(block.data(), block.size())) > 0) {
        for (std::size_t i = 0; i < count; ++i) {
            const uint8_t byte = block[i];
            if (byte == '\r') continue;
            if (page_ended) {
                // Only line ends may follow the page without a word about it.
                if (byte != '\n') {
                    page.more_pages = true;
                    return page;
                }
                continue;
            }
            if (byte == '\n') {
                page.end_line();
            } else if (byte == form_feed) {
                page.end_page();
                page_ended = true;
            } else {
                const int pattern = brf_pattern(byte);
                if (pattern == no_cell) ++page.foreign_characters;
                page.add_cell(static_cast<uint8_t>(pattern == no_cell ? 0 : pattern));
            }
        }
    }
    page.end_page();
    return page;
}

outcome read_brf(tavrel& image, input_file& in) {
    return place_braille_page(image, read_brf_page(in));
}

}  // namespace tg
