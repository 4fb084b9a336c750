// The quick gray-scale passes against plain dot-by-dot forms of the same rules, written out here
// through get_dot, set_dot and add_dot one dot at a time, on random images: random sizes, content
// boxes and values, gray values up to 255 as well as sums of 256 and more and any 16-bit value.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "gray/equalize.h"
#include "gray/filters.h"
#include "gray/histogram.h"
#include "image/content_box.h"

namespace tg {
namespace {

// The plain forms.

void reference_halve_to_255(tavrel& image) {
    while (max_dot(image) > 255) {
        for (int x = 0; x < image.width; ++x) {
            for (int y = 0; y < image.height; ++y) {
                const auto dx = static_cast<int16_t>(x);
                const auto dy = static_cast<int16_t>(y);
                const auto half =
                    static_cast<uint16_t>(static_cast<uint16_t>(get_dot(image, dx, dy) + 1) / 2);
                set_dot(image, dx, dy, static_cast<int16_t>(half));
            }
        }
    }
}

histogram reference_build_histogram(const tavrel& image) {
    histogram analysis;
    for_each_box_dot(content_box_of(image), [&](int16_t x, int16_t y) {
        const uint16_t value = get_dot(image, x, y);
        if (value < 256) ++analysis.counts[value];
    });
    analysis.cumulative[255] = analysis.counts[255];
    for (int v = 255; v >= 1; --v) {
        analysis.cumulative[v - 1] =
            static_cast<uint16_t>(analysis.counts[v - 1] + analysis.cumulative[v]);
    }
    analysis.blank = analysis.cumulative[1] == 0;
    analysis.maximum = 0;
    for (int v = 0; v < 256; ++v) {
        if (analysis.counts[v] != 0) analysis.maximum = v;
    }
    analysis.empty_values = 0;
    for (int v = 0; v < analysis.maximum; ++v) {
        if (analysis.counts[v] == 0) ++analysis.empty_values;
    }
    return analysis;
}

void reference_remove_empty_values(tavrel& image, histogram& analysis) {
    const content_box box = content_box_of(image);
    while (analysis.empty_values != 0 && analysis.maximum > 1) {
        int gap = 0;
        while (analysis.counts[gap] != 0) ++gap;
        for_each_box_dot(box, [&](int16_t x, int16_t y) {
            if (get_dot(image, x, y) > gap) add_dot(image, x, y, uint16_t{0xffff});
        });
        analysis = reference_build_histogram(image);
    }
}

equalize_result reference_equalize(tavrel& image, int levels) {
    for (;;) {
        scan_margins(image);
        histogram analysis = reference_build_histogram(image);
        if (analysis.blank) return equalize_result::blank;
        reference_remove_empty_values(image, analysis);
        const int s = analysis.maximum;
        if (s < 2 || s < levels) return equalize_result::done;
        const auto average =
            static_cast<uint16_t>(analysis.cumulative[0] / static_cast<uint16_t>(s - 1));
        int m = 0;
        for (int i = 1; i < s; ++i) {
            if (analysis.counts[i] + analysis.counts[i + 1] <
                analysis.counts[m] + analysis.counts[m + 1]) {
                m = i;
            }
        }
        if (analysis.counts[m] + analysis.counts[m + 1] >= average) {
            return equalize_result::done;
        }
        for_each_box_dot(content_box_of(image), [&](int16_t x, int16_t y) {
            if (get_dot(image, x, y) == m + 1) set_dot(image, x, y, static_cast<int16_t>(m));
        });
    }
}

void reference_add_mask_response(const tavrel& source, tavrel& work, const mask& coefficients) {
    for_each_box_dot(content_box_of(source), [&](int16_t x, int16_t y) {
        int16_t sum = 0;
        for (int k = 0; k < 9; ++k) {
            const auto nx = static_cast<int16_t>(x + k % 3 - 1);
            const auto ny = static_cast<int16_t>(y + k / 3 - 1);
            sum = static_cast<int16_t>(sum + coefficients[static_cast<std::size_t>(k)] *
                                                 get_dot(source, nx, ny));
        }
        if (sum > 0) add_dot(work, x, y, static_cast<uint16_t>(sum));
    });
}

equalize_result reference_copy_back(tavrel& image, const tavrel& work) {
    for_each_box_dot(content_box_of(image), [&](int16_t x, int16_t y) {
        set_dot(image, x, y, 0);
        add_dot(image, x, y, get_dot(work, x, y));
    });
    reference_halve_to_255(image);
    return reference_equalize(image, 6);
}

equalize_result reference_edges(tavrel& image, tavrel& work, std::span<const mask> masks) {
    scan_margins(image);
    work.width = image.width;
    work.height = image.height;
    for_each_box_dot(content_box_of(image), [&](int16_t x, int16_t y) { set_dot(work, x, y, 0); });
    for (const mask& coefficients : masks) reference_add_mask_response(image, work, coefficients);
    return reference_copy_back(image, work);
}

equalize_result reference_smooth(tavrel& image, tavrel& work) {
    work.width = image.width;
    work.height = image.height;
    scan_margins(image);
    for_each_box_dot(content_box_of(image), [&](int16_t x, int16_t y) {
        int sum = 0;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                sum += get_dot(image, static_cast<int16_t>(x + dx), static_cast<int16_t>(y + dy));
            }
        }
        set_dot(work, x, y, static_cast<int16_t>((5 + sum) / 9));
    });
    return reference_copy_back(image, work);
}

