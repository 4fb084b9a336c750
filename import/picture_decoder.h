// The one small interface every picture format is read through: pages, their size in pixels,
// and rows of darkness (0 for white paper, 255 for full ink), in the order the file holds them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace tg {

struct picture_size {
    uint32_t width = 0;
    uint32_t height = 0;
};

// Pictures larger than this are refused before anything is decoded: the viewport counts pixels
// in 16 bits, and a picture of more pixels than this is no picture anyone means to emboss.
constexpr uint32_t max_picture_side = 60000;
constexpr uint64_t max_picture_pixels = 400'000'000;

inline bool picture_size_allowed(picture_size size) {
    return size.width >= 1 && size.height >= 1 && size.width <= max_picture_side &&
           size.height <= max_picture_side &&
           uint64_t{size.width} * size.height <= max_picture_pixels;
}
// The reason given for a picture that picture_size_allowed refuses.
std::string picture_size_refusal(picture_size size);

// One row as it comes: pixel i of it is at column first_x + i * step_x of line y. Rows of
// interlaced pictures come pass by pass, every other row with a step above 1.
struct picture_row {
    uint32_t y = 0;
    uint32_t first_x = 0;
    uint32_t step_x = 1;
    uint32_t count = 0;
    const uint8_t* darkness = nullptr;
    // Only once the decoder agreed to give colour: 3 bytes a pixel (red, green, blue, 0 to
    // 255) in the order of darkness, transparency laid over white paper.
    const uint8_t* colour = nullptr;
};

class picture_decoder {
public:
    virtual ~picture_decoder() = default;
    // The pages of the file (frames of an animation); at least 1.
    virtual int page_count() const = 0;
    // Chooses the page to read, 0-based, and reads as much as its size needs. False, with the
    // failure said, when it cannot be read or is too large.
    virtual bool open_page(int page) = 0;
    // The chosen page's size in pixels.
    virtual picture_size size() const = 0;
    // Asks, before the first row, for rows decoded at 1 / reduction of the size on each side
    // (rounded up; 2, 4, 8 or 16). Returns the reduction the rows will have: 1 when the format
    // cannot reduce while decoding. A reduced row's pixel i stands for pixels reduction * i
    // to reduction * i + reduction - 1 of the full page, and its y likewise.
    virtual int reduce(int reduction) {
        (void)reduction;
        return 1;
    }
    // Asks, before the first row, for the colour of every pixel beside its darkness. True when
    // the decoder agrees: from then on every row's colour is filled.
    virtual bool ask_colour() { return false; }
    // Whether the page can hold any colour but grey: false when the file says every pixel is
    // grey (a gray PNG or JPEG), so that a reader needing colour can spare asking for it.
    virtual bool holds_colour() const { return true; }
    // Rows come from the top down, so that the reading may stop below the part in view.
    virtual bool rows_in_order() const { return true; }
    // The next row; false at the end of the page, or on damage with the failure said.
    virtual bool next_row(picture_row& row) = 0;

    // Why the last call failed, in plain words; empty while all goes well.
    std::string failure;

protected:
    // Whether a page of the size is read; when it is not, the failure says why.
    bool allow_size(picture_size size) {
        if (picture_size_allowed(size)) return true;
        failure = picture_size_refusal(size);
        return false;
    }
};

// Why a decoder stopped when it could not get the memory it needed.
inline constexpr const char* no_memory_for_picture =
    "There is not enough memory to read the picture.";

// The pixels of a side of size pixels in rows reduced by reduction, rounded up.
inline uint32_t reduced_side(uint32_t size, int reduction) {
    const auto by = static_cast<uint32_t>(reduction);
    return static_cast<uint32_t>((uint64_t{size} + by - 1) / by);
}

// Starts a freshly made decoder, which reads what the page question and the size need: the
// decoder ready to read, or null with its failure handed on.
template <class decoder_type, class... start_args>
std::unique_ptr<picture_decoder> started_decoder(std::unique_ptr<decoder_type> decoder,
                                                 std::string& failure, start_args&&... args) {
    if (!decoder->start(std::forward<start_args>(args)...)) {
        failure = decoder->failure;
        return nullptr;
    }
    return decoder;
}

// The reason a format whose library was missing at build time gives for every file of it.
std::string built_without(std::string_view pictures, std::string_view library);

}  // namespace tg
