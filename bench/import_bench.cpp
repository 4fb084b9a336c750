// The whole program importing a scanned letter page and a large clip-art file, timed from the
// key that accepts the whole picture until "Image operation complete.", and its start up to the
// first menu. The inputs are written to a temporary directory before the first timing.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "bench/inputs.h"
#include "bench/timed_session.h"

namespace tg {
namespace {

constexpr uint16_t one_strip = page_pixels_down;
constexpr uint16_t strips_of_8 = 8;
constexpr int clipart_segments = 10000;

std::string input(const std::string& name) {
    return bench_directory() + "/" + name;
}

// Each input is written once, on its first use.
const std::string& scan(uint16_t bits, uint16_t rows_per_strip) {
    static std::string names[2][2];
    std::string& name = names[bits == 1][rows_per_strip == one_strip];
    if (name.empty()) {
        name = input("page" + std::to_string(bits) + "_" + std::to_string(rows_per_strip) + ".tif");
        if (!write_page_scan(name, bits, rows_per_strip)) std::abort();
    }
    return name;
}

const std::string& clipart_file() {
    static const std::string name = [] {
        const std::string made = input("segments.wpg");
        if (!write_clipart(made, clipart_segments)) std::abort();
        return made;
    }();
    return name;
}

// Level 1, Create, the import item, the file name, slot A; then the key that accepts the whole
// picture, which is timed; then leaving the program.
void import_whole(benchmark::State& state, char item, const std::string& file) {
    const std::string before = std::string("1") + item + file + "\ra";
    const std::string keys = before + "y" + "\x1b" + "y";
    for (auto _ : state) {
        timed_session session(keys, before.size(), "Image operation complete.", bench_directory());
        session.run();
        const double seconds = session.seconds_to_done();
        if (seconds == 0) state.SkipWithError("the import did not complete");
        state.SetIterationTime(seconds);
    }
}

void import_scan(benchmark::State& state) {
    const auto bits = static_cast<uint16_t>(state.range(0));
    const auto rows = static_cast<uint16_t>(state.range(1));
    import_whole(state, '7', scan(bits, rows));
}
BENCHMARK(import_scan)
    ->ArgNames({"bits", "rows_per_strip"})
    ->Args({8, one_strip})
    ->Args({8, strips_of_8})
    ->Args({1, one_strip})
    ->Args({1, strips_of_8})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void draw_clipart_segments(benchmark::State& state) {
    import_whole(state, '6', clipart_file());
}
BENCHMARK(draw_clipart_segments)->UseManualTime()->Unit(benchmark::kMillisecond);

void start_to_first_menu(benchmark::State& state) {
    for (auto _ : state) {
        timed_session session(
            "\x1b"
            "y",
            0, "", bench_directory());
        session.run();
        state.SetIterationTime(session.seconds_to_first_key());
    }
}
BENCHMARK(start_to_first_menu)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tg
