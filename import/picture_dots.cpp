// Averaging rows of darkness into dots. Each dot keeps the sum of its pixels and how many fell
// into it; a part-filled block at the right or bottom edge is divided by its own count, so it
// is not darker than a full one.
#include "import/picture_dots.h"

#include <algorithm>
#include <vector>

#include "import/viewport.h"

namespace tg {
namespace {

constexpr int smallest_reduced_block = 4;

// Where a decoded pixel lands: the full-page pixel at its centre, then the viewport.
struct axis_map {
    int reduction = 1;
    int first = 0;  // the source column or line of dot 0
    int scale = 1;
    int dots = 0;

    int dot_of(uint32_t decoded) const {
        const int64_t centre = int64_t{decoded} * reduction + reduction / 2;
        if (centre < first) return -1;
        const int64_t dot = (centre - first) / scale;
        return dot < dots ? static_cast<int>(dot) : -1;
    }
};

// The decoded columns of each dot column, for rows that come one pixel after another: dot d
// sums the columns from start[d] up to start[d + 1].
std::vector<uint32_t> column_starts(const axis_map& columns, uint32_t decoded_width) {
    std::vector<uint32_t> start;
    uint32_t x = 0;
    while (x < decoded_width && columns.dot_of(x) < 0) ++x;
    int dot = 0;
    start.push_back(x);
    for (; x < decoded_width; ++x) {
        const int d = columns.dot_of(x);
        if (d < 0) break;
        while (dot < d) {
            start.push_back(x);
            ++dot;
        }
    }
    start.push_back(x);
    return start;
}

// The rows of one dot row are added column by column, a loop the compiler vectorises, and
// the columns go into their dots when the dot row changes: a dot's run of columns is too short
// for a loop of its own to pay. A column holds at most rows_per_flush rows of 255.
constexpr int rows_per_flush = 256;

struct column_sums {
    std::vector<uint16_t> columns;
    int dot_row = -1;
    int rows = 0;

    // Adds a row that covers every column of the dots.
    void add(const uint8_t* __restrict darkness, uint32_t from, uint32_t to) {
        uint16_t* __restrict const sums = columns.data();
        for (uint32_t x = from; x < to; ++x) sums[x] = static_cast<uint16_t>(sums[x] + darkness[x]);
        ++rows;
    }

