// PNG pictures through libspng, read row by row from the file. Gray pictures of up to 8 bits
// come as gray levels; every other kind as 16-bit RGBA with its transparency applied, then laid
// over white. Interlaced rows come pass by pass, each pixel where it belongs.
#include "import/picture_formats.h"

#if TAVREL_PNG
#include <spng.h>

#include <array>
#include <vector>

#include "import/picture_gray.h"
#endif

namespace tg {

#if TAVREL_PNG
namespace {

// Ancillary chunks (text, colour profiles) are read at most this large, so that a file cannot
// make the reader hold more than a few megabytes besides its rows.
constexpr std::size_t chunk_limit = std::size_t{4} << 20;
// The stored chunks of one file together stay within this, room for four of the largest size.
constexpr std::size_t chunk_cache_limit = std::size_t{16} << 20;

// The columns one interlace pass fills: first_x, then every step_x-th after it. The row needs no
// entry here, since libspng names it with each row it gives.
struct adam7_pass {
    uint32_t first_x;
    uint32_t step_x;
};
constexpr std::array<adam7_pass, 7> adam7{{{0, 8}, {4, 8}, {0, 4}, {2, 4}, {0, 2}, {1, 2}, {0, 1}}};

std::string reason_of(int error) {
    if (error == SPNG_IO_EOF) return "The file ends before the picture does.";
    return std::string("The PNG data is damaged: ") + spng_strerror(error) + ".";
}

// libspng needs the whole length or an error, so a short read is reported as the end of the file,
// which reason_of then puts in words of its own.
int read_from_file(spng_ctx*, void* user, void* dest, std::size_t length) {
    auto* file = static_cast<input_file*>(user);
    return file->read(static_cast<uint8_t*>(dest), length) == length ? 0 : SPNG_IO_EOF;
}

class png_decoder : public picture_decoder {
public:
    // The context may come out null here; start() turns that into a failure before anything uses
    // it.
    explicit png_decoder(std::unique_ptr<input_file> opened)
        : file(std::move(opened)), context(spng_ctx_new(0)) {}
    ~png_decoder() override {
        if (context != nullptr) spng_ctx_free(context);
    }
    // A copy would free the same context a second time.
    png_decoder(const png_decoder&) = delete;
    png_decoder& operator=(const png_decoder&) = delete;

    // Must succeed before rows are asked for, since it fills the header that the other methods
    // rely on. The stream and the limits are set before the header is read, so that an oversized
    // picture is refused at that point, with no row buffer allocated yet.
    bool start() {
        if (context == nullptr) {
            failure = no_memory_for_picture;
            return false;
        }
        spng_set_png_stream(context, read_from_file, file.get());
        spng_set_image_limits(context, max_picture_side, max_picture_side);
        spng_set_chunk_limits(context, chunk_limit, chunk_cache_limit);
        const int error = spng_get_ihdr(context, &header);
        if (error != 0) {
            failure = error == SPNG_EUSER_WIDTH || error == SPNG_EUSER_HEIGHT
                          ? "It is more than 60000 pixels on a side; at most 60000 are read."
                          : reason_of(error);
            return false;
        }
        if (!allow_size(size())) return false;
        return true;
    }

    int page_count() const override { return 1; }
    bool open_page(int) override { return true; }
    picture_size size() const override { return {header.width, header.height}; }
    // An interlaced picture goes back to the top with each new pass, so its row numbers do not
    // simply rise.
    bool rows_in_order() const override { return header.interlace_method == 0; }
    // Judged by the declared type alone: a palette picture counts as colour even if its entries
    // are all gray.
    bool holds_colour() const override {
        return header.color_type != SPNG_COLOR_TYPE_GRAYSCALE &&
               header.color_type != SPNG_COLOR_TYPE_GRAYSCALE_ALPHA;
    }
    // Refused once reading has begun, because begin() sizes the colour buffer from this wish.
    bool ask_colour() override {
        if (begun) return false;
        colour_wanted = true;
        return true;
    }

