// Builders of small TIFF and WPG files for the import tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tg {

enum class tiff_order { intel, motorola };

// One directory entry. Values that fit the 4-byte field (by the type's size: SHORT 2, LONG 4,
// RATIONAL 8, others 4) are written into it; otherwise they go into an array after the
// directory and the field holds its offset. The count is written as given.
struct tiff_field {
    uint16_t tag;
    uint16_t type;
    uint32_t count;
    std::vector<uint32_t> values;
};

// The header, the pixel bytes from offset 8, one directory with the fields in the order given
// and the next directory's offset, then the arrays.
std::string tiff_bytes(tiff_order order, const std::vector<tiff_field>& fields,
                       const std::string& pixels, uint32_t next_directory = 0);
// Where tiff_bytes puts the directory.
inline uint32_t tiff_directory_at(const std::string& pixels) {
    return static_cast<uint32_t>(8 + pixels.size());
}

// The usual fields of an uncompressed gray picture in one strip at offset 8: ImageWidth,
// ImageLength and RowsPerStrip as SHORT, BitsPerSample, StripOffsets as LONG.
std::vector<tiff_field> plain_fields(uint16_t width, uint16_t length, uint16_t bits);

// A WPG file: 0xFF "WPC", twelve bytes of the rest of the header, then the records.
std::string wpg_bytes(const std::string& records);
// A record with its length (one byte below 255, else 255 and a 16-bit number) and its data
// 16-bit numbers, low byte first.
std::string wpg_record(uint8_t type, const std::vector<uint16_t>& words);
// A record with its length bytes and data as given.
std::string wpg_raw_record(uint8_t type, const std::string& length, const std::string& data);

}  // namespace tg
