// Row sizes and in-place unpacking, before any summing.
#include "import/scanner_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tg {
namespace {

// Checks the packed row size and the in-place unpacking against tables of hand-worked cases, each
// named in the trace when it fails. The widths sit on and just past byte boundaries: 16 pixels of
// 1 bit fill 2 bytes, 17 need 3.
TEST(ScannerRows, BytesPerRowFollowTheSampleSize) {
    struct row_size {
        uint16_t width;
        uint16_t bits;
        std::size_t bytes;
    };
    const std::vector<row_size> cases{
        {10, 1, 2}, {16, 1, 2}, {17, 1, 3}, {5, 0, 2}, {5, 2, 2},  {5, 3, 2},        {4, 3, 1},
        {5, 4, 3},  {5, 7, 3},  {6, 4, 3},  {5, 8, 5}, {5, 16, 5}, {65535, 1, 8192},
    };
    for (const row_size& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " pixels of " + std::to_string(c.bits) + " bits");
        EXPECT_EQ(bytes_per_row(c.width, c.bits), c.bytes);
    }
}

TEST(ScannerRows, UnpackingTakesTheHighBitsFirst) {
    struct unpack_case {
        const char* name;
        uint16_t bits;
        std::vector<uint8_t> packed;
        std::vector<uint8_t> pixels;
    };
    const std::vector<unpack_case> cases{
        {"1 bit", 1, {0xa5, 0xc0}, {1, 0, 1, 0, 0, 1, 0, 1, 1, 1}},
        {"2 bits", 2, {0x1b, 0xe4}, {0, 1, 2, 3, 3, 2, 1}},
        {"no bits given, read as 2", 0, {0x1b}, {0, 1, 2}},
        {"4 bits", 4, {0x12, 0x34, 0x50}, {1, 2, 3, 4, 5}},
        {"6 bits, read as 4", 6, {0xf0, 0x0f}, {15, 0, 0, 15}},
        {"8 bits", 8, {9, 200, 0}, {9, 200, 0}},
    };
    for (const unpack_case& c : cases) {
        SCOPED_TRACE(c.name);
        // The buffer is as long as the unpacked row and filled with 0xee, so a pixel that
        // unpacking leaves unwritten shows up in the comparison.
        std::vector<uint8_t> buffer(c.pixels.size(), 0xee);
        std::copy(c.packed.begin(), c.packed.end(), buffer.begin());
        // With 2 bits, 0x1b is 00 01 10 11 and so gives 0, 1, 2, 3.
        unpack_row(buffer, static_cast<uint16_t>(c.pixels.size()), c.bits);
        EXPECT_EQ(buffer, c.pixels);
    }
}

}  // namespace
}  // namespace tg
