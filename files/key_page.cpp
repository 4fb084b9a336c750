// Cutting the key into lines and pages.
#include "files/key_page.h"

#include <algorithm>

namespace tg {

std::vector<std::vector<cell_line>> key_pages(const tavrel& image) {
    const std::size_t across = std::max<std::size_t>(1, (image.width + 1) / 2);
    const std::size_t down = std::max<std::size_t>(1, (image.height + 2) / 3);
    std::vector<cell_line> lines;
    for (const key_entry& entry : image.key) {
        std::size_t at = 0;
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
