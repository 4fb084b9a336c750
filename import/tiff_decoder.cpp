// TIFF pictures through libtiff (import/tiff_library.h): every compression, strips and tiles,
// pages, gray, palette and colour. Gray, palette and RGB pictures in strips come scanline by
// scanline; every other kind through libtiff's RGBA reading, a band of rows at a time.
#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "import/picture_formats.h"
#include "import/picture_gray.h"
#include "import/tiff_library.h"
#include "import/tiff_strip_rows.h"

namespace tg {
namespace {

// The RGBA reading decodes this many pixels at most at a time.
constexpr std::size_t band_pixels = std::size_t{1} << 20;

// Chosen once a page in open_page; next_row, scanline_row and colour_row all follow it. The first
// three take the file's stored samples, the last takes pixels libtiff has already converted.
enum class reading { gray, palette, rgb, rgba_image };

// Colour already multiplied by its coverage: white shows through the rest.
uint8_t associated_darkness(uint32_t level, uint32_t alpha) {
    // The blended level has 255 for white, so taking it from 255 gives darkness, 0 for bare paper.
    return static_cast<uint8_t>(255 - associated_over_white(level, alpha));
}

// Pixel values of 1, 2 or 4 bits, packed from the high bits of each byte, one byte each.
void unpack_bits(const uint8_t* bytes, uint16_t bits, uint32_t width, uint8_t* values) {
    // With 2 bits a byte holds 4 values and the mask is 3: the byte 11010010 gives 3, 1, 0, 2.
    const uint32_t per_byte = 8u / bits;
    const auto mask = static_cast<uint8_t>((1u << bits) - 1);
    for (uint32_t x = 0; x < width; ++x) {
        // The first value sits in the highest bits: with 4 bits, pixel 0 is shifted by 4 and pixel
        // 1 by 0.
        const uint32_t shift = 8 - bits * (x % per_byte + 1);
        values[x] = static_cast<uint8_t>(bytes[x / per_byte] >> shift & mask);
    }
}

// Turns one page of a TIFF file into rows of darkness and, if asked, colour. The calls go in
// order: start, open_page, perhaps ask_colour, then next_row until it returns false. Each row is
// first found as stored bytes or as part of an RGBA band, then turned into darkness, then into
// colour from the same bytes. One object gives the rows of one page, since next only grows. After
// a false result, failure tells an error from the end of the page.
class tiff_decoder : public picture_decoder {
public:
    // Takes over the file, which every reader opened here goes on using by reference.
    explicit tiff_decoder(std::unique_ptr<input_file> opened) : file(std::move(opened)) {}

    bool start() {
        // Asked before anything else, because without libtiff no reader can be opened.
        failure = tiff_reader::missing_library();
        if (!failure.empty()) return false;
        std::string error_words;
        // The lock goes to the reader from the start, since share_strips may later open a second
        // reader on the same file.
        reader = tiff_reader::open(*file, error_words, &file_lock);
        if (!reader) failure = tiff_failure("The TIFF file cannot be read", error_words);
        return reader != nullptr;
    }

    // Needs a start that returned true; before that there is no reader.
    int page_count() const override { return reader->page_count(); }

