// A chart of lines from a table of 1,000 rows and three series, on the default page; each
// should take at most 10 ms. The table is read from its text once per run, as a file would be.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "import/number_table.h"
#include "tactile/chart.h"

namespace tg {
namespace {

// Rows 1 to 1000 with three wavy series, one of them missing every tenth value.
std::string thousand_rows() {
    std::string text = "Day,Rain,Sun,Wind\n";
    for (int i = 1; i <= 1000; ++i) {
        text += std::to_string(i) + "," + std::to_string(50 + 40 * std::sin(i / 50.0)) + "," +
                std::to_string(20 + i / 25.0) + "," +
                (i % 10 == 0 ? std::string() : std::to_string(70 - 30 * std::cos(i / 80.0))) + "\n";
    }
    return text;
}

void line_chart_of_1000_rows(benchmark::State& state) {
    const std::string text = thousand_rows();
    auto image = std::make_unique<tavrel>();
    image->width = 126;
    image->height = 126;
    const chart_request request{chart_kind::lines, "Weather", "en-ueb-g1.ctb"};
    for (auto _ : state) {
        const table_reading reading = read_number_table(text);
        const chart_outcome drawn = draw_chart(*image, *reading.table, request);
        if (!drawn.drawn) state.SkipWithError(drawn.refusal.c_str());
        benchmark::DoNotOptimize(image->dots.data());
    }
}
BENCHMARK(line_chart_of_1000_rows)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tg
