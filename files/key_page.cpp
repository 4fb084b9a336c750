// Cutting the key into lines and pages.
#include "files/key_page.h"

#include <algorithm>

#include "image/braille_cell.h"

namespace tg {

// Flattens the entries into one list of lines before grouping them into pages, so a page break may
// fall inside an entry and only the last page can be short.
std::vector<std::vector<cell_line>> key_pages(const tavrel& image) {
    const auto across = static_cast<std::size_t>(braille_cells_across(image));
    const auto down = static_cast<std::size_t>(braille_line_count(image));
    std::vector<cell_line> lines;
    for (const key_entry& entry : image.key) {
        std::size_t at = 0;
        // The test comes last so that an entry without cells still takes one empty line. On a page
        // 2 cells across, 5 cells become lines of 2, 2 and 1.
        do {
            const std::size_t count = std::min(across, entry.cells.size() - at);
            lines.emplace_back(entry.cells.begin() + static_cast<std::ptrdiff_t>(at),
                               entry.cells.begin() + static_cast<std::ptrdiff_t>(at + count));
            at += count;
        } while (at < entry.cells.size());
    }
    std::vector<std::vector<cell_line>> pages;
    for (std::size_t first = 0; first < lines.size(); first += down) {
        const std::size_t last = std::min(lines.size(), first + down);
        pages.emplace_back(lines.begin() + static_cast<std::ptrdiff_t>(first),
                           lines.begin() + static_cast<std::ptrdiff_t>(last));
    }
    return pages;
}

}  // namespace tg
