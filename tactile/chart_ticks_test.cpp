// The ticks of the charts' scales: the finest nice step that the caller can place, and each
// value written exactly.
#include "tactile/chart_ticks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace tg {
namespace {

std::vector<std::string> texts(const tick_scale& scale, char mark = '.') {
    std::vector<std::string> found;
    for (int i = 0; i < scale.count; ++i) found.push_back(tick_text(scale, i, mark));
    return found;
}

TEST(ChooseTicks, TheFinestStepOfOneTwoOrFiveThatIsPlaced) {
    struct test_case {
        double low;
        double high;
        int most;
        std::vector<std::string> ticks;
    };
    const test_case cases[] = {
        {0, 12, 8, {"0", "2", "4", "6", "8", "10", "12"}},
        {0, 12, 4, {"0", "5", "10", "15"}},
        {-3, 12, 8, {"-5", "0", "5", "10", "15"}},
        {-3, 12, 4, {"-10", "0", "10", "20"}},
        {0.2, 0.9, 8, {"0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9"}},
        {1995, 2023, 8, {"1995", "2000", "2005", "2010", "2015", "2020", "2025"}},
        // Equal values: three ticks, more of them away from 0.
        {5, 5, 8, {"5", "6", "7"}},
        {-5, -5, 8, {"-7", "-6", "-5"}},
        {0, 0, 8, {"0", "1", "2"}},
        {-1200, 0, 8, {"-1200", "-1000", "-800", "-600", "-400", "-200", "0"}},
    };
    for (const test_case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.low << " to " << c.high << ", at most " << c.most);
        const std::optional<tick_scale> scale =
            choose_ticks(c.low, c.high, [&c](const tick_scale& s) { return s.count <= c.most; });
        ASSERT_TRUE(scale);
        EXPECT_EQ(texts(*scale), c.ticks);
    }
    EXPECT_FALSE(choose_ticks(0, 1, [](const tick_scale&) { return false; }));
    // Near the largest double a tick beyond the values is no number.
    EXPECT_FALSE(choose_ticks(-1.7e308, 1.7e308, [](const tick_scale&) { return true; }));
    const std::optional<tick_scale> huge =
        choose_ticks(-1e308, 1e308, [](const tick_scale&) { return true; });
    ASSERT_TRUE(huge);
    EXPECT_EQ(huge->value(huge->count - 1), 1e308);
}

TEST(TickText, WholeNumbersOfStepsWithTheDecimalMark) {
    EXPECT_EQ(texts({-1, 3, 5, -1}, ','), (std::vector<std::string>{"-0,5", "0", "0,5"}));
    EXPECT_EQ(texts({1, 3, 25, -3}), (std::vector<std::string>{"0.025", "0.05", "0.075"}));
    EXPECT_EQ(texts({2, 3, 5, 3}), (std::vector<std::string>{"10000", "15000", "20000"}));
}

}  // namespace
}  // namespace tg