    // Adds the columns into their dots' sums and counts, and starts again at zero.
    void flush(const std::vector<uint32_t>& starts, uint32_t* dot_sums, uint32_t* dot_counts) {
        if (rows == 0) return;
        const int run_dots = static_cast<int>(starts.size()) - 1;
        for (int d = 0; d < run_dots; ++d) {
            uint32_t sum = 0;
            const uint32_t from = starts[static_cast<std::size_t>(d)];
            const uint32_t to = starts[static_cast<std::size_t>(d) + 1];
            for (uint32_t x = from; x < to; ++x) {
                sum += columns[x];
                columns[x] = 0;
            }
            dot_sums[d] += sum;
            dot_counts[d] += static_cast<uint32_t>(rows) * (to - from);
        }
        rows = 0;
    }
};

void enlarge_dots(tavrel& image, int width, int height, int k) {
    for (int y = height - 1; y >= 0; --y) {
        for (int x = width - 1; x >= 0; --x) {
            const uint16_t v = image.row(y)[x];
            for (int dy = 0; dy < k; ++dy) {
                for (int dx = 0; dx < k; ++dx) {
                    image.row(y * k + dy)[x * k + dx] = v;
                }
            }
        }
    }
}

}  // namespace

uint16_t size_for_picture(tavrel& image, page_size dots, picture_size size) {
    return size_for_import(image, dots, static_cast<uint16_t>(size.width),
                           static_cast<uint16_t>(size.height));
}

int enlargement_for(const tavrel& image) {
    if (image.scale != 1 || image.source_left != 0 || image.source_top != 0) return 1;
    if (image.source_width == 0 || image.source_height == 0) return 1;
    if (image.source_width >= image.width || image.source_height >= image.height) return 1;
    return std::max(1,
                    std::min(image.width / image.source_width, image.height / image.source_height));
}

int reduction_for(const tavrel& image) {
    for (int reduction : {16, 8, 4, 2}) {
        if (image.scale >= smallest_reduced_block * reduction) return reduction;
    }
    return 1;
}

bool average_picture(picture_decoder& page, tavrel& image, int enlarge) {
    if (image.scale < 1) return true;
    const int reduction = enlarge == 1 ? page.reduce(reduction_for(image)) : 1;
    const picture_size full = page.size();
    const uint32_t decoded_width = reduced_side(full.width, reduction);
    const uint32_t decoded_height = reduced_side(full.height, reduction);
    // The enlarged picture is summed at one pixel a dot and spread afterwards.
    const int dot_columns = enlarge == 1 ? image.width : image.source_width;
    const int dot_rows = enlarge == 1 ? image.height : image.source_height;
    const axis_map columns{reduction, image.source_left, image.scale, dot_columns};
    const axis_map lines{reduction, image.source_top, image.scale, dot_rows};
    const std::vector<uint32_t> starts = column_starts(columns, decoded_width);
    const int run_dots = static_cast<int>(starts.size()) - 1;

    std::vector<uint32_t> sums(static_cast<std::size_t>(max_side * max_side), 0);
    std::vector<uint32_t> counts(sums.size(), 0);
    column_sums pending;
    pending.columns.assign(starts.back(), 0);
    const auto flush = [&] {
        if (pending.dot_row < 0) return;
        const auto at = static_cast<std::size_t>(pending.dot_row * max_side);
        pending.flush(starts, &sums[at], &counts[at]);
    };
    picture_row row;
    while (page.next_row(row)) {
        if (row.y >= decoded_height) continue;
        const int y = lines.dot_of(row.y);
        if (y < 0) {
            // Below the part in view nothing more is needed.
            if (page.rows_in_order() && int64_t{row.y} * reduction >= image.source_top) break;
            continue;
        }
        uint32_t* dot_sums = &sums[static_cast<std::size_t>(y * max_side)];
        uint32_t* dot_counts = &counts[static_cast<std::size_t>(y * max_side)];
        if (row.step_x == 1 && row.first_x == 0) {
            const uint32_t have = std::min(row.count, decoded_width);
            if (have >= starts.back()) {
                if (y != pending.dot_row || pending.rows == rows_per_flush) {
                    flush();
                    pending.dot_row = y;
                }
                pending.add(row.darkness, starts.front(), starts.back());
                continue;
            }
            // A row that stops short of the last dot's columns.
            for (int d = 0; d < run_dots; ++d) {
                const uint32_t from = std::min(starts[static_cast<std::size_t>(d)], have);
                const uint32_t to = std::min(starts[static_cast<std::size_t>(d) + 1], have);
                uint32_t sum = 0;
                for (uint32_t x = from; x < to; ++x) sum += row.darkness[x];
                dot_sums[d] += sum;
                dot_counts[d] += to - from;
            }
            continue;
        }
        for (uint32_t i = 0; i < row.count; ++i) {
            const uint64_t x = row.first_x + uint64_t{i} * row.step_x;
            if (x >= decoded_width) break;
            const int d = columns.dot_of(static_cast<uint32_t>(x));
            if (d < 0) continue;
            dot_sums[d] += row.darkness[i];
            ++dot_counts[d];
        }
    }
    flush();
    if (!page.failure.empty()) return false;
    for (int y = 0; y < dot_rows; ++y) {
        for (int x = 0; x < dot_columns; ++x) {
            const auto at = static_cast<std::size_t>(y * max_side + x);
            if (counts[at] == 0) continue;
            image.dots[at] = static_cast<uint16_t>((sums[at] + counts[at] / 2) / counts[at]);
        }
    }
    if (enlarge > 1) enlarge_dots(image, dot_columns, dot_rows, enlarge);
    return true;
}

whole_picture_result import_whole_picture(picture_decoder& page, page_size dots, tavrel& image) {
    whole_picture_result result;
    clear_dots(image);
    size_for_picture(image, dots, page.size());
    result.enlarge = enlargement_for(image);
    result.read = average_picture(page, image, result.enlarge);
    if (result.read) result.levels = equalize_histogram(image, standard_levels);
    return result;
}

}  // namespace tg