// Random pictures.

enum class values { gray, few_levels, sums, palette, any };

struct picture_kind {
    const char* name;
    values range;
    int largest_side;
    // Pictures of this kind for every one of the others: the small palettes meet their edge
    // cases only now and then.
    int share = 1;
};

// A few values, with or without 0: the box may hold no 0 at all, and values above 255
// come down into the counted range while the gaps close.
std::vector<uint16_t> random_palette(std::mt19937& random) {
    std::vector<uint16_t> palette;
    if (random() % 2 == 0) palette.push_back(0);
    const int count = static_cast<int>(random() % 4) + 1;
    for (int i = 0; i < count; ++i) {
        // Small values, and values around 255 above them, which come down into the counted
        // range while the gaps below them close, or just miss it.
        const auto value = random() % 2 == 0 ? random() % 5 + 1 : random() % 12 + 250;
        palette.push_back(static_cast<uint16_t>(value));
    }
    return palette;
}

uint16_t random_value(std::mt19937& random, values range, const std::vector<uint16_t>& palette) {
    switch (range) {
        case values::gray:
            return static_cast<uint16_t>(random() % 256);
        case values::few_levels:
            return static_cast<uint16_t>(random() % 3 == 0 ? random() % 10 : 0);
        case values::sums:
            // Mostly gray values, some sums above 255, now and then the very top values.
            if (random() % 50 == 0) return static_cast<uint16_t>(65535 - random() % 3);
            return static_cast<uint16_t>(random() % 5 == 0 ? 256 + random() % 800 : random() % 256);
        case values::palette:
            return palette[random() % palette.size()];
        case values::any:
            return static_cast<uint16_t>(random());
    }
    return 0;
}

// A random size up to the largest side, values inside a random rectangle and zeros around it,
// old values beyond the width and height, and a stale viewport and margins.
std::unique_ptr<tavrel> random_picture(std::mt19937& random, const picture_kind& kind) {
    auto image = std::make_unique<tavrel>();
    const auto side = [&] { return static_cast<int>(random() % kind.largest_side) + 1; };
    image->width = static_cast<uint8_t>(side());
    image->height = static_cast<uint8_t>(side());
    const int left = static_cast<int>(random() % image->width);
    const int top = static_cast<int>(random() % image->height);
    const int right = left + static_cast<int>(random() % (image->width - left));
    const int bottom = top + static_cast<int>(random() % (image->height - top));
    const std::vector<uint16_t> palette = random_palette(random);
    for (int y = 0; y < max_side; ++y) {
        for (int x = 0; x < max_side; ++x) {
            const bool used = x < image->width && y < image->height;
            const bool inside = x >= left && x <= right && y >= top && y <= bottom;
            image->row(y)[x] = !used    ? static_cast<uint16_t>(random())
                               : inside ? random_value(random, kind.range, palette)
                                        : uint16_t{0};
        }
    }
    set_viewport(*image, 900, 700, 3, 4, 5);
    image->margin_left = static_cast<uint8_t>(random());
    image->margin_right = static_cast<uint8_t>(random());
    return image;
}

