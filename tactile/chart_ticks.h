// The ticks of a chart's scale: values 1, 2 or 5 times a power of ten apart, 3 to 8 of them,
// covering a range, and each tick's value as text.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace tg {

struct tick_scale {
    // The ticks' values are (first + i) * step for i from 0 to count - 1, where step is
    // mantissa * 10^exponent.
    long long first = 0;
    int count = 0;
    int mantissa = 1;
    int exponent = 0;

    double step() const;
    double value(int i) const;
    // Which tick holds 0 when the scale holds it.
    std::optional<int> zero_tick() const;
};

constexpr int fewest_ticks = 3;
constexpr int most_ticks = 8;

// The finest scale over low to high (low <= high) whose ticks the caller can place; a scale of
// fewer than 3 ticks is lengthened away from 0. Nothing when no step up to 10^40 times the
// range's is placed.
std::optional<tick_scale> choose_ticks(double low, double high,
                                       const std::function<bool(const tick_scale&)>& placed);

// The tick's value as decimal text with the decimal mark: "-5", "0", "2.5", "1500".
std::string tick_text(const tick_scale& scale, int i, char decimal_mark);

}  // namespace tg
