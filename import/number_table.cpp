// The table's rows and cells turned into names and numbers.
#include "import/number_table.h"

#include <charconv>
#include <cmath>
#include <memory>

#include "base/file_messages.h"
#include "base/format_text.h"
#include "base/utf8.h"
#include "import/csv_rows.h"

namespace tg {
namespace {

// Turns delimited text into a table whose first row gives the heading and the series names, and
// whose later rows each give a category and one value per series. The file overload loads the
// bytes and hands them to the text overload, which picks the delimiter, splits the rows and
// converts each cell. The delimiter also fixes the decimal mark for the whole table. The first
// cell that breaks a rule ends the reading with a refusal, and the part built so far is dropped.
constexpr std::string_view byte_order_mark = "\xef\xbb\xbf";
// A cell is shown in a refusal with at most this many characters, so the line stays one line
// of the Report Panel.
constexpr std::size_t shown_cell_characters = 30;

bool is_blank(char c) {
    return c == ' ' || c == '\t';
}

// Gives a view into the caller's text, valid only as long as that text; a cell of blanks alone
// becomes empty.
std::string_view trimmed(std::string_view cell) {
    while (!cell.empty() && is_blank(cell.front())) cell.remove_prefix(1);
    while (!cell.empty() && is_blank(cell.back())) cell.remove_suffix(1);
    return cell;
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// The first line's separators decide: semicolons and no comma.
char delimiter_of(std::string_view text) {
    const std::string_view first = text.substr(0, text.find_first_of("\r\n"));
    const bool semicolons = first.find(';') != std::string_view::npos;
    // "year;sales" gives a semicolon; "a;b,c" and a lone "year" give a comma.
    return semicolons && first.find(',') == std::string_view::npos ? ';' : ',';
}

// The cell as typed, cut after its first characters.
std::string shown_cell(const std::string& cell) {
    // position counts bytes while count counts characters, so the cut falls between characters and
    // not inside one.
    std::size_t position = 0;
    for (std::size_t count = 0; position < cell.size() && count < shown_cell_characters; ++count) {
        next_utf8(cell, position);
    }
    if (position >= cell.size()) return shown_name(cell);
    return shown_name(cell.substr(0, position)) + "...";
}

// Every refusal is built here: the line goes into said and the table is not filled in.
table_reading refused(std::string line, panel_fit fit = panel_fit::whole) {
    table_reading reading;
    reading.said.fail(std::move(line), fit);
    return reading;
}

}  // namespace

// Checks the cell by hand and rebuilds it in plain, because from_chars takes no leading plus and
// knows only the point as decimal mark. With a comma as mark, "+1,5" becomes "1.5".
std::optional<double> table_number(std::string_view cell, char decimal_mark) {
    cell = trimmed(cell);
    std::string plain;
    std::size_t i = 0;
    if (i < cell.size() && (cell[i] == '+' || cell[i] == '-')) {
        if (cell[i] == '-') plain += '-';
        ++i;
    }
    int digits = 0;
    bool mark = false;
    for (; i < cell.size(); ++i) {
        if (is_digit(cell[i])) {
            ++digits;
            plain += cell[i];
        } else if (cell[i] == decimal_mark && !mark) {
            mark = true;
            plain += '.';
        } else {
            break;
        }
    }
    // Refuses a lone sign or mark, and words such as "nan" that from_chars would accept.
    if (digits == 0) return std::nullopt;
    if (i < cell.size() && (cell[i] == 'e' || cell[i] == 'E')) {
        plain += 'e';
        ++i;
        if (i < cell.size() && (cell[i] == '+' || cell[i] == '-')) plain += cell[i++];
        int exponent_digits = 0;
        for (; i < cell.size() && is_digit(cell[i]); ++i, ++exponent_digits) plain += cell[i];
        if (exponent_digits == 0) return std::nullopt;
    }
    // Anything left over refuses the cell, such as "5%" or a second mark. With a comma as mark,
    // "1.234,5" stops at the point, so grouped thousands are not read.
    if (i != cell.size()) return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    // Too large for a double (or so small it is lost) is no number a chart can show.
    if (error != std::errc{} || end != plain.data() + plain.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

table_reading read_number_table(std::string_view text) {
    if (text.starts_with(byte_order_mark)) text.remove_prefix(byte_order_mark.size());
    const char delimiter = delimiter_of(text);
    const std::optional<std::vector<csv_row>> rows = read_csv_rows(text, delimiter);
    if (!rows) return refused("The table is too large to read.");
    // Past this check the first row has at least one cell, which front() and begin() + 1 below
    // rely on.
    if (rows->empty() || rows->front().empty()) return refused("The table has no numbers to draw.");
    number_table table;
    table.decimal_mark = delimiter == ';' ? ',' : '.';
    const csv_row& names = rows->front();
    table.heading = names.front();
    table.series_names.assign(names.begin() + 1, names.end());
    table.values.resize(table.series_names.size());
    for (std::size_t r = 1; r < rows->size(); ++r) {
        const csv_row& row = (*rows)[r];
        // A skipped row still counts in r, so the row numbers in refusals include it.
        if (row.empty()) continue;
        // Surplus cells that are blank pass, so delimiters trailing at the end of a row do no
        // harm.
        for (std::size_t c = names.size(); c < row.size(); ++c) {
            // A number in a column that has no name would be lost.
            if (!trimmed(row[c]).empty()) {
                return refused(format_text("Row %d has %d cells; the first row names %d.",
                                           static_cast<int>(r + 1), static_cast<int>(row.size()),
                                           static_cast<int>(names.size())));
            }
        }
        table.categories.push_back(row.front());
        // A category need not be a number: "March" leaves an empty entry here and is not refused.
        table.x_values.push_back(table_number(row.front(), table.decimal_mark));
        // Each series gets exactly one entry per kept row, so values[s], categories and x_values
        // stay in step by index.
        for (std::size_t s = 0; s < table.series_names.size(); ++s) {
            const std::string_view cell =
                s + 1 < row.size() ? std::string_view(row[s + 1]) : std::string_view();
            if (trimmed(cell).empty()) {
                // A blank cell, or one missing from a short row, becomes an empty value and not a
                // zero.
                table.values[s].emplace_back();
                continue;
            }
            const std::optional<double> value = table_number(cell, table.decimal_mark);
            if (!value) {
                // Columns are counted from 1 and the first is the category, so series 0 is column
                // 2.
                return refused(format_text("Row %d, column %d: \"%s\" is not a number.",
                                           static_cast<int>(r + 1), static_cast<int>(s + 2),
                                           shown_cell(std::string(cell)).c_str()));
            }
            table.values[s].push_back(value);
        }
    }
    table_reading reading;
    reading.table = std::move(table);
    return reading;
}

table_reading read_number_table(file_system& files, const std::string& name) {
    std::unique_ptr<input_file> in = files.open_read(name, file_mode::raw);
    if (!in) {
        const std::optional<std::string> cause = unreadable_line(files, name);
        return cause ? refused(*cause, panel_fit::at_blanks) : refused("File not found.");
    }
    // Tested before the text is allocated, so an oversized file costs no memory.
    if (in->size() > table_file_limit) return refused("The table is too large to read.");
    std::string text(in->size(), '\0');
    // Drops the zero bytes left at the end when fewer bytes arrive than size() promised.
    text.resize(in->read(reinterpret_cast<uint8_t*>(text.data()), text.size()));
    return read_number_table(text);
}

}  // namespace tg
