// Placing the read lines: their boxes on the dot grid, their labels by the braille labels' own
// rule of free places, their numbers and the key.
#include "tactile/print_labels.h"

#include <algorithm>
#include <optional>

#include "base/format_text.h"
#include "base/utf8.h"
#include "draw/braille_label.h"
#include "draw/braille_label_text.h"

namespace tg {
namespace {

constexpr int cell_width = 2;
constexpr int cell_height = 3;

// The dot that a picture column or line falls into, before clipping to the image.
int dot_of_pixel(uint32_t pixel, int first, int scale, int enlarge) {
    if (enlarge > 1) return static_cast<int>(pixel) * enlarge;
    return (static_cast<int>(pixel) - first) / std::max(scale, 1);
}

std::u32string unicode_of(const std::string& text) {
    std::u32string unicode;
    for (std::size_t at = 0; at < text.size();) {
        const int32_t c = next_utf8(text, at);
        unicode.push_back(c == not_utf8 ? U'\uFFFD' : static_cast<char32_t>(c));
    }
    return unicode;
}

// The free place for count cells whose first cell is nearest the area's top left cell, within
// label_search_cells of the area's cells.
std::optional<cell_run> nearest_place(const tavrel& image, const dot_box& area, int count) {
    const int top = area.top / cell_height;
    const int left = area.left / cell_width;
    const int bottom = area.bottom / cell_height;
    const int right = area.right / cell_width;
    std::optional<cell_run> best;
    int best_distance = 0;
    for (const cell_run& place : find_free_places(image, count)) {
        if (place.line < top - label_search_cells || place.line > bottom + label_search_cells ||
            place.first < left - label_search_cells || place.first > right + label_search_cells) {
            continue;
        }
        const int distance =
            (place.line - top) * (place.line - top) + (place.first - left) * (place.first - left);
        if (!best || distance < best_distance) {
            best = place;
            best_distance = distance;
        }
    }
    return best;
}

// Writes the cells at the nearest free place; false when there is none.
bool placed(tavrel& image, const dot_box& area, const label_cells& label) {
    if (!has_raised_dots(label)) return false;
    const std::optional<cell_run> place =
        nearest_place(image, area, static_cast<int>(label.cells.size()));
    if (!place) return false;
    write_cells(image, place->line, place->first, label.cells);
    return true;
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
