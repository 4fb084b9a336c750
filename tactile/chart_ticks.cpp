// Choosing the ticks and writing their values exactly, from whole numbers of steps.
#include "tactile/chart_ticks.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace tg {
namespace {

constexpr std::array<int, 3> mantissas{1, 2, 5};
// How many powers of ten above the range's own the search goes before it gives up.
constexpr int exponent_span = 40;
// Counts of steps beyond this lose the units in a double.
constexpr double largest_count = 1e15;
// A value a hair beyond a tick (from the decimal fractions of the values) still counts as on it.
constexpr double tick_slack = 1e-9;

}  // namespace

double tick_scale::step() const {
    return mantissa * std::pow(10.0, exponent);
}

double tick_scale::value(int i) const {
    return static_cast<double>(first + i) * step();
}

std::optional<int> tick_scale::zero_tick() const {
    if (first > 0 || first + count - 1 < 0) return std::nullopt;
    return static_cast<int>(-first);
}

std::optional<tick_scale> choose_ticks(double low, double high,
                                       const std::function<bool(const tick_scale&)>& placed) {
    double span = high - low;
    // Equal values get ticks a step of their own size or less apart.
    if (!(span > 0)) span = 10 * std::max(std::abs(high), std::abs(low));
    if (!(span > 0)) span = 10;
    // Values near the largest double: their difference, or ten times them, is infinite.
    if (!std::isfinite(span)) span = std::numeric_limits<double>::max();
    const int start = static_cast<int>(std::floor(std::log10(span))) - 1;
    for (int exponent = start; exponent <= start + exponent_span; ++exponent) {
        for (const int mantissa : mantissas) {
            tick_scale scale{0, 0, mantissa, exponent};
            const double step = scale.step();
            if (!(step > 0) || !std::isfinite(step)) continue;
            const double bottom = std::floor(low / step + tick_slack);
            const double top = std::ceil(high / step - tick_slack);
            if (std::abs(bottom) > largest_count || std::abs(top) > largest_count) continue;
            scale.first = static_cast<long long>(bottom);
            long long last = std::max(static_cast<long long>(top), scale.first);
            if (last - scale.first + 1 > most_ticks) continue;
            // Too few ticks: more on the side away from 0.
            while (last - scale.first + 1 < fewest_ticks) {
                if (last <= 0 && scale.first < 0) {
                    --scale.first;
                } else {
                    ++last;
                }
            }
            scale.count = static_cast<int>(last - scale.first + 1);
            // Near the largest double a tick beyond the values may be none.
            if (!std::isfinite(scale.value(0)) || !std::isfinite(scale.value(scale.count - 1))) {
                continue;
            }
            if (placed(scale)) return scale;
        }
    }
    return std::nullopt;
}

std::string tick_text(const tick_scale& scale, int i, char decimal_mark) {
    const long long units = (scale.first + i) * scale.mantissa;
    if (units == 0) return "0";
    std::string digits = std::to_string(std::llabs(units));
    if (scale.exponent >= 0) {
        digits.append(static_cast<std::size_t>(scale.exponent), '0');
    } else {
        const std::size_t places = static_cast<std::size_t>(-scale.exponent);
        if (digits.size() <= places) digits.insert(0, places + 1 - digits.size(), '0');
        digits.insert(digits.size() - places, 1, decimal_mark);
        while (digits.back() == '0') digits.pop_back();
        if (digits.back() == decimal_mark) digits.pop_back();
    }
    return units < 0 ? "-" + digits : digits;
}

}  // namespace tg
