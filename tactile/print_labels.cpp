// Placing the read lines: their boxes on the dot grid, their labels by the braille labels' own
// rule of free places, their numbers and the key.
#include "tactile/print_labels.h"

#include <algorithm>
#include <optional>

#include "base/format_text.h"
#include "base/utf8.h"
#include "draw/braille_label.h"
#include "draw/braille_label_text.h"
#include "image/braille_cell.h"

namespace tg {
namespace {

// The dot that a picture column or line falls into, before clipping to the image.
int dot_of_pixel(uint32_t pixel, int first, int scale, int enlarge) {
    if (enlarge > 1) return static_cast<int>(pixel) * enlarge;
    return (static_cast<int>(pixel) - first) / std::max(scale, 1);
}

// A byte of the read print that starts no UTF-8 character stands for U+FFFD.
std::u32string unicode_of(const std::string& text) {
    return utf32_of(text, U'\uFFFD');
}

// The free places for count cells within label_search_cells of the area's cells, nearest
// first by the distance of their first cell from the area's top left cell, equal ones in
// reading order.
std::vector<cell_run> places_near(const tavrel& image, const dot_box& area, int count) {
    const int top = area.top / braille_cell_height;
    const int left = area.left / braille_cell_width;
    const int bottom = area.bottom / braille_cell_height;
    const int right = area.right / braille_cell_width;
    std::vector<cell_run> places;
    for (const cell_run& place : find_free_places(image, count)) {
        if (place.line >= top - label_search_cells && place.line <= bottom + label_search_cells &&
            place.first >= left - label_search_cells && place.first <= right + label_search_cells) {
            places.push_back(place);
        }
    }
    const auto distance = [top, left](const cell_run& place) {
        return (place.line - top) * (place.line - top) +
               (place.first - left) * (place.first - left);
    };
    std::stable_sort(
        places.begin(), places.end(),
        [&distance](const cell_run& a, const cell_run& b) { return distance(a) < distance(b); });
    return places;
}

bool reading_order(const cell_run& a, const cell_run& b) {
    return a.line != b.line ? a.line < b.line : a.first < b.first;
}

// Writes the cells at the nearest free place where every label read before still reads as it
// did and the new one reads as a label of its own: a free place touches no dot, but a label
// right under another takes the blank row the other one needs, and one a single blank cell
// after another on its line joins it. False, and the image as it was, when there is none.
bool placed(tavrel& image, const dot_box& area, const label_cells& label) {
    if (!has_raised_dots(label)) return false;
    const std::vector<cell_run> before = find_braille_labels(image);
    for (const cell_run& place : places_near(image, area, static_cast<int>(label.cells.size()))) {
        write_cells(image, place.line, place.first, label.cells);
        std::vector<cell_run> wanted = before;
        wanted.insert(std::upper_bound(wanted.begin(), wanted.end(), place, reading_order), place);
        if (find_braille_labels(image) == wanted) return true;
        // The place was blank.
        erase_cells(image, place);
    }
    return false;
}

}  // namespace

dot_box dots_of_print(const tavrel& image, int enlarge, const pixel_box& box) {
    const int last_x = dot_of_pixel(std::max(box.right, box.left + 1) - 1, image.source_left,
                                    image.scale, enlarge) +
                       std::max(enlarge, 1) - 1;
    const int last_y = dot_of_pixel(std::max(box.bottom, box.top + 1) - 1, image.source_top,
                                    image.scale, enlarge) +
                       std::max(enlarge, 1) - 1;
    dot_box area{dot_of_pixel(box.left, image.source_left, image.scale, enlarge) - 1,
                 dot_of_pixel(box.top, image.source_top, image.scale, enlarge) - 1, last_x + 1,
                 last_y + 1};
    area.left = std::max(area.left, 0);
    area.top = std::max(area.top, 0);
    area.right = std::min(area.right, image.width - 1);
    area.bottom = std::min(area.bottom, image.height - 1);
    return area;
}

print_placing place_print_labels(tavrel& image, const std::string& table,
                                 const std::vector<text_line>& lines,
                                 const std::vector<dot_box>& areas) {
    print_placing placing;
    std::vector<key_entry> key;
    int next_number = 1;
    for (std::size_t i = 0; i < lines.size() && i < areas.size(); ++i) {
        const std::optional<label_cells> label = translate_label(table, unicode_of(lines[i].text));
        if (!label) {
            placing.table_loads = false;
            return placing;
        }
        if (placed(image, areas[i], *label)) {
            ++placing.in_picture;
            continue;
        }
        const std::optional<label_cells> number =
            translate_label(table, unicode_of(std::to_string(next_number)));
        int used = 0;
        if (number && placed(image, areas[i], *number)) used = next_number++;
        const std::string entry = format_text("%d %s", used, lines[i].text.c_str());
        const std::optional<label_cells> entry_cells = translate_label(table, unicode_of(entry));
        key.push_back({entry, entry_cells ? entry_cells->cells : std::vector<uint8_t>{}});
        ++placing.in_key;
    }
    image.key = key;
    return placing;
}

}  // namespace tg
