// Otsu's method over the 256 dot values.
#include "gray/otsu_threshold.h"

#include <algorithm>

#include "gray/threshold.h"

namespace tg {

dot_counts count_dots(const tavrel& image) {
    dot_counts counts{};
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const uint16_t v = image.row(y)[x];
            ++counts[std::min<uint16_t>(v, 255)];
        }
    }
    return counts;
}

uint16_t otsu_threshold(const dot_counts& counts) {
    double total = 0;
    double total_sum = 0;
    for (int v = 0; v < 256; ++v) {
        total += counts[static_cast<std::size_t>(v)];
        total_sum += static_cast<double>(counts[static_cast<std::size_t>(v)]) * v;
    }
    uint16_t best = 1;
    double best_between = -1;
    double below = 0;
    double below_sum = 0;
    for (int t = 1; t < 256; ++t) {
        // Moving the split from t - 1 to t shifts one level into the lower class, so running sums
        // give both classes without a second loop.
        below += counts[static_cast<std::size_t>(t - 1)];
        below_sum += static_cast<double>(counts[static_cast<std::size_t>(t - 1)]) * (t - 1);
        const double above = total - below;
        // Both counts are divisors below. With 30 dots all at 4, levels up to 4 have nothing below
        // and later ones nothing above, so best stays 1.
        if (below == 0 || above == 0) continue;
        const double mean_difference = below_sum / below - (total_sum - below_sum) / above;
        // Dividing by the squared total would give the variance itself, but that factor is the
        // same for every t and cannot move the maximum.
        const double between = below * above * mean_difference * mean_difference;
        if (between > best_between) {
            best_between = between;
            best = static_cast<uint16_t>(t);
        }
    }
    return best;
}

otsu_result threshold_by_otsu(tavrel& image) {
    otsu_result result;
    result.threshold = otsu_threshold(count_dots(image));
    threshold_image(image, result.threshold);
    // Bin 1 holds exactly the raised dots, since the image now contains just 0 and 1.
    result.raised = count_dots(image)[1];
    return result;
}

}  // namespace tg