void expect_same(const tavrel& quick, const tavrel& reference, const char* which) {
    SCOPED_TRACE(which);
    EXPECT_EQ(quick.width, reference.width);
    EXPECT_EQ(quick.height, reference.height);
    EXPECT_EQ(quick.margin_left, reference.margin_left);
    EXPECT_EQ(quick.margin_top, reference.margin_top);
    EXPECT_EQ(quick.margin_right, reference.margin_right);
    EXPECT_EQ(quick.margin_bottom, reference.margin_bottom);
    EXPECT_EQ(quick.source_width, reference.source_width);
    EXPECT_EQ(quick.scale, reference.scale);
    for (std::size_t i = 0; i < quick.dots.size(); ++i) {
        if (quick.dots[i] != reference.dots[i]) {
            ADD_FAILURE() << "first difference at column " << i % max_side << ", row "
                          << i / max_side << ": " << quick.dots[i] << " instead of "
                          << reference.dots[i];
            return;
        }
    }
}

void expect_same(const histogram& quick, const histogram& reference) {
    EXPECT_EQ(quick.counts, reference.counts);
    EXPECT_EQ(quick.cumulative, reference.cumulative);
    EXPECT_EQ(quick.blank, reference.blank);
    EXPECT_EQ(quick.maximum, reference.maximum);
    EXPECT_EQ(quick.empty_values, reference.empty_values);
}

// Full-size gray pictures are the common case; for the histogram passes the kinds with wide
// values stay small, since their plain forms close one gap of up to 65535 at a time. The
// filters halve their results to 255 before the equalization, so they take any picture.
const picture_kind kinds[] = {
    {"gray", values::gray, 180},
    {"few levels", values::few_levels, 180},
    {"sums", values::sums, 60},
    {"palette", values::palette, 40, 6},
    {"any 16-bit value", values::any, 14},
};
const picture_kind filter_kinds[] = {
    {"gray", values::gray, 180},
    {"few levels", values::few_levels, 180},
    {"sums", values::sums, 180},
    {"palette", values::palette, 180},
    {"any 16-bit value", values::any, 180},
};

// Runs the test body on pictures of every kind, each under its own trace.
template <typename Body>
void on_random_pictures(std::span<const picture_kind> of, int per_kind, Body body) {
    std::mt19937 random(20240611);
    for (const picture_kind& kind : of) {
        for (int n = 0; n < per_kind * kind.share; ++n) {
            SCOPED_TRACE(std::string(kind.name) + " picture " + std::to_string(n));
            body(random, kind);
        }
    }
}

TEST(GrayReference, HalvingAndTheHistogramMatchThePlainForms) {
    on_random_pictures(kinds, 25, [](std::mt19937& random, const picture_kind& kind) {
        const auto picture = random_picture(random, kind);
        // Over the tight box, and over the stale one the picture came with.
        auto stale = std::make_unique<tavrel>(*picture);
        stale->margin_top = static_cast<uint8_t>(random() % 4);
        stale->margin_bottom = static_cast<uint8_t>(random() % 4);
        expect_same(build_histogram(*stale), reference_build_histogram(*stale));
        auto tight = std::make_unique<tavrel>(*picture);
        scan_margins(*tight);
        expect_same(build_histogram(*tight), reference_build_histogram(*tight));

        auto quick = std::make_unique<tavrel>(*picture);
        auto reference = std::make_unique<tavrel>(*picture);
        halve_to_255(*quick);
        reference_halve_to_255(*reference);
        expect_same(*quick, *reference, "halved");
    });
}

