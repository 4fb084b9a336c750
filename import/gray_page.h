// The whole of an open page as one gray picture, for the text reader.
#pragma once

#include <optional>

#include "import/picture_decoder.h"
#include "import/text_reader.h"

namespace tg {

// A larger page is read at half or a quarter of its size on each side, as far as its decoder
// can: the letters of such a page are large, and the full page would take hundreds of MB.
constexpr uint64_t most_read_pixels = 48'000'000;

// The open page's darkness, every row of it; nothing when the decoder fails (its failure
// says why).
std::optional<gray_picture> read_gray_page(picture_decoder& page);

}  // namespace tg
