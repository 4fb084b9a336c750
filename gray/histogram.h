// The histogram analysis of an image's content box: the count of dots per gray value, the
// cumulative counts, the highest value, the values that do not occur, and peaks and valleys.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "image/tavrel.h"

namespace tg {

constexpr int gray_values = 256;

struct histogram {
    // counts[v]: dots of the box holding v. Dots of 256 or more are counted nowhere.
    std::array<uint16_t, gray_values> counts{};
    // cumulative[v]: counted dots holding v or more, so cumulative[0] is every counted dot.
    std::array<uint16_t, gray_values> cumulative{};
    // No dot of the box holds a value from 1 to 255.
    bool blank = true;
    // The highest value that occurs, 0 when none does.
    int maximum = 0;
    // Values from 0 to maximum - 1 that do not occur; 0 counts when every dot is non-zero.
    int empty_values = 0;
};

struct peaks_and_valleys {
    int peak = 0;
    int valley = 0;
    int second_peak = 0;
    int second_valley = 0;
};

// Over the content box that the last scan_margins left in the margins.
histogram build_histogram(const tavrel& image);
// The cumulative counts, blank, maximum and empty values that the counts give.
void complete_histogram(histogram& analysis);
// Closes the gaps below the maximum one per pass, lowering every dot above the gap by one, and
// keeps the analysis up to date over the same box. The analysis is build_histogram's of the
// image as it is.
void remove_empty_values(tavrel& image, histogram& analysis);
// What remove_empty_values does to the values of a box, given the distinct non-zero values in
// ascending order and whether the box holds a 0: lowers them in place and returns how many of
// them (0 or 1) became 0.
int close_gaps(std::span<uint16_t> values, bool zero_present);
// Over the values 0 to maximum; ties keep the lower value.
peaks_and_valleys find_peaks_and_valleys(const histogram& analysis);

}  // namespace tg