    // The row points into buffers of the decoder that the next call overwrites, so the caller must
    // use or copy it before then. After a failure or the last row, further calls give false.
    bool next_row(picture_row& row) override {
        if (finished) return false;
        if (!begun && !begin()) return false;
        spng_row_info info{};
        // Asked before decoding, which moves the context on to the following row.
        int error = spng_get_row_info(context, &info);
        if (error == 0) error = spng_decode_row(context, samples.data(), samples.size());
        if (error != 0 && error != SPNG_EOI) {
            failure = reason_of(error);
            finished = true;
            return false;
        }
        // SPNG_EOI comes together with the last row, whose samples are good: it is still handed
        // out, and the next call ends the reading.
        if (error == SPNG_EOI) finished = true;
        // A plain picture needs its own step of 1; the first entry of the table would take one
        // pixel in eight.
        const adam7_pass pass = header.interlace_method == 0
                                    ? adam7_pass{0, 1}
                                    : adam7[static_cast<std::size_t>(info.pass) % adam7.size()];
        // Division rounded up: 10 pixels wide with columns from 0 in steps of 4 gives (10 + 3) / 4
        // = 3, the columns 0, 4 and 8. The test keeps the unsigned subtraction from wrapping when
        // a narrow picture has no column in the pass.
        const uint32_t count = header.width > pass.first_x
                                   ? (header.width - pass.first_x + pass.step_x - 1) / pass.step_x
                                   : 0;
        if (gray) {
            gray_darkness(pass, count);
        } else {
            rgba_darkness(pass, count);
        }
        // The darkness values are packed: entry i belongs to column first_x + i * step_x.
        row = {info.row_num, pass.first_x, pass.step_x, count, darkness.data()};
        if (colour_wanted) {
            uint8_t* to = colours.data();
            for (uint32_t x = pass.first_x; x < header.width; x += pass.step_x, to += 3) {
                colour_at(x, to);
            }
            row.colour = colours.data();
        }
        return true;
    }

private:
    // Put off until the first row is asked for, so that ask_colour() can still be granted after
    // opening.
    bool begin() {
        begun = true;
        // A nonzero result from spng_get_trns means that no transparency could be had. Gray with a
        // transparent level must go through RGBA, as G8 has no place for alpha.
        gray = header.color_type == SPNG_COLOR_TYPE_GRAYSCALE && header.bit_depth <= 8 &&
               spng_get_trns(context, &transparency) != 0;
        const int format = gray ? SPNG_FMT_G8 : SPNG_FMT_RGBA16;
        std::size_t bytes = 0;
        int error = spng_decoded_image_size(context, format, &bytes);
        if (error == 0) {
            // With the progressive flag and no buffer this only prepares the decoding; the rows
            // follow one at a time from spng_decode_row.
            error = spng_decode_image(context, nullptr, 0, format,
                                      SPNG_DECODE_TRNS | SPNG_DECODE_PROGRESSIVE);
        }
        if (error != 0) {
            failure = reason_of(error);
            finished = true;
            return false;
        }
        // The size is that of the whole picture, so this leaves one row: 40 x 30 in RGBA16 is 9600
        // bytes, 320 a row.
        samples.assign(bytes / header.height, 0);
        darkness.assign(header.width, 0);
        if (colour_wanted) colours.assign(std::size_t{header.width} * 3, 0);
        return true;
    }

    // The 16-bit sample k (0 red to 3 alpha) of pixel x.
    uint16_t sample_16(uint32_t x, int k) const {
        // The alpha of pixel 2 is sample 2 * 4 + 3 = 11. The qualifier is needed because this
        // method hides the free function of the same name.
        return tg::sample_16(samples.data(), std::size_t{x} * 4 + static_cast<std::size_t>(k));
    }

    void colour_at(uint32_t x, uint8_t* to) const {
        if (gray) {
            to[0] = to[1] = to[2] = samples[x];
            return;
        }
        const uint16_t alpha = sample_16(x, 3);
        for (int k = 0; k < 3; ++k) to[k] = over_white_16(sample_16(x, k), alpha);
    }

    // Each in a loop of its own, the whole rows of a plain picture apart from the passes of an
    // interlaced one, so that the compiler can vectorise them.
    void gray_darkness(adam7_pass pass, uint32_t count) {
        const uint8_t* levels = samples.data() + pass.first_x;
        uint8_t* to = darkness.data();
        // The last interlace pass also has a step of 1 and takes this loop.
        if (pass.step_x == 1) {
            for (uint32_t i = 0; i < count; ++i) to[i] = darkness_of_gray(levels[i]);
        } else {
            for (uint32_t i = 0; i < count; ++i) to[i] = darkness_of_gray(levels[i * pass.step_x]);
        }
    }

    void rgba_darkness(adam7_pass pass, uint32_t count) {
        uint8_t* to = darkness.data();
        for (uint32_t i = 0; i < count; ++i) {
            const uint32_t x = pass.first_x + i * pass.step_x;
            to[i] = darkness_of_rgba16(sample_16(x, 0), sample_16(x, 1), sample_16(x, 2),
                                       sample_16(x, 3));
        }
    }

    // Declared before the context, which keeps a bare pointer to it for its reads; the destructor
    // frees the context while the file still exists.
    std::unique_ptr<input_file> file;
    spng_ctx* context;
    spng_ihdr header{};
    spng_trns transparency{};
    bool gray = false;
    bool begun = false;
    bool finished = false;
    bool colour_wanted = false;
    // One decoded row, each pixel at its own column, unlike the packed darkness and colours.
    std::vector<uint8_t> samples;
    std::vector<uint8_t> darkness;
    std::vector<uint8_t> colours;
};

}  // namespace

// The file moves into the decoder, so the source no longer holds it afterwards, even when opening
// fails.
std::unique_ptr<picture_decoder> open_png(picture_source& source, std::string& failure) {
    return started_decoder(std::make_unique<png_decoder>(std::move(source.file)), failure);
}

std::unique_ptr<picture_decoder> open_png_bytes(std::string bytes, std::string& failure) {
    return started_decoder(std::make_unique<png_decoder>(memory_input(std::move(bytes))), failure);
}

#else

// Keeps the same signature, so callers build without the library and get a null decoder with the
// reason.
std::unique_ptr<picture_decoder> open_png(picture_source&, std::string& failure) {
    failure = built_without("PNG", "libspng");
    return nullptr;
}

std::unique_ptr<picture_decoder> open_png_bytes(std::string, std::string& failure) {
    failure = built_without("PNG", "libspng");
    return nullptr;
}

#endif

}  // namespace tg
