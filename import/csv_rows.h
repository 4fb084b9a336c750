// The rows and cells of a CSV file: quoted fields, CR LF or LF line ends. The one file that
// speaks to the CSV library is its .cpp; everything else sees rows of UTF-8 cells.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tg {

using csv_row = std::vector<std::string>;

// At most this many cells are kept: a table that charts can show is far smaller, and a file of
// nothing but commas must not take the memory of a string for each of its bytes.
constexpr std::size_t csv_cell_limit = 1'000'000;

// The rows of the text with the delimiter between fields, in the file's order; empty lines
// give no row. Nothing when the text holds more than csv_cell_limit cells or the library ran
// out of memory.
std::optional<std::vector<csv_row>> read_csv_rows(std::string_view text, char delimiter);

}  // namespace tg
