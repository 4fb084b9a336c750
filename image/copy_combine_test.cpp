// The copy, the exchange and the four combinations, including their work in place.
#include "image/copy_combine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/platform.h"
#include "tests/dot_pictures.h"

namespace tg {
namespace {

using rows = std::vector<std::string>;
using combination = combine_result (*)(tavrel&, const tavrel&, const tavrel&);

// One row of values, for the gray cases.
tavrel value_row(const std::vector<uint16_t>& values) {
    // The dots are stored directly, since set_dot would turn values of 32768 and more into 0
    // before a test could use them. At most 255 values fit the uint8_t width.
    tavrel image;
    image.width = static_cast<uint8_t>(values.size());
    image.height = 1;
    int x = 0;
    for (uint16_t v : values) image.dots[x++] = v;
    return image;
}

// Reads as many cells as the image is wide, so it covers the first row only and also shows a wrong
// width.
std::vector<uint16_t> values_of(const tavrel& image) {
    return {image.dots.begin(), image.dots.begin() + image.width};
}

TEST(CopyImage, TakesSizeDotsViewportAndKeyButNotTheMargins) {
    // 32767 is the largest value that survives the cast to int16_t; 32768 is the first that turns
    // negative.
    tavrel source = value_row({5, 32767, 32768, 65535, 0});
    // Five different numbers, so that two viewport fields mixed up in the copy would show.
    set_viewport(source, 640, 480, 10, 20, 3);
    source.margin_left = 1;
    // The numbers in the copied picture keep their key.
    source.key = {{"1 Harbour", {0x3c, 0x01}}};
    // The target starts larger than the source and full of dots, so anything that the copy fails
    // to clear is counted below.
    tavrel target = image_of_values({"1111111", "1111111", "1111111"});
    target.margin_left = 9;
    target.key = {{"1 Bridge", {0x3c, 0x01}}, {"2 Tower", {0x3c, 0x03}}};
    copy_image(target, source);
    EXPECT_EQ(target.width, 5);
    EXPECT_EQ(target.height, 1);
    // Values from 32768 on pass set_dot as negative numbers and arrive as 0.
    EXPECT_EQ(values_of(target), (std::vector<uint16_t>{5, 32767, 0, 0, 0}));
    // The cells beyond the new size are cleared too.
    EXPECT_EQ(grid_dots(target), 2);
    EXPECT_EQ(target.source_width, 640);
    EXPECT_EQ(target.source_height, 480);
    EXPECT_EQ(target.source_left, 10);
    EXPECT_EQ(target.source_top, 20);
    EXPECT_EQ(target.scale, 3);
    // The target keeps its own 9, not the source's 1. The margins therefore do not describe the
    // copied picture until scan_margins runs again.
    EXPECT_EQ(target.margin_left, 9);
    // The source's key replaces the target's two entries; it is not appended to them.
    EXPECT_EQ(target.key, (std::vector<key_entry>{{"1 Harbour", {0x3c, 0x01}}}));
}

TEST(ExchangeImages, SwapsSlotEntriesNeverRecords) {
    std::array<tavrel, 4> records{};
    records[0] = image_of_values({"1."});
    records[1] = image_of_values({".1", ".."});
    slot_table slots{&records[0], &records[1], &records[2], &records[3]};
    // One letter in each case, since slot_for_key accepts both.
    EXPECT_TRUE(exchange_images(slots, 'a', 'B'));
    EXPECT_EQ(slots[slot_a], &records[1]);
    EXPECT_EQ(slots[slot_b], &records[0]);
    // The record still holds its own picture; only the pointer that the letter A leads to has
    // changed.
    EXPECT_EQ(value_rows(records[0]), (rows{"1."}));
    EXPECT_EQ(value_rows(*slots[slot_a]), (rows{".1", ".."}));

    // Refused pairs: one slot named twice, also in different cases; 'd', which must not reach the
    // work slot at index 3; and a key that names no slot, where both lookups give -1.
    for (const auto& [p, q] : std::vector<std::pair<uint8_t, uint8_t>>{
             {'a', 'a'}, {'c', 'C'}, {'a', 'd'}, {'d', 'a'}, {key_escape, key_escape}}) {
        SCOPED_TRACE((std::string{static_cast<char>(p), static_cast<char>(q)}));
        EXPECT_FALSE(exchange_images(slots, p, q));
        // The expected order is the one left by the first exchange, with A and B still swapped.
        EXPECT_EQ(slots, (slot_table{&records[1], &records[0], &records[2], &records[3]}));
    }
}

TEST(Combine, EachOperationDotByDot) {
    struct combine_case {
        const char* name;
        combination run;
        std::vector<uint16_t> first;
        std::vector<uint16_t> second;
        std::vector<uint16_t> expected;
    };
    // In the plain addition 200 + 55 gives exactly 255, which is not yet halved. In the
    // subtraction 3 - 5 = -2 and 0 - 1 = -1 are both stored as 0.
    const std::vector<combine_case> cases{
        {"logical addition", or_images, {0, 1, 0, 1}, {0, 0, 1, 1}, {0, 1, 1, 1}},
        {"addition", add_images, {0, 7, 200, 3}, {0, 9, 55, 0}, {0, 16, 255, 3}},
        // 300 is above 255: every dot is halved once, rounding up.
        {"addition halved", add_images, {0, 7, 200, 3}, {0, 9, 100, 0}, {0, 8, 150, 2}},
        {"subtraction", subtract_images, {9, 3, 0, 200}, {4, 5, 1, 200}, {5, 0, 0, 0}},
        {"mask", mask_image, {200, 200, 17, 0}, {1, 0, 1, 1}, {200, 0, 17, 0}},
        {"mask as first operand", mask_image, {1, 0, 1, 1}, {200, 200, 17, 0}, {200, 0, 17, 0}},
    };
    for (const combine_case& c : cases) {
        SCOPED_TRACE(c.name);
        const tavrel first = value_row(c.first);
        const tavrel second = value_row(c.second);
        // The result is not given a size here; values_of reads the right number of dots only if
        // the operation takes over the width of first.
        tavrel result;
        EXPECT_EQ(c.run(result, first, second), combine_result::done);
        EXPECT_EQ(values_of(result), c.expected);
    }
}

TEST(Combine, InPlaceGivesWhatAThirdImageGets) {
    const std::vector<std::pair<const char*, combination>> operations{
        {"logical addition", or_images},
        {"addition", add_images},
        {"subtraction", subtract_images},
        {"mask", mask_image},
    };
    for (const auto& [name, run] : operations) {
        SCOPED_TRACE(name);
        // Both pictures hold only 0 and 1, because logical addition refuses anything else and all
        // four operations run on the same pair.
        const tavrel a = image_of_values({"1.1.", "11..", "...1"});
        const tavrel b = image_of_values({"11..", ".1.1", "1..1"});
        tavrel into_c;
        run(into_c, a, b);
        tavrel into_a = a;
        // Working in place relies on combine_dots reading a and b at a position before it stores
        // there, and never going back to a position.
        run(into_a, into_a, b);
        tavrel into_b = b;
        // Here the result is the second operand. Subtraction depends on the order of its operands,
        // so it would show if they were exchanged.
        run(into_b, a, into_b);
        EXPECT_EQ(value_rows(into_a), value_rows(into_c));
        EXPECT_EQ(value_rows(into_b), value_rows(into_c));
    }
    // A = A + A, A = A - A.
    tavrel doubled = image_of_values({"1.1", ".1."});
    // All three arguments are one image: each 1 becomes 1 + 1 = 2, and the largest sum is far
    // below 256, so nothing is halved.
    add_images(doubled, doubled, doubled);
    EXPECT_EQ(value_rows(doubled), (rows{"2.2", ".2."}));
    tavrel gone = image_of_values({"1.1", ".1."});
    gone.dots[4] = 250;
    subtract_images(gone, gone, gone);
    EXPECT_EQ(value_rows(gone), (rows{"...", "..."}));
}

TEST(Combine, ResultKeepsItsCellsBeyondItsViewportAndMargins) {
    // All twelve dots are set, so that cells cleared outside the smaller result would be missed in
    // the count below.
    tavrel result = image_of_values({"1111", "1111", "1111"});
    set_viewport(result, 1, 2, 3, 4, 5);
    result.margin_top = 7;
    const tavrel a = image_of_values({"1.", ".."});
    const tavrel b = image_of_values({"..", ".1"});
    EXPECT_EQ(or_images(result, a, b), combine_result::done);
    EXPECT_EQ(value_rows(result), (rows{"1.", ".1"}));
    // Eight cells of the old 4 x 3 image lie outside the new 2 x 2 one.
    EXPECT_EQ(grid_dots(result), 2 + 8);
    // Unlike copy_image, a combination does not take over the viewport of an operand.
    EXPECT_EQ(result.source_width, 1);
    EXPECT_EQ(result.scale, 5);
    // The old margin stays although the picture is new, so code that uses the content box must run
    // scan_margins first.
    EXPECT_EQ(result.margin_top, 7);
}

TEST(Combine, RefusalsComeInTheirOrderAndChangeNothing) {
    tavrel gray_126;
    gray_126.width = 126;
    gray_126.height = 126;
    // A single dot above 1 is enough to make the image gray.
    gray_126.dots[0] = 200;
    tavrel gray_108;
    gray_108.width = 108;
    gray_108.height = 108;
    gray_108.dots[0] = 200;
    tavrel black_and_white = image_of_values({"1.", ".1"});
    // The small picture is enlarged to 126 x 126 to match gray_126. With equal sizes, only the
    // gray test can refuse the pair.
    black_and_white.width = 126;
    black_and_white.height = 126;
    struct refusal {
        const char* name;
        combination run;
        // The operands are held by reference, so the images above must outlive the list of cases.
        const tavrel& first;
        const tavrel& second;
        combine_result expected;
    };
    // gray_126 with gray_108 breaks both rules of logical addition, so the answer shows which is
    // tested first. A mask is refused for its values only when both operands are gray.
    const std::vector<refusal> cases{
        // The size is tested before the gray values.
        {"logical addition, sizes", or_images, gray_126, gray_108, combine_result::not_same_size},
        {"logical addition, gray", or_images, black_and_white, gray_126,
         combine_result::both_not_black_and_white},
        {"logical addition, gray first", or_images, gray_126, black_and_white,
         combine_result::both_not_black_and_white},
        {"addition, sizes", add_images, gray_126, gray_108, combine_result::not_same_size},
        {"subtraction, sizes", subtract_images, gray_108, gray_126, combine_result::not_same_size},
        {"mask, sizes", mask_image, gray_126, gray_108, combine_result::not_same_size},
        {"mask, both gray", mask_image, gray_126, gray_126,
         combine_result::neither_black_and_white},
    };
    for (const refusal& c : cases) {
        SCOPED_TRACE(c.name);
        // The result starts with a size and values of its own. A refusal must return before
        // combine_dots, which sets the width and height before any dot.
        tavrel result = image_of_values({"123"});
        EXPECT_EQ(c.run(result, c.first, c.second), c.expected);
        EXPECT_EQ(value_rows(result), (rows{"123"}));
    }
}

}  // namespace
}  // namespace tg