    bool open_page(int page) override {
        if (page != 0 && !reader->choose_page(page)) {
            failure = tiff_failure("The page cannot be read", reader->error());
            return false;
        }
        // Kept so that share_strips can bring its second reader to the same page.
        chosen_page = page;
        fields = reader->fields();
        full = {fields.width, fields.height};
        // The size is judged here, before next_row allocates any buffer from it.
        if (!allow_size(full)) return false;
        const uint16_t bits = fields.bits;
        const bool gray_bits = bits == 1 || bits == 2 || bits == 4 || bits == 8 || bits == 16;
        const bool whole_numbers = fields.sample_format == tiff_sample_format::unsigned_integer;
        const bool floating = fields.sample_format == tiff_sample_format::floating_point;
        const bool stripped = !fields.tiled;
        const bool one_sample = fields.samples_per_pixel == 1;
        // Set before the choice below, which uses it, and read again when gray samples become
        // darkness.
        white_is_zero = fields.photometric == tiff_photometric::min_is_white;
        // Gray is taken directly only with a single sample a pixel: 8-bit gray with an alpha
        // sample beside it has two and goes to the RGBA reading.
        if (stripped && one_sample &&
            (fields.photometric == tiff_photometric::min_is_black || white_is_zero) &&
            ((whole_numbers && gray_bits) || (floating && bits == 32))) {
            how = reading::gray;
        } else if (stripped && one_sample && fields.photometric == tiff_photometric::palette &&
                   whole_numbers && bits <= 8 && gray_bits && read_palette()) {
            // The colour map is read as the last part of the condition, so only for a page that
            // fits otherwise; a page whose map cannot be had falls through to the RGBA reading.
            how = reading::palette;
        } else if (stripped && fields.contiguous && fields.photometric == tiff_photometric::rgb &&
                   whole_numbers && (bits == 8 || bits == 16) && fields.samples_per_pixel >= 3) {
            // The samples must lie side by side, because rgb_darkness and rgb_colour find a pixel
            // at x times the samples a pixel. Colours stored in separate planes go to the RGBA
            // reading.
            how = reading::rgb;
            // Coverage is the fourth sample, so it needs at least four; further samples are
            // stepped over.
            alpha = fields.samples_per_pixel >= 4 && fields.alpha;
            premultiplied = alpha && fields.premultiplied;
        } else {
            how = reading::rgba_image;
            // Asked now so that an unreadable kind fails when the page is opened, with the reason,
            // and not at its first row. An empty answer means it can be read.
            const std::string why = reader->rgba_refusal();
            if (!why.empty()) {
                failure = "This kind of TIFF picture cannot be read: " + why;
                return false;
            }
        }
        return true;
    }

    picture_size size() const override { return full; }
    bool ask_colour() override {
        // Colour can be asked for only before the first row: that row fills darkness and decides
        // whether colours gets its memory.
        if (!darkness.empty()) return false;
        colour_wanted = true;
        return true;
    }

    bool next_row(picture_row& row) override {
        // A failure is final: later calls give no row even if rows remain.
        if (next >= full.height || !failure.empty()) return false;
        // Empty darkness marks the first row. The buffers are made here once and used again for
        // every later row.
        if (darkness.empty()) {
            darkness.assign(full.width, 0);
            values.assign(full.width, 0);
            if (colour_wanted) colours.assign(std::size_t{full.width} * 3, 0);
            if (how == reading::rgba_image) {
                // A band is block_rows high, held to about a million pixels: at width 2000 at most
                // 524 rows, so 1000 becomes 524 and 256 stays. The inner max keeps the upper bound
                // at 1 for a row wider than the limit, as clamp needs bounds in order.
                band_rows = static_cast<uint32_t>(std::clamp<std::size_t>(
                    fields.block_rows, 1, std::max<std::size_t>(1, band_pixels / full.width)));
            } else {
                const std::size_t line = reader->scanline_bytes();
                if (line == 0) return fail("The TIFF rows have no size");
                // A few bytes of fields can make one row gigabytes long (thousands of samples
                // a pixel): it is held to the limit of libtiff's own buffers.
                if (line > tiff_reader::allocation_limit) {
                    failure = no_memory_for_picture;
                    return false;
                }
                line_bytes.assign(line, 0);
                // Comes after the check of the line's size, since the shared strips are laid out
                // with that same size.
                share_strips(line);
            }
        }
        const bool read = how == reading::rgba_image ? band_row() : scanline_row();
        if (!read) return false;
        // The row points into this object's own buffer, so its values last only until the next
        // call.
        row = {next, 0, 1, full.width, darkness.data()};
        // Colour comes after darkness, because it reuses what the darkness step left in stored,
        // values, band and, for gray, darkness itself.
        if (colour_wanted) {
            colour_row();
            row.colour = colours.data();
        }
        // Moved on only now: colour_row still uses next to find its row in the band.
        ++next;
        return true;
    }

private:
    // Takes its detail from the main reader; errors of the shared strips are kept by strips and
    // reported in scanline_row.
    bool fail(const char* what) {
        failure = tiff_failure(what, reader->error());
        return false;
    }

