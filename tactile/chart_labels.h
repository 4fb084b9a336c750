// The braille of a chart's texts: each text translated once with the labels' table.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tg {

class chart_labels {
public:
    explicit chart_labels(std::string table) : table(std::move(table)) {}

    // Whether the table loads; nothing else works without it.
    bool table_loads();
    // The six-dot cells of the text (UTF-8; a byte that starts no character reads as "?").
    const std::vector<uint8_t>& cells(std::string_view text);
    int width(std::string_view text) { return static_cast<int>(cells(text).size()); }
    // Some text gave dots 7 or 8, which were left out.
    bool dots_7_8_dropped = false;

private:
    std::string table;
    std::map<std::string, std::vector<uint8_t>, std::less<>> translated;
};

}  // namespace tg
