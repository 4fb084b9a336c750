// Counting the gray values of the content box, closing their gaps, and finding the peaks.
#include "gray/histogram.h"

#include <vector>

#include "image/content_box.h"

namespace tg {
namespace {

constexpr int dot_values = 65536;
constexpr int highest_counted = gray_values - 1;

}  // namespace

histogram build_histogram(const tavrel& image) {
    histogram analysis;
    const content_box box = content_box_of(image);
    for (int y = box.top; y <= box.bottom; ++y) {
        const auto row = image.row(y);
        for (int x = box.left; x <= box.right; ++x) {
            if (row[x] < gray_values) ++analysis.counts[row[x]];
        }
    }
    complete_histogram(analysis);
    return analysis;
}

void complete_histogram(histogram& analysis) {
    analysis.cumulative[gray_values - 1] = analysis.counts[gray_values - 1];
    for (int v = gray_values - 1; v >= 1; --v) {
        analysis.cumulative[v - 1] =
            static_cast<uint16_t>(analysis.counts[v - 1] + analysis.cumulative[v]);
    }
    analysis.blank = analysis.cumulative[1] == 0;
    analysis.maximum = 0;
    for (int v = 0; v < gray_values; ++v) {
        if (analysis.counts[v] != 0) analysis.maximum = v;
    }
    analysis.empty_values = 0;
    for (int v = 0; v < analysis.maximum; ++v) {
        if (analysis.counts[v] == 0) ++analysis.empty_values;
    }
}

// Pass by pass, the lowest gap g (every value below it occurs) is closed by lowering every value
// above it by one, while the highest counted value is above 1 and some gap lies below it. So
// each value in turn comes down onto the next free rank, as long as it is counted (at most 255)
// when its turn comes; the first one that is not ends the closing and is lowered only as far as
// everything above the last gap was.
int close_gaps(std::span<uint16_t> values, bool zero_present) {
    std::size_t next = 0;
    int rank = 1;
    int lowered = 0;
    int became_zero = 0;
    if (!zero_present) {
        // 0 is the gap: everything comes down until the lowest value is 1, and on to 0 only
        // when another value is counted by then, since the closing stops at a maximum of 1.
        if (values.empty() || values[0] > highest_counted) return 0;
        lowered = values[0] - 1;
        if (values.size() < 2 || values[1] - lowered > highest_counted) {
            for (uint16_t& value : values) value = static_cast<uint16_t>(value - lowered);
            return 0;
        }
        ++lowered;
        values[0] = 0;
        next = 1;
        became_zero = 1;
    }
    for (; next < values.size(); ++next) {
        const int current = values[next] - lowered;
        if (current > highest_counted) break;
        lowered += current - rank;
        values[next] = static_cast<uint16_t>(rank);
        ++rank;
    }
    for (; next < values.size(); ++next) {
        values[next] = static_cast<uint16_t>(values[next] - lowered);
    }
    return became_zero;
}

void remove_empty_values(tavrel& image, histogram& analysis) {
    if (analysis.empty_values == 0 || analysis.maximum <= 1) return;
    const content_box box = content_box_of(image);
    // First which values occur in the box, then what each of them becomes.
    std::vector<uint16_t> table(dot_values, 0);
    for (int y = box.top; y <= box.bottom; ++y) {
        const auto row = image.row(y);
        for (int x = box.left; x <= box.right; ++x) table[row[x]] = 1;
    }
    std::vector<uint16_t> values;
    for (int v = 1; v < dot_values; ++v) {
        if (table[static_cast<std::size_t>(v)] != 0) values.push_back(static_cast<uint16_t>(v));
    }
    const std::vector<uint16_t> before = values;
    close_gaps(values, table[0] != 0);
    table[0] = 0;
    for (std::size_t i = 0; i < values.size(); ++i) table[before[i]] = values[i];
    for (int y = box.top; y <= box.bottom; ++y) {
        const auto row = image.row(y);
        for (int x = box.left; x <= box.right; ++x) row[x] = table[row[x]];
    }
    analysis = build_histogram(image);
}

peaks_and_valleys find_peaks_and_valleys(const histogram& analysis) {
    const auto& h = analysis.counts;
    peaks_and_valleys found;
    for (int i = 0; i <= analysis.maximum; ++i) {
        if (h[i] > h[found.peak]) found.peak = i;
        if (h[i] < h[found.valley]) found.valley = i;
    }
    // The runners-up start from the opposite extreme, so each stays there when nothing else
    // beats it.
    found.second_peak = found.valley;
    found.second_valley = found.peak;
    for (int i = 0; i <= analysis.maximum; ++i) {
        if (i != found.peak && h[i] > h[found.second_peak]) found.second_peak = i;
        if (i != found.valley && h[i] < h[found.second_valley]) found.second_valley = i;
    }
    return found;
}

}  // namespace tg
