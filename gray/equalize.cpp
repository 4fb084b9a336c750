// The equalization: close the gaps, then merge the thinnest neighbouring pair, pass by pass.
#include "gray/equalize.h"

#include "gray/content_box.h"
#include "gray/histogram.h"

namespace tg {

equalize_result equalize_histogram(tavrel& image, int levels) {
    for (;;) {
        // A fresh scan on every pass: the box shrinks when merged dots became 0.
        scan_margins(image);
        histogram analysis = build_histogram(image);
        if (analysis.blank) return equalize_result::blank;
        remove_empty_values(image, analysis);
        const int s = analysis.maximum;
        if (s < 2 || s < levels) return equalize_result::done;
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
        if (thinnest_count >= average) return equalize_result::done;
        for_each_box_dot(content_box_of(image), [&](int16_t x, int16_t y) {
            if (get_dot(image, x, y) == thinnest + 1) {
                set_dot(image, x, y, static_cast<int16_t>(thinnest));
            }
        });
    }
}

}  // namespace tg
