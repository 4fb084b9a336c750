// The description of a TIFF scanner image: byte order, the chain of image file directories with
// their tag entries, and the few numbers the drawing needs, looked up once.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/outcome.h"
#include "platform/file_system.h"

namespace tg {

constexpr uint16_t tiff_short = 3;
constexpr uint16_t tiff_long = 4;
constexpr uint16_t tiff_rational = 5;

constexpr uint16_t tag_image_width = 256;
constexpr uint16_t tag_image_length = 257;
constexpr uint16_t tag_bits_per_sample = 258;
constexpr uint16_t tag_compression = 259;
constexpr uint16_t tag_strip_offsets = 273;
constexpr uint16_t tag_samples_per_pixel = 277;
constexpr uint16_t tag_rows_per_strip = 278;
constexpr uint16_t tag_x_resolution = 282;
constexpr uint16_t tag_y_resolution = 283;

// byte_order values.
constexpr uint8_t order_none = 0;
constexpr uint8_t order_intel = 1;
constexpr uint8_t order_motorola = 2;

struct rational {
    uint32_t numerator = 0;
    uint32_t denominator = 0;
};

// One 12-byte directory entry, its numbers in the machine's order.
struct tag_entry {
    uint16_t tag = 0;
    uint16_t type = 0;
    uint32_t count = 0;
    // The 4-byte value field as one 32-bit number. A SHORT held in it is its first two bytes:
    // the low half in Intel order, the high half in Motorola order; a second SHORT is the
    // other half.
    uint32_t value = 0;
    // The values read from the file when they do not fit the value field: SHORTs and LONGs one
    // number each, RATIONALs two (numerator, then denominator). Empty when they fit, when the
    // type is another, or when they lie outside the file.
    std::vector<uint32_t> values;
};

struct directory {
    uint16_t entry_count = 0;
    std::vector<tag_entry> entries;
};

struct scanner {
    uint8_t byte_order = order_none;
    // In chain order.
    std::vector<directory> directories;
    std::string file_name;
    uint16_t image_width = 0;
    uint16_t image_length = 0;
    uint16_t bits_per_sample = 0;
    uint16_t strip_count = 0;
    uint16_t rows_per_strip = 0;
    std::optional<rational> x_resolution;
    std::optional<rational> y_resolution;

    // What reading the description did: "Found the description - ready to draw." or the
    // failure ("cannot open file", "This file is not a standard TIFF file.").
    outcome reading;
    // Reads the file's description. After a failure the object has no directories and every
    // number is 0.
    scanner(file_system& files, std::string name);
};

// The first entry with the tag, count 1 and type SHORT or LONG: the SHORT itself, or the low
// 16 bits of the LONG. 0 when there is none.
uint16_t find_number(const scanner& file, uint16_t tag);
// The first entry with the tag, count 1 and type RATIONAL.
std::optional<rational> find_rational(const scanner& file, uint16_t tag);
// The first entry with the tag, of any type; null when there is none.
const tag_entry* find_entry(const scanner& file, uint16_t tag);
// Value i of a SHORT or LONG entry: from the value field when the values fit it, else from the
// values read. None past the values held, and for entries of other types.
std::optional<uint32_t> entry_number(const scanner& file, const tag_entry& entry, uint32_t i);

// The start of strip i in the file, from the first StripOffsets entry.
std::optional<uint32_t> strip_offset(const scanner& file, uint32_t strip);

}  // namespace tg