    bool read_palette() {
        tiff_colour_map map;
        if (!reader->colour_map(map)) return false;
        // The tables have 256 entries, which is why open_page lets only pages of at most 8 bits
        // come here.
        const std::size_t entries = map.red.size();
        // Old writers put 8-bit values into the 16-bit map.
        bool eight_bit = true;
        for (std::size_t i = 0; i < entries; ++i) {
            if (map.red[i] > 255 || map.green[i] > 255 || map.blue[i] > 255) eight_bit = false;
        }
        // Multiplying by 257 stretches 8 bits exactly over 16: 255 becomes 65535 and 0 stays 0.
        // One value above 255 anywhere is enough for the whole map to be taken as 16-bit.
        const uint32_t scale = eight_bit ? 257 : 1;
        for (std::size_t i = 0; i < entries; ++i) {
            const uint32_t red = map.red[i] * scale;
            const uint32_t green = map.green[i] * scale;
            const uint32_t blue = map.blue[i] * scale;
            // Palette entries have no alpha, so they count as fully covering.
            palette[i] = darkness_of_rgba16(red, green, blue, 65535);
            palette_colours[i * 3] = level_of_16(red);
            palette_colours[i * 3 + 1] = level_of_16(green);
            palette_colours[i * 3 + 2] = level_of_16(blue);
        }
        return true;
    }

    // The gray levels of the row read (0 black), one byte a pixel, into values.
    void gray_levels() {
        const uint8_t* bytes = stored;
        const uint32_t width = full.width;
        uint8_t* levels = values.data();
        // Only 2, 4, 16 and 32 bits arrive here: scanline_row handles 1 bit itself and uses 8-bit
        // samples as they stand. The default is therefore the floating-point case.
        switch (fields.bits) {
            case 2:
            case 4: {
                unpack_bits(bytes, fields.bits, width, levels);
                // Spreads the values over 0 to 255: the step is 85 for 2 bits (0, 85, 170, 255)
                // and 17 for 4 bits, where 15 * 17 = 255.
                const auto step = static_cast<uint8_t>(255 / ((1u << fields.bits) - 1));
                for (uint32_t x = 0; x < width; ++x) {
                    levels[x] = static_cast<uint8_t>(levels[x] * step);
                }
                break;
            }
            case 16:
                for (uint32_t x = 0; x < width; ++x) levels[x] = level_of_16(sample_16(bytes, x));
                break;
            default:
                for (uint32_t x = 0; x < width; ++x) {
                    float v = 0;
                    // Copied byte by byte because the row's bytes need not be aligned for a float.
                    std::memcpy(&v, bytes + std::size_t{x} * 4, 4);
                    // The test is written as not above 0 so that a NaN gives 0 as well; it and
                    // values outside 0 to 1 must not reach the cast. In between the value is
                    // rounded: 0.5 gives 128.
                    levels[x] = !(v > 0) ? 0 : v >= 1 ? 255 : static_cast<uint8_t>(v * 255 + 0.5f);
                }
                break;
        }
    }

    // Works on the bytes in stored, 8 or 16 bits a sample. Without alpha the coverage is full, 255
    // or 65535, so the same formulas serve both cases.
    void rgb_darkness() {
        // Local pointers: a store through one must not make the compiler load the others again.
        uint8_t* const out = darkness.data();
        const uint8_t* bytes = stored;
        const std::size_t step = fields.samples_per_pixel;
        const uint32_t width = full.width;
        if (fields.bits == 8) {
            for (uint32_t x = 0; x < width; ++x) {
                const uint8_t* p = bytes + x * step;
                const uint32_t coverage = alpha ? p[3] : 255u;
                // Premultiplied colour must not be multiplied by its coverage again, so it has a
                // blending of its own.
                out[x] = premultiplied ? associated_darkness(luminance(p[0], p[1], p[2]), coverage)
                                       : darkness_of_rgba8(p[0], p[1], p[2], coverage);
            }
            return;
        }
        for (uint32_t x = 0; x < width; ++x) {
            const std::size_t first = x * step;
            const uint32_t red = sample_16(bytes, first);
            const uint32_t green = sample_16(bytes, first + 1);
            const uint32_t blue = sample_16(bytes, first + 2);
            const uint32_t coverage = alpha ? sample_16(bytes, first + 3) : 65535u;
            // The premultiplied blending takes 8-bit levels, so both the luminance and the
            // coverage are reduced first.
            darkness[x] = premultiplied
                              ? associated_darkness(level_of_16(luminance(red, green, blue)),
                                                    level_of_16(coverage))
                              : darkness_of_rgba16(red, green, blue, coverage);
        }
    }