TEST(GrayReference, RemovingEmptyValuesMatchesThePlainForm) {
    on_random_pictures(kinds, 25, [](std::mt19937& random, const picture_kind& kind) {
        auto quick = random_picture(random, kind);
        // The box need not be the tight one: gaps are closed in whatever box the margins give.
        if (random() % 2 == 0) {
            scan_margins(*quick);
        } else {
            quick->margin_left = static_cast<uint8_t>(random() % (quick->width + 1));
            quick->margin_top = static_cast<uint8_t>(random() % (quick->height + 1));
            quick->margin_right = static_cast<uint8_t>(random() % (quick->width + 1));
            quick->margin_bottom = static_cast<uint8_t>(random() % (quick->height + 1));
        }
        auto reference = std::make_unique<tavrel>(*quick);
        histogram quick_analysis = build_histogram(*quick);
        histogram reference_analysis = reference_build_histogram(*reference);
        remove_empty_values(*quick, quick_analysis);
        reference_remove_empty_values(*reference, reference_analysis);
        expect_same(*quick, *reference, "closed up");
        expect_same(quick_analysis, reference_analysis);
    });
}

TEST(GrayReference, EqualizationMatchesThePlainForm) {
    on_random_pictures(kinds, 25, [](std::mt19937& random, const picture_kind& kind) {
        const auto picture = random_picture(random, kind);
        for (int levels : {6, 2, 40}) {
            SCOPED_TRACE(levels);
            auto quick = std::make_unique<tavrel>(*picture);
            auto reference = std::make_unique<tavrel>(*picture);
            EXPECT_EQ(equalize_histogram(*quick, levels), reference_equalize(*reference, levels));
            expect_same(*quick, *reference, "equalized");
        }
    });
}

TEST(GrayReference, EveryFilterMatchesItsPlainForm) {
    struct filter {
        const char* name;
        equalize_result (*quick)(tavrel&, tavrel&);
        std::span<const mask> masks;  // none: the low-pass filter
    };
    const filter filters[] = {
        {"low-pass", smooth_image, {}},        {"quick", edge_quick, quick_masks},
        {"Kirsch", edge_kirsch, kirsch_masks}, {"Prewitt", edge_prewitt, prewitt_masks},
        {"Sobel", edge_sobel, sobel_masks},
    };
    on_random_pictures(filter_kinds, 6, [&](std::mt19937& random, const picture_kind& kind) {
        const auto picture = random_picture(random, kind);
        // The work image comes with old values of its own, inside and beyond the picture.
        const auto old_work = random_picture(random, {"", values::any, 180});
        for (const filter& f : filters) {
            SCOPED_TRACE(f.name);
            auto quick = std::make_unique<tavrel>(*picture);
            auto reference = std::make_unique<tavrel>(*picture);
            auto quick_work = std::make_unique<tavrel>(*old_work);
            auto reference_work = std::make_unique<tavrel>(*old_work);
            const equalize_result expected =
                f.masks.empty() ? reference_smooth(*reference, *reference_work)
                                : reference_edges(*reference, *reference_work, f.masks);
            EXPECT_EQ(f.quick(*quick, *quick_work), expected);
            expect_same(*quick, *reference, "image");
            expect_same(*quick_work, *reference_work, "work image");
        }
    });
}

TEST(GrayReference, EdgesWithAnyMasksMatchThePlainForm) {
    // Random masks with large coefficients, so that sums wrap on 16 bits, onto work images that
    // held anything before.
    on_random_pictures(filter_kinds, 10, [](std::mt19937& random, const picture_kind& kind) {
        auto quick = random_picture(random, kind);
        auto reference = std::make_unique<tavrel>(*quick);
        std::vector<mask> masks(1 + random() % 3);
        for (mask& coefficients : masks) {
            for (int16_t& c : coefficients)
                c = static_cast<int16_t>(static_cast<int>(random() % 41) - 20);
        }
        const auto work = random_picture(random, {"", values::any, 180});
        auto quick_work = std::make_unique<tavrel>(*work);
        auto reference_work = std::make_unique<tavrel>(*work);
        EXPECT_EQ(detect_edges(*quick, *quick_work, masks),
                  reference_edges(*reference, *reference_work, masks));
        expect_same(*quick, *reference, "image");
        expect_same(*quick_work, *reference_work, "work image");
    });
}

}  // namespace
}  // namespace tg
