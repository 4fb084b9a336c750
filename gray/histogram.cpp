// Counting the gray values of the content box, closing their gaps, and finding the peaks.
#include "gray/histogram.h"

#include "gray/content_box.h"

namespace tg {

histogram build_histogram(const tavrel& image) {
    histogram analysis;
    for_each_box_dot(content_box_of(image), [&](int16_t x, int16_t y) {
        const uint16_t value = get_dot(image, x, y);
        if (value < gray_values) ++analysis.counts[value];
    });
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
    return analysis;
}

void remove_empty_values(tavrel& image, histogram& analysis) {
    const content_box box = content_box_of(image);
    while (analysis.empty_values != 0 && analysis.maximum > 1) {
        int gap = 0;
        while (analysis.counts[gap] != 0) ++gap;
        for_each_box_dot(box, [&](int16_t x, int16_t y) {
            // Adding 65535 lowers by one on 16 bits, for values of 256 and more too.
            if (get_dot(image, x, y) > gap) add_dot(image, x, y, uint16_t{0xffff});
        });
        analysis = build_histogram(image);
    }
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