    // The page's small strips are decoded a group at a time on two threads; other pages row by
    // row.
    void share_strips(std::size_t line) {
        const tiff_strip_layout layout{full.height, fields.block_rows, reader->strip_count(), line,
                                       reader->strip_bytes()};
        if (!strips_worth_sharing(layout)) return;
        // A second reader that cannot be opened is no failure of the picture: its error is dropped
        // and tiff_strip_rows gets a null second reader.
        std::string ignored;
        std::unique_ptr<tiff_reader> second = tiff_reader::open(*file, ignored, &file_lock);
        // Each reader stands at a page of its own, so the second must be moved to the page already
        // chosen.
        if (second && chosen_page != 0 && !second->choose_page(chosen_page)) second.reset();
        if (second) {
            // Both readers work to one layout, so a second one that reports another size is given
            // up.
            const tiff_fields same = second->fields();
            if (same.width != full.width || same.height != full.height) second.reset();
        }
        // The main reader is only lent, while the second one is handed over.
        strips = std::make_unique<tiff_strip_rows>(*reader, std::move(second), layout);
    }

    bool scanline_row() {
        if (strips) {
            // With shared strips the row stays in their memory and stored points there; otherwise
            // it points to line_bytes.
            stored = strips->row(next);
            if (stored == nullptr) {
                failure = tiff_failure("The TIFF data is damaged", strips->error());
                return false;
            }
        } else {
            if (!reader->read_scanline(line_bytes.data(), next)) {
                return fail("The TIFF data is damaged");
            }
            stored = line_bytes.data();
        }
        const uint32_t width = full.width;
        uint8_t* const out = darkness.data();
        const uint8_t* const bytes = stored;
        if (how == reading::gray && fields.bits == 1) {
            // The bit value that means black: 1 where zero is white, else 0. The byte 10000000
            // then starts with one black pixel or with one white one.
            const uint8_t ink = white_is_zero ? 1 : 0;
            for (uint32_t x = 0; x < width; ++x) {
                out[x] = (bytes[x / 8] >> (7 - x % 8) & 1) == ink ? 255 : 0;
            }
        } else if (how == reading::gray) {
            const uint8_t* levels = stored;
            if (fields.bits != 8) {
                gray_levels();
                levels = values.data();
            }
            // XOR with 255 is the same as 255 minus the level, so level 200 becomes darkness 55.
            // Where zero is white the stored value already is darkness and stays as it is.
            const uint8_t flip = white_is_zero ? 0 : 255;
            for (uint32_t x = 0; x < width; ++x) out[x] = levels[x] ^ flip;
        } else if (how == reading::palette) {
            const uint8_t* indexes = stored;
            if (fields.bits != 8) {
                // The unpacked indexes stay in values, where colour_row looks them up again.
                unpack_bits(stored, fields.bits, width, values.data());
                indexes = values.data();
            }
            const uint8_t* const shades = palette.data();
            for (uint32_t x = 0; x < width; ++x) out[x] = shades[indexes[x]];
        } else {
            rgb_darkness();
        }
        return true;
    }

    bool band_row() {
        // True at the first row too, when band_top and band_filled are both 0.
        if (next >= band_top + band_filled) {
            band_top = next;
            // The last band may be shorter: 1000 rows in bands of 256 leave 232 for the one
            // starting at 768.
            band_filled = std::min(band_rows, full.height - next);
            if (!reader->read_rgba(band_top, band_filled, band)) {
                return fail("The TIFF data is damaged");
            }
        }
        // Rows lie in the band from band_top down: with band_top 256, row 300 starts at 44 * width
        // * 4.
        const uint8_t* pixels = &band[std::size_t{next - band_top} * full.width * 4];
        uint8_t* const out = darkness.data();
        for (uint32_t x = 0; x < full.width; ++x) {
            const uint8_t* p = pixels + std::size_t{x} * 4;
            // The colour in libtiff's RGBA pixels is already multiplied by alpha, so it gets the
            // associated blending.
            out[x] = associated_darkness(luminance(p[0], p[1], p[2]), p[3]);
        }
        return true;
    }

