// The CSV library's parser, fed the whole text at once and collecting its fields and rows.
#include "import/csv_rows.h"

#include <csv.h>

namespace tg {
namespace {

struct collected {
    std::vector<csv_row> rows;
    csv_row row;
    std::size_t cells = 0;
    bool too_many = false;
};

void end_field(void* field, std::size_t length, void* data) {
    collected& found = *static_cast<collected*>(data);
    if (found.too_many) return;
    if (++found.cells > csv_cell_limit) {
        found.too_many = true;
        return;
    }
    // An empty field may come without a buffer.
    found.row.emplace_back(field == nullptr ? "" : std::string(static_cast<char*>(field), length));
}

void end_row(int, void* data) {
    collected& found = *static_cast<collected*>(data);
    if (found.too_many) return;
    found.rows.push_back(std::move(found.row));
    found.row.clear();
}

}  // namespace

std::optional<std::vector<csv_row>> read_csv_rows(std::string_view text, char delimiter) {
    csv_parser parser;
    if (csv_init(&parser, 0) != 0) return std::nullopt;
    csv_set_delim(&parser, static_cast<unsigned char>(delimiter));
    collected found;
    const std::size_t parsed =
        csv_parse(&parser, text.data(), text.size(), end_field, end_row, &found);
    const bool whole = parsed == text.size() && csv_fini(&parser, end_field, end_row, &found) == 0;
    csv_free(&parser);
    if (!whole || found.too_many) return std::nullopt;
    return std::move(found.rows);
}

}  // namespace tg
