// Summing decoded rows into cells. Rows that come one pixel after another are summed by runs
// of columns that fall into one cell, the way the averaged picture sums them into dots.
#include "tactile/picture_cells.h"

#include <algorithm>

namespace tg {
namespace {

// Up to 4 x 4 cells a dot: enough to tell a line from an edge and to split a dot between
// two areas, few enough that the grid stays small.
constexpr int most_cells_per_dot = 4;

// Rounds up, so a last dot that is only partly filled still counts: 100 pixels at scale 17 give
// 116 / 17 = 6 dots, the sixth holding the 15 pixels 85 to 99.
int dots_for(int pixels, int scale) {
    return (pixels + scale - 1) / scale;
}

}  // namespace

cell_layout layout_for(const tavrel& image, int enlarge, int reduction) {
    cell_layout layout;
    // The three values are raised to at least 1 because they are divisors here and in
    // picture_cells.
    layout.enlarge = std::max(1, enlarge);
    layout.reduction = std::max(1, reduction);
    layout.scale = std::max(1, static_cast<int>(image.scale));
    if (layout.enlarge > 1) {
        layout.dot_columns = std::min<int>(image.width, image.source_width * layout.enlarge);
        layout.dot_rows = std::min<int>(image.height, image.source_height * layout.enlarge);
        return layout;
    }
    layout.dot_columns = std::min<int>(image.width, dots_for(image.source_width, layout.scale));
    layout.dot_rows = std::min<int>(image.height, dots_for(image.source_height, layout.scale));
    // A dot gets no more cells than it has decoded pixels across: scale 17 gives 4 cells at
    // reduction 1 and 17 / 8 = 2 at reduction 8. Where the reduction exceeds the scale the
    // quotient is 0 and is raised to 1.
    layout.cells_per_dot = std::clamp(layout.scale / layout.reduction, 1, most_cells_per_dot);
    return layout;
}

picture_cells::picture_cells(const cell_layout& layout, picture_size decoded)
    : shape(layout), size(decoded) {
    if (shape.enlarge > 1) {
        grid_width = shape.dot_columns / shape.enlarge;
        grid_height = shape.dot_rows / shape.enlarge;
    } else {
        grid_width = shape.dot_columns * shape.cells_per_dot;
        grid_height = shape.dot_rows * shape.cells_per_dot;
    }
    sums.resize(static_cast<std::size_t>(grid_width) * static_cast<std::size_t>(grid_height));
    if (shape.enlarge == 1) {
        // The decoded pixels across one cell: scale 68 at reduction 1 with 4 cells a dot gives 17,
        // hence a step of 17 / 4 = 4. Cells of fewer than 8 pixels keep step 1, and so does an
        // enlarged picture.
        const int pixels_per_cell = shape.scale / shape.reduction / shape.cells_per_dot;
        colour_step = static_cast<uint32_t>(std::max(1, pixels_per_cell / 4));
    }
    cell_of_column.resize(size.width);
    for (uint32_t x = 0; x < size.width; ++x) {
        // Needs grid_width and shape set above. The cell never falls as x grows, so the columns of
        // one cell are neighbours and make a single run, with to one past its last column. At
        // scale 17, reduction 1 and 4 cells a dot, columns 0 to 4 give the run 0, 5 for cell 0 and
        // columns 5 to 8 the run 5, 9 for cell 1. Columns past the grid get -1 and no run.
        const int cell = cell_of(x, grid_width);
        cell_of_column[x] = cell;
        if (cell < 0) continue;
        if (!runs.empty() && runs.back().cell == cell && runs.back().to == x) {
            runs.back().to = x + 1;
        } else {
            runs.push_back({x, x + 1, cell});
        }
    }
}

// Places a decoded column or line by the middle of the picture pixels it stands for, or gives -1
// past the grid. At reduction 8, scale 17 and 2 cells a dot, decoded column 3 has its centre at 3
// * 8 + 4 = 28: dot 1, remainder 11, and 11 * 2 / 17 = 1, so cell 1 * 2 + 1 = 3. The same rule
// serves both directions, with the grid's width or height as the limit.
int picture_cells::cell_of(uint32_t decoded, int cells) const {
    const int64_t centre = int64_t{decoded} * shape.reduction + shape.reduction / 2;
    if (shape.enlarge > 1) return centre < cells ? static_cast<int>(centre) : -1;
    const int64_t dot = centre / shape.scale;
    const int64_t cell =
        dot * shape.cells_per_dot + (centre % shape.scale) * shape.cells_per_dot / shape.scale;
    return cell < cells ? static_cast<int>(cell) : -1;
}

// The cell never falls from one line to the next, so the first line that gives -1 ends the count:
// all later ones would give -1 too.
uint32_t picture_cells::rows_needed() const {
    uint32_t rows = 0;
    while (rows < size.height && cell_of(rows, grid_height) >= 0) ++rows;
    return rows;
}

// Without colour only the darkness side grows, so coloured can stay below count or at 0;
// mean_colours then falls back on the darkness.
void picture_cells::add_pixel(cell_sums& cell, const uint8_t* colour, uint8_t darkness) {
    cell.darkness += darkness;
    ++cell.count;
    cell.darkest = std::max(cell.darkest, darkness);
    if (colour == nullptr) return;
    cell.red += colour[0];
    cell.green += colour[1];
    cell.blue += colour[2];
    ++cell.coloured;
}

void picture_cells::add_row(const picture_row& row, const uint8_t* colour) {
    if (row.y >= size.height) return;
    const int cell_row = cell_of(row.y, grid_height);
    if (cell_row < 0) return;
    cell_sums* line = &sums[static_cast<std::size_t>(cell_row) * grid_width];
    const bool edge_row = row.y == 0 || row.y + 1 == size.height;
    // Takes the position within the row's data, not the picture column; the two differ when the
    // row starts later or skips columns.
    const auto keep_edge = [this, colour, &row](uint32_t i) {
        if (colour != nullptr) {
            edge.push_back({colour[i * 3], colour[i * 3 + 1], colour[i * 3 + 2]});
        } else {
            const auto grey = static_cast<uint8_t>(255 - row.darkness[i]);
            edge.push_back({grey, grey, grey});
        }
    };
    // Rows holding every column from the first go through the runs; others take the pixel by pixel
    // loop at the end, which looks each column up in cell_of_column.
    if (row.step_x == 1 && row.first_x == 0) {
        const uint32_t have = std::min(row.count, size.width);
        const bool colour_line = colour != nullptr && row.y % colour_step == 0;
        // Each run summed in locals first, so that the loops stay simple enough to be
        // vectorized: the page of a scan holds millions of pixels.
        for (const run& r : runs) {
            // A row may hold fewer pixels than the picture is wide. Runs are cut at its end, and
            // those wholly beyond it are skipped before the unsigned to - r.from could wrap.
            const uint32_t to = std::min(r.to, have);
            if (to <= r.from) continue;
            cell_sums& cell = line[r.cell];
            uint32_t dark_sum = 0;
            uint8_t darkest = cell.darkest;
            for (uint32_t x = r.from; x < to; ++x) {
                dark_sum += row.darkness[x];
                darkest = std::max(darkest, row.darkness[x]);
            }
            cell.darkest = darkest;
            cell.darkness += dark_sum;
            cell.count += to - r.from;
            if (!colour_line) continue;
            uint32_t red = 0;
            uint32_t green = 0;
            uint32_t blue = 0;
            uint32_t coloured = 0;
            // Starts at the run's own first column, so even the narrowest run gives at least one
            // coloured pixel on a colour line. A run of 17 columns with step 4 takes offsets 0, 4,
            // 8, 12 and 16, which makes 5.
            for (uint32_t x = r.from; x < to; x += colour_step, ++coloured) {
                red += colour[x * 3];
                green += colour[x * 3 + 1];
                blue += colour[x * 3 + 2];
            }
            cell.red += red;
            cell.green += green;
            cell.blue += blue;
            cell.coloured += coloured;
        }
        if (edge_row) {
            for (uint32_t x = 0; x < have; ++x) keep_edge(x);
        } else if (have > 0) {
            keep_edge(0);
            // The last pixel is the picture's right edge only in a complete row, and in a picture
            // one column wide it is the pixel already kept.
            if (have == size.width && have > 1) keep_edge(have - 1);
        }
        return;
    }
    for (uint32_t i = 0; i < row.count; ++i) {
        // Worked out in 64 bits so that a large step cannot wrap round to a column inside the
        // picture.
        const uint64_t x = row.first_x + uint64_t{i} * row.step_x;
        if (x >= size.width) break;
        if (edge_row || x == 0 || x + 1 == size.width) keep_edge(i);
        const int cell = cell_of_column[x];
        if (cell < 0) continue;
        // Every pixel adds its colour here, whatever colour_step is; coloured counts them, so the
        // mean still divides by the right number.
        add_pixel(line[cell], colour == nullptr ? nullptr : colour + std::size_t{i} * 3,
                  row.darkness[i]);
    }
}

// Takes positions in the finished grid. For an enlarged picture these are dots, and neighbouring
// dots share a cell: enlarged 3 times, dots 6 to 8 all read cell 2.
const picture_cells::cell_sums& picture_cells::cell_at(int x, int y) const {
    if (shape.enlarge > 1) {
        x /= shape.enlarge;
        y /= shape.enlarge;
    }
    return sums[static_cast<std::size_t>(y) * grid_width + x];
}

colour_grid picture_cells::mean_colours() const {
    const int width = shape.dot_columns * shape.cells_per_dot;
    const int height = shape.dot_rows * shape.cells_per_dot;
    // Starts out white, which is what the top left cell keeps when no pixel fell into it and there
    // is no earlier cell to copy.
    colour_grid grid{width, height, std::vector<uint8_t>(std::size_t{3} * width * height, 255)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t* to = &grid.rgb[(static_cast<std::size_t>(y) * width + x) * 3];
            const cell_sums& cell = cell_at(x, y);
            if (cell.count == 0) {
                // The cells no pixel reached lie at the right and bottom edge of the picture.
                if (x > 0) {
                    // Cells are filled in reading order, so the one to the left, or above in the
                    // first column, is already final, and a whole stretch of empty cells takes on
                    // the same colour.
                    std::copy_n(to - 3, 3, to);
                } else if (y > 0) {
                    std::copy_n(to - std::size_t{3} * width, 3, to);
                }
                continue;
            }
            if (cell.coloured == 0) {
                // A grey picture, or a cell whose lines were all passed over for colour.
                const auto grey =
                    static_cast<uint8_t>(255 - (cell.darkness + cell.count / 2) / cell.count);
                std::fill_n(to, 3, grey);
                continue;
            }
            // Half the divisor is added so that the division rounds to the nearest value: a red
            // sum of 10 over 4 pixels gives (10 + 2) / 4 = 3, not 2.
            const uint32_t half = cell.coloured / 2;
            to[0] = static_cast<uint8_t>((cell.red + half) / cell.coloured);
            to[1] = static_cast<uint8_t>((cell.green + half) / cell.coloured);
            to[2] = static_cast<uint8_t>((cell.blue + half) / cell.coloured);
        }
    }
    return grid;
}

// The grid has the size of the one from mean_colours, so a position means the same cell in both.
// One pixel of darkness 200 among 16 white ones gives lightness 55 here, where their mean would be
// 243.
grey_grid picture_cells::darkest_lightness() const {
    const int width = shape.dot_columns * shape.cells_per_dot;
    const int height = shape.dot_rows * shape.cells_per_dot;
    grey_grid grid{width, height, std::vector<uint8_t>(static_cast<std::size_t>(width) * height)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * width + x;
            const cell_sums& cell = cell_at(x, y);
            if (cell.count == 0) {
                // As with the mean colours, the order of the loops matters: the value copied from
                // the left or from above has been set before.
                grid.values[at] = x > 0   ? grid.values[at - 1]
                                  : y > 0 ? grid.values[at - static_cast<std::size_t>(width)]
                                          : uint8_t{255};
                continue;
            }
            grid.values[at] = static_cast<uint8_t>(255 - cell.darkest);
        }
    }
    return grid;
}

}  // namespace tg