    // Blends each channel over white by the same choice of depth and premultiplication as
    // rgb_darkness, so that colour and darkness agree.
    void rgb_colour(uint32_t x, uint8_t* to) const {
        const uint8_t* bytes = stored;
        const std::size_t first = std::size_t{x} * fields.samples_per_pixel;
        if (fields.bits == 8) {
            const uint32_t coverage = alpha ? bytes[first + 3] : 255u;
            for (std::size_t k = 0; k < 3; ++k) {
                to[k] = premultiplied ? associated_over_white(bytes[first + k], coverage)
                                      : over_white_8(bytes[first + k], coverage);
            }
            return;
        }
        const uint32_t coverage = alpha ? sample_16(bytes, first + 3) : 65535u;
        for (std::size_t k = 0; k < 3; ++k) {
            const uint32_t sample = sample_16(bytes, first + k);
            to[k] = premultiplied
                        ? associated_over_white(level_of_16(sample), level_of_16(coverage))
                        : over_white_16(sample, coverage);
        }
    }

    // The colour of the row just read, from the same samples as its darkness.
    void colour_row() {
        uint8_t* to = colours.data();
        const uint32_t width = full.width;
        switch (how) {
            case reading::gray:
                for (uint32_t x = 0; x < width; ++x, to += 3) {
                    // Taken from the finished darkness, in which the depth and the meaning of zero
                    // are already settled.
                    to[0] = to[1] = to[2] = static_cast<uint8_t>(255 - darkness[x]);
                }
                break;
            case reading::palette: {
                // The indexes are where scanline_row found them: in the stored bytes at 8 bits,
                // unpacked in values below that.
                const uint8_t* indexes = fields.bits == 8 ? stored : values.data();
                for (uint32_t x = 0; x < width; ++x, to += 3) {
                    std::copy_n(&palette_colours[std::size_t{indexes[x]} * 3], 3, to);
                }
                break;
            }
            case reading::rgb:
                for (uint32_t x = 0; x < width; ++x, to += 3) rgb_colour(x, to);
                break;
            case reading::rgba_image: {
                // The band still holds this row, since next has not moved since band_row.
                const uint8_t* pixels = &band[std::size_t{next - band_top} * width * 4];
                for (uint32_t x = 0; x < width; ++x, to += 3, pixels += 4) {
                    for (std::size_t k = 0; k < 3; ++k) {
                        to[k] = associated_over_white(pixels[k], pixels[3]);
                    }
                }
                break;
            }
        }
    }

    // Declared before the lock and the readers, so it is destroyed after them.
    std::unique_ptr<input_file> file;
    // Held by each reader of the file while it moves in it and reads.
    std::mutex file_lock;
    std::unique_ptr<tiff_reader> reader;
    int chosen_page = 0;
    tiff_fields fields;
    picture_size full;
    bool white_is_zero = false;
    bool alpha = false;
    bool premultiplied = false;
    reading how = reading::gray;
    // Darkness by palette index, worked out once a page so that each pixel costs one look-up.
    std::array<uint8_t, 256> palette{};
    std::array<uint8_t, 256 * 3> palette_colours{};
    bool colour_wanted = false;
    std::vector<uint8_t> line_bytes;
    // The stored bytes of the row being turned into darkness.
    const uint8_t* stored = nullptr;
    // Gray levels or palette indexes of the row, one byte a pixel, where they are packed.
    std::vector<uint8_t> values;
    // Empty until the first row is asked for; ask_colour and next_row both rely on that.
    std::vector<uint8_t> darkness;
    std::vector<uint8_t> colours;
    // Red, green, blue and alpha bytes a pixel of the rows from band_top on.
    std::vector<uint8_t> band;
    // The band holds the rows from band_top up to, but not including, band_top + band_filled;
    // band_rows is the most it takes at once.
    uint32_t band_rows = 1;
    uint32_t band_top = 0;
    uint32_t band_filled = 0;
    uint32_t next = 0;
    // Last, so that its thread ends before the readers and the file it reads.
    std::unique_ptr<tiff_strip_rows> strips;
};

}  // namespace

// The file is moved out of the source, so the source no longer has it after the call, whether or
// not a decoder comes back.
std::unique_ptr<picture_decoder> open_tiff(picture_source& source, std::string& failure) {
    return started_decoder(std::make_unique<tiff_decoder>(std::move(source.file)), failure);
}

}  // namespace tg
