// The equalization: close the gaps, then merge the thinnest neighbouring pair, pass by pass.
// A pass changes a dot by its value alone, the same way for every dot of that value, and never
// puts a larger value below a smaller one; so the passes run on the list of the values that
// occur, and the dots are rewritten once at the end.
#include "gray/equalize.h"

#include <algorithm>
#include <array>
#include <vector>

#include "gray/histogram.h"
#include "image/content_box.h"

namespace tg {
namespace {

constexpr std::size_t dot_values = 65536;

// The image's distinct non-zero values as it came in ("sources"), in ascending order, grouped
// into levels: the runs of sources that the passes have made equal, with their value now. The
// sources before the first level's run have become 0. Since values that become 0 are always the
// lowest ones left, a row or column still holds a dot exactly when its highest source value is
// above the highest one that became 0; so are the margins found again after every pass.
struct level_list {
    std::vector<uint16_t> sources;
    std::vector<uint16_t> values;
    std::vector<uint32_t> counts;
    std::vector<std::size_t> first_source;
    std::size_t zero_sources = 0;
    uint32_t nonzero_dots = 0;
    std::array<uint16_t, max_side> row_highest{};
    std::array<uint16_t, max_side> column_highest{};
    // Dots counted per value at the start, then what each source value becomes.
    std::vector<uint16_t> table = std::vector<uint16_t>(dot_values, 0);

    explicit level_list(const tavrel& image) {
        for (int y = 0; y < image.height; ++y) {
            const auto row = image.row(y);
            for (int x = 0; x < image.width; ++x) {
                ++table[row[x]];
                row_highest[static_cast<std::size_t>(y)] =
                    std::max(row_highest[static_cast<std::size_t>(y)], row[x]);
                column_highest[static_cast<std::size_t>(x)] =
                    std::max(column_highest[static_cast<std::size_t>(x)], row[x]);
            }
        }
        for (std::size_t v = 1; v < dot_values; ++v) {
            if (table[v] == 0) continue;
            first_source.push_back(sources.size());
            sources.push_back(static_cast<uint16_t>(v));
            values.push_back(static_cast<uint16_t>(v));
            counts.push_back(table[v]);
            nonzero_dots += table[v];
        }
    }

    // What scan_margins finds on the image as the passes have left it.
    void find_margins(tavrel& image) const {
        const uint16_t gone = zero_sources == 0 ? uint16_t{0} : sources[zero_sources - 1];
        set_margins(
            image, [&](int x) { return column_highest[static_cast<std::size_t>(x)] > gone; },
            [&](int y) { return row_highest[static_cast<std::size_t>(y)] > gone; });
    }

    // Every dot that is not 0 lies in the box, so the box's zeros are the rest of it.
    histogram analyse(const content_box& box) const {
        histogram analysis;
        if (!box.blank()) {
            const int area = box.columns() * box.rows();
            analysis.counts[0] = static_cast<uint16_t>(area - static_cast<int>(nonzero_dots));
        }
        for (std::size_t i = 0; i < values.size() && values[i] < gray_values; ++i) {
            analysis.counts[values[i]] = static_cast<uint16_t>(counts[i]);
        }
        complete_histogram(analysis);
        return analysis;
    }

    void erase_level(std::size_t i) {
        const auto at = static_cast<std::ptrdiff_t>(i);
        values.erase(values.begin() + at);
        counts.erase(counts.begin() + at);
        first_source.erase(first_source.begin() + at);
    }

    void first_level_becomes_zero() {
        zero_sources = values.size() > 1 ? first_source[1] : sources.size();
        nonzero_dots -= counts[0];
        erase_level(0);
    }

    void remove_empty_values(bool zero_present) {
        if (close_gaps(values, zero_present) != 0) first_level_becomes_zero();
    }

    // Every dot of value m + 1 becomes m.
    void merge(int m) {
        const auto upper = std::lower_bound(values.begin(), values.end(), m + 1);
        if (upper == values.end() || *upper != m + 1) return;
        const auto i = static_cast<std::size_t>(upper - values.begin());
        if (m == 0) {
            first_level_becomes_zero();
        } else if (i > 0 && values[i - 1] == m) {
            counts[i - 1] += counts[i];
            erase_level(i);
        } else {
            values[i] = static_cast<uint16_t>(m);
        }
    }

    void write(tavrel& image) {
        std::fill(table.begin(), table.end(), uint16_t{0});
        for (std::size_t i = 0; i < values.size(); ++i) {
            const std::size_t end = i + 1 < values.size() ? first_source[i + 1] : sources.size();
            for (std::size_t s = first_source[i]; s < end; ++s) table[sources[s]] = values[i];
        }
        for (int y = 0; y < image.height; ++y) {
            const auto row = image.row(y);
            for (int x = 0; x < image.width; ++x) row[x] = table[row[x]];
        }
    }
};

}  // namespace

equalize_result equalize_histogram(tavrel& image, int levels) {
    level_list list(image);
    for (;;) {
        // A fresh scan on every pass: the box shrinks when merged dots became 0.
        list.find_margins(image);
        const content_box box = content_box_of(image);
        histogram analysis = list.analyse(box);
        if (analysis.blank) {
            list.write(image);
            return equalize_result::blank;
        }
        if (analysis.empty_values != 0 && analysis.maximum > 1) {
            list.remove_empty_values(analysis.counts[0] != 0);
            analysis = list.analyse(box);
        }
        const int s = analysis.maximum;
        if (s < 2 || s < levels) break;
        // Unsigned 16-bit division: the remainder is dropped.
        const auto average =
            static_cast<uint16_t>(analysis.cumulative[0] / static_cast<uint16_t>(s - 1));
        int thinnest = 0;
        int thinnest_count = analysis.counts[0] + analysis.counts[1];
        for (int m = 1; m < s; ++m) {
            const int pair = analysis.counts[m] + analysis.counts[m + 1];
            if (pair < thinnest_count) {
                thinnest = m;
                thinnest_count = pair;
            }
        }
        if (thinnest_count >= average) break;
        list.merge(thinnest);
    }
    list.write(image);
    return equalize_result::done;
}

}  // namespace tg
