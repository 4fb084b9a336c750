// The cell-grid scans of the braille labels. Cells are read with the braille cell code, so a
// label reads here exactly as the embosser prints it.
#include "draw/braille_label.h"

#include <optional>

#include "image/braille_cell.h"

namespace tg {
namespace {

int16_t dot_x(int cell) {
    return static_cast<int16_t>(cell * braille_cell_width);
}
int16_t dot_y(int line) {
    return static_cast<int16_t>(line * braille_cell_height);
}

bool blank_cell(const tavrel& image, int line, int cell) {
    if (cell < 0) return true;
    return braille_cell_bits(image, dot_x(cell), dot_y(line)) == 0;
}

// The dot row y from the left dot of cell first to the right dot of cell last; rows and dots
// beyond the image are blank.
bool blank_row(const tavrel& image, int y, int first, int last) {
    if (y < 0 || y >= image.height) return true;
    for (int x = first * braille_cell_width; x < (last + 1) * braille_cell_width; ++x) {
        if (x >= 0 &&
            (get_dot(image, static_cast<int16_t>(x), static_cast<int16_t>(y)) & 1u) != 0) {
            return false;
        }
    }
    return true;
}

// Rows just above and below the cells first to last of the line.
bool blank_rows_around(const tavrel& image, int line, int first, int last) {
    return blank_row(image, line * braille_cell_height - 1, first, last) &&
           blank_row(image, line * braille_cell_height + braille_cell_height, first, last);
}

// Cells and lines that hold at least one dot of the image, half cells at the edges included.
int cells_across(const tavrel& image) {
    return (image.width + braille_cell_width - 1) / braille_cell_width;
}
int lines_down(const tavrel& image) {
    return (image.height + braille_cell_height - 1) / braille_cell_height;
}

}  // namespace

bool cells_fit(const tavrel& image, const cell_run& run) {
    return run.line >= 0 && run.first >= 0 && run.count >= 0 &&
           (run.line + 1) * braille_cell_height <= image.height &&
           (run.first + run.count) * braille_cell_width <= image.width;
}

bool place_is_free(const tavrel& image, const cell_run& run) {
    // The run with one cell before and one after it.
    const int before = run.first - 1;
    const int after = run.first + run.count;
    for (int cell = before; cell <= after; ++cell) {
        if (!blank_cell(image, run.line, cell)) return false;
    }
    return blank_rows_around(image, run.line, before, after);
}

std::vector<cell_run> find_free_places(const tavrel& image, int count) {
    std::vector<cell_run> places;
    if (count < 1) return places;
    for (cell_run run{0, 0, count}; cells_fit(image, {run.line, 0, 0}); ++run.line) {
        for (run.first = 0; cells_fit(image, run); ++run.first) {
            if (place_is_free(image, run)) places.push_back(run);
        }
    }
    return places;
}

std::vector<cell_run> find_braille_labels(const tavrel& image) {
    std::vector<cell_run> labels;
    const int across = cells_across(image);
    for (int line = 0; line < lines_down(image); ++line) {
        // Word by word (a run of non-blank cells): a word with dots just above or below it
        // belongs to a picture and ends the label before it; a word one blank cell after the
        // label's last one joins it when the rows over that blank cell are blank too.
        std::optional<cell_run> label;
        int cell = 0;
        while (cell < across) {
            if (blank_cell(image, line, cell)) {
                ++cell;
                continue;
            }
            const int first = cell;
            while (cell < across && !blank_cell(image, line, cell)) ++cell;
            const int last = cell - 1;
            const bool clean = blank_rows_around(image, line, first, last);
            const bool joins = clean && label && label->first + label->count + 1 == first &&
                               blank_rows_around(image, line, first - 1, first - 1);
            if (joins) {
                label->count = last - label->first + 1;
                continue;
            }
            if (label) labels.push_back(*label);
            label.reset();
            if (clean) label = cell_run{line, first, last - first + 1};
        }
        if (label) labels.push_back(*label);
    }
    return labels;
}

std::vector<uint8_t> cells_of(const tavrel& image, const cell_run& run) {
    std::vector<uint8_t> cells;
    for (int cell = run.first; cell < run.first + run.count; ++cell) {
        cells.push_back(braille_cell_bits(image, dot_x(cell), dot_y(run.line)));
    }
    return cells;
}

void write_cells(tavrel& image, int line, int first, std::span<const uint8_t> cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const int cell = first + static_cast<int>(i);
        braille_cell_put(image, braille_cell_table[cells[i] & 0x3fu], dot_x(cell), dot_y(line));
    }
}

void erase_cells(tavrel& image, const cell_run& run) {
    const std::vector<uint8_t> blank(static_cast<std::size_t>(run.count), 0);
    write_cells(image, run.line, run.first, blank);
}

}  // namespace tg
