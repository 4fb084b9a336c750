// The rows of a compressed TIFF scanner image as the scanner import sums them: decompressed by
// libtiff into exactly the bytes that the same picture stored uncompressed would hold, so that
// they give the same dots. A tiled, planar or multi-sample picture is brought to one 8-bit
// gray sample a pixel first (0 black, 255 white).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/file_system.h"

namespace tg {

class decompressed_rows {
public:
    virtual ~decompressed_rows() = default;
    // Bits of each pixel of the rows: the file's own, or 8 when the picture was brought to one
    // 8-bit sample a pixel.
    uint16_t bits = 8;
    // Fills the row with its bytes as an uncompressed strip would hold them (the bytes the
    // row reading takes: 8 pixels a byte at 1 bit, and so on); a row that cannot be decoded
    // reads as zeros, or as no bytes at all when it holds nothing. False past the last row, and
    // after a damaged row when the rows cannot be read on in order.
    virtual bool next_row(std::vector<uint8_t>& row) = 0;
};

// Opens the first page of the file with libtiff; null (with the reason said) when libtiff cannot
// read it. image_width and bits_per_sample are the scanner's own, from the description.
std::unique_ptr<decompressed_rows> open_decompressed_rows(std::unique_ptr<input_file> file,
                                                          uint16_t image_width,
                                                          uint16_t bits_per_sample,
                                                          std::string& failure);

}  // namespace tg
