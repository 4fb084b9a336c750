// A table of numbers read from a CSV file, for the charts: the first row names the columns,
// every later row holds a category name (or an x value) and a number for each series.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/outcome.h"
#include "platform/file_system.h"

namespace tg {

struct number_table {
    // The first cell of the first row: what the categories or the x values are.
    std::string heading;
    // The other cells of the first row, one for each series (UTF-8, as in the file).
    std::vector<std::string> series_names;
    // The first cell of each later row, as typed.
    std::vector<std::string> categories;
    // The same cell as a number where it is one.
    std::vector<std::optional<double>> x_values;
    // values[series][row]; none where the cell is empty.
    std::vector<std::vector<std::optional<double>>> values;
    // '.' or, in a file whose fields are separated by semicolons, ','.
    char decimal_mark = '.';
};

struct table_reading {
    std::optional<number_table> table;
    // When there is no table, its failure says why in one line.
    outcome said;
};

// Files larger than this are refused before they are parsed.
constexpr uint32_t table_file_limit = 16u << 20;

// The table in the text: a UTF-8 byte-order mark is skipped; a first line with semicolons and
// no comma means ";" between fields and a decimal comma, else "," and a decimal point. Refuses
// a cell of a series that is neither empty nor a number, naming its row and column (1-based,
// the first row counted).
table_reading read_number_table(std::string_view text);

// The named file's table; a file that cannot be read gives the lines that say why.
table_reading read_number_table(file_system& files, const std::string& name);

// The cell as a number written with the decimal mark: an optional sign, digits with at most
// one mark among or before them, and an optional exponent ("1e3"); blanks around are allowed.
std::optional<double> table_number(std::string_view cell, char decimal_mark);

}  // namespace tg
