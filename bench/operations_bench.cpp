// Every whole-image operation on a full 180 x 180 image; each should answer within 10 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/pictures.h"
#include "draw/block_text_scan.h"
#include "draw/transforms.h"
#include "draw/turtle_tracks.h"
#include "gray/equalize.h"
#include "gray/filters.h"
#include "image/copy_combine.h"

namespace tg {
namespace {

// Runs the operation on a fresh copy of the picture each time; the copy is not timed.
template <typename Operation>
void time_on(benchmark::State& state, const tavrel& picture, Operation operation) {
    // The image is allocated once and reused by every iteration, so allocation stays out of the
    // figures.
    auto image = std::make_unique<tavrel>();
    for (auto _ : state) {
        // The operations may change the image in place, so each round needs the picture restored.
        // Without this, destroy_block_letters would find letters only in the first round and an
        // empty page afterwards.
        state.PauseTiming();
        *image = picture;
        state.ResumeTiming();
        operation(*image);
        // Counts the dots as used, so the compiler cannot drop work whose result nobody reads.
        benchmark::DoNotOptimize(image->dots.data());
    }
}

// Built on the first call and then shared as a constant. The benchmarks call it as an argument of
// time_on, so the building is finished before the timed loop starts.
const tavrel& gray() {
    static const auto picture = std::make_unique<tavrel>(gray_picture());
    return *picture;
}
// The largest value is 179 * 179 / 127 = 252, so the dots stay within 0 to 255 like those of
// gray().
const tavrel& crowded() {
    static const auto picture = std::make_unique<tavrel>(crowded_gray_picture());
    return *picture;
}
const tavrel& dense() {
    static const auto picture = std::make_unique<tavrel>(dense_picture());
    return *picture;
}
// Columns run from 0 to 168 in steps of 8 and rows from 0 to 170 in steps of 10: 22 x 18 = 396
// letters.
const tavrel& letters() {
    static const auto picture = std::make_unique<tavrel>(letters_picture());
    return *picture;
}

// The picture is a function rather than an image because a template argument must be known at
// compile time, while the pictures are built at run time.
template <equalize_result (*filter)(tavrel&, tavrel&), const tavrel& (*picture)()>
void filter_on(benchmark::State& state) {
    // The filters take a second image. It is allocated once outside the timed loop and not cleared
    // between rounds, so a filter meets whatever the round before left in it.
    auto work = std::make_unique<tavrel>();
    time_on(state, picture(), [&work](tavrel& image) { filter(image, *work); });
}
BENCHMARK(filter_on<smooth_image, gray>)->Name("low_pass_filter");
BENCHMARK(filter_on<edge_quick, gray>)->Name("edge_quick");
BENCHMARK(filter_on<edge_kirsch, gray>)->Name("edge_kirsch");
BENCHMARK(filter_on<edge_prewitt, gray>)->Name("edge_prewitt");
BENCHMARK(filter_on<edge_sobel, gray>)->Name("edge_sobel");
BENCHMARK(filter_on<smooth_image, crowded>)->Name("low_pass_filter_crowded");
BENCHMARK(filter_on<edge_kirsch, crowded>)->Name("edge_kirsch_crowded");

void equalize(benchmark::State& state) {
    time_on(state, gray(), [](tavrel& image) { equalize_histogram(image, 6); });
}
void equalize_crowded(benchmark::State& state) {
    time_on(state, crowded(), [](tavrel& image) { equalize_histogram(image, 6); });
}
BENCHMARK(equalize);
BENCHMARK(equalize_crowded);

void blank_areas_letters(benchmark::State& state) {
    time_on(state, letters(), [](tavrel& image) { find_blank_text_areas(image); });
}
void blank_areas_dense(benchmark::State& state) {
    time_on(state, dense(), [](tavrel& image) { find_blank_text_areas(image); });
}
// The list returned is thrown away, but making and freeing it is part of the time measured.
void texts_letters(benchmark::State& state) {
    time_on(state, letters(), [](tavrel& image) { find_block_letter_texts(image); });
}
void texts_dense(benchmark::State& state) {
    time_on(state, dense(), [](tavrel& image) { find_block_letter_texts(image); });
}
void destroy_letters(benchmark::State& state) {
    time_on(state, letters(), [](tavrel& image) { destroy_block_letters(image); });
}
void destroy_dense(benchmark::State& state) {
    time_on(state, dense(), [](tavrel& image) { destroy_block_letters(image); });
}
void turtle_scan_dense(benchmark::State& state) {
    time_on(state, dense(), [](tavrel& image) { find_turtle_items(image); });
}
BENCHMARK(blank_areas_letters);
BENCHMARK(blank_areas_dense);
BENCHMARK(texts_letters);
BENCHMARK(texts_dense);
BENCHMARK(destroy_letters);
BENCHMARK(destroy_dense);
BENCHMARK(turtle_scan_dense);

// A transform has the very signature time_on calls, so it is passed on without a lambda.
template <void (*transform)(tavrel&)>
void transform_dense(benchmark::State& state) {
    time_on(state, dense(), transform);
}
BENCHMARK(transform_dense<flip_horizontal_axis>)->Name("flip_horizontal_axis");
BENCHMARK(transform_dense<flip_vertical_axis>)->Name("flip_vertical_axis");
BENCHMARK(transform_dense<flip_negative_diagonal>)->Name("flip_negative_diagonal");
BENCHMARK(transform_dense<flip_positive_diagonal>)->Name("flip_positive_diagonal");
BENCHMARK(transform_dense<turn_left>)->Name("turn_left");
BENCHMARK(transform_dense<turn_right>)->Name("turn_right");
BENCHMARK(transform_dense<make_negative>)->Name("make_negative");

void double_size(benchmark::State& state) {
    time_on(state, dense(), [](tavrel& image) { resize_about(image, 2, 1, 0, 0); });
}
// The point (90, 90) is half the side of 180 in each direction, whereas double_size uses the
// corner (0, 0).
void halve_size(benchmark::State& state) {
    time_on(state, dense(), [](tavrel& image) { resize_about(image, 1, 2, 90, 90); });
}
void two_thirds_size(benchmark::State& state) {
    time_on(state, dense(), [](tavrel& image) { resize_about(image, 2, 3, 90, 90); });
}
BENCHMARK(double_size);
BENCHMARK(halve_size);
BENCHMARK(two_thirds_size);

// Here the timed image is only the source. The target lives outside the loop and is overwritten in
// each round.
void copy(benchmark::State& state) {
    auto target = std::make_unique<tavrel>();
    time_on(state, gray(), [&target](tavrel& image) { copy_image(*target, image); });
}
template <combine_result (*combine)(tavrel&, const tavrel&, const tavrel&)>
void combine_dense(benchmark::State& state) {
    // The target is also the first operand, so combine must cope with both being one object. The
    // second operand is the shared picture, which the fresh image equals dot for dot at the start
    // of each round.
    time_on(state, dense(), [](tavrel& image) { combine(image, image, dense()); });
}
BENCHMARK(copy);
BENCHMARK(combine_dense<or_images>)->Name("or_images");
BENCHMARK(combine_dense<add_images>)->Name("add_images");
BENCHMARK(combine_dense<subtract_images>)->Name("subtract_images");
BENCHMARK(combine_dense<mask_image>)->Name("mask_image");

}  // namespace
}  // namespace tg
