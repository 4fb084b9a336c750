// TIFF pictures through libtiff, opened on our own file without memory-mapping: every
// compression, strips and tiles, pages, gray, palette and colour. Gray, palette and RGB pictures
// in strips come scanline by scanline; every other kind through libtiff's RGBA reading, a band
// of rows at a time. libtiff's errors and warnings go to this reader, never to the screen.
#include "import/picture_formats.h"
#include "import/tiff_rows.h"

#if TAVREL_TIFF
#include <tiffio.h>

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

#include "import/picture_gray.h"
#endif

namespace tg {

#if TAVREL_TIFF
namespace {

constexpr tmsize_t allocation_limit = tmsize_t{256} << 20;
// The RGBA reading decodes this many bytes of rows at most at a time.
constexpr std::size_t band_limit = std::size_t{16} << 20;

// Our file as libtiff reads it, with the position libtiff moves.
struct tiff_source {
    input_file* file = nullptr;
    uint64_t at = 0;
    std::string error;
};

tmsize_t read_source(thandle_t handle, void* buffer, tmsize_t size) {
    auto* source = static_cast<tiff_source*>(handle);
    if (size <= 0) return 0;
    if (source->at > source->file->size() ||
        !source->file->seek(static_cast<uint32_t>(source->at))) {
        return 0;
    }
    const std::size_t got =
        source->file->read(static_cast<uint8_t*>(buffer), static_cast<std::size_t>(size));
    source->at += got;
    return static_cast<tmsize_t>(got);
}

tmsize_t write_source(thandle_t, void*, tmsize_t) {
    return 0;
}

toff_t seek_source(thandle_t handle, toff_t offset, int whence) {
    auto* source = static_cast<tiff_source*>(handle);
    uint64_t target = offset;
    if (whence == SEEK_CUR) target = source->at + offset;
    if (whence == SEEK_END) target = source->file->size() + offset;
    source->at = target;
    return target;
}

int close_source(thandle_t) {
    return 0;
}

toff_t size_of_source(thandle_t handle) {
    return static_cast<tiff_source*>(handle)->file->size();
}

int map_source(thandle_t, void**, toff_t*) {
    return 0;
}

void unmap_source(thandle_t, void*, toff_t) {}

// The first error is kept as the reason; the others and every warning are dropped.
int keep_error(TIFF*, void* user, const char*, const char* format, va_list arguments) {
    auto* source = static_cast<tiff_source*>(user);
    if (source->error.empty()) {
        std::array<char, 200> text{};
        std::vsnprintf(text.data(), text.size(), format, arguments);
        source->error = text.data();
    }
    return 1;
}

int drop_warning(TIFF*, void*, const char*, const char*, va_list) {
    return 1;
}

// Opens the file with libtiff; null when it is not a TIFF file libtiff can open.
TIFF* open_with_libtiff(tiff_source& source) {
    TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
    if (options == nullptr) return nullptr;
    TIFFOpenOptionsSetMaxSingleMemAlloc(options, allocation_limit);
    TIFFOpenOptionsSetErrorHandlerExtR(options, keep_error, &source);
    TIFFOpenOptionsSetWarningHandlerExtR(options, drop_warning, &source);
    // "m": no memory-mapping; "r": read only.
    TIFF* tiff = TIFFClientOpenExt("picture", "rm", &source, read_source, write_source, seek_source,
                                   close_source, size_of_source, map_source, unmap_source, options);
    TIFFOpenOptionsFree(options);
    return tiff;
}

template <typename T>
T field_or(TIFF* tiff, ttag_t tag, T otherwise) {
    T value = otherwise;
    return TIFFGetFieldDefaulted(tiff, tag, &value) == 1 ? value : otherwise;
}

enum class reading { gray, palette, rgb, rgba_image };

class tiff_decoder : public picture_decoder {
public:
    explicit tiff_decoder(std::unique_ptr<input_file> opened) : file(std::move(opened)) {
        source.file = file.get();
    }
    ~tiff_decoder() override {
        if (rgba_begun) TIFFRGBAImageEnd(&rgba);
        if (tiff != nullptr) TIFFClose(tiff);
    }
    tiff_decoder(const tiff_decoder&) = delete;
    tiff_decoder& operator=(const tiff_decoder&) = delete;

    bool start() {
        tiff = open_with_libtiff(source);
        if (tiff == nullptr) return fail("The TIFF file cannot be read");
        pages =
            std::max(1, static_cast<int>(std::min<tdir_t>(TIFFNumberOfDirectories(tiff), 65535)));
        return true;
    }

    int page_count() const override { return pages; }

    bool open_page(int page) override {
        if (page != 0 && !TIFFSetDirectory(tiff, static_cast<tdir_t>(page))) {
            return fail("The page cannot be read");
        }
        full = {field_or<uint32_t>(tiff, TIFFTAG_IMAGEWIDTH, 0),
                field_or<uint32_t>(tiff, TIFFTAG_IMAGELENGTH, 0)};
        if (!picture_size_allowed(full)) {
            failure = picture_size_refusal(full);
            return false;
        }
        bits = field_or<uint16_t>(tiff, TIFFTAG_BITSPERSAMPLE, 1);
        samples_per_pixel = field_or<uint16_t>(tiff, TIFFTAG_SAMPLESPERPIXEL, 1);
        const auto photometric =
            field_or<uint16_t>(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISWHITE);
        const auto planar = field_or<uint16_t>(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
        const auto format = field_or<uint16_t>(tiff, TIFFTAG_SAMPLEFORMAT, SAMPLEFORMAT_UINT);
        white_is_zero = photometric == PHOTOMETRIC_MINISWHITE;
        floating = format == SAMPLEFORMAT_IEEEFP;
        const bool stripped = !TIFFIsTiled(tiff);
        const bool whole_numbers = format == SAMPLEFORMAT_UINT;
        const bool gray_bits = bits == 1 || bits == 2 || bits == 4 || bits == 8 || bits == 16;
        if (stripped && samples_per_pixel == 1 &&
            (photometric == PHOTOMETRIC_MINISBLACK || photometric == PHOTOMETRIC_MINISWHITE) &&
            ((whole_numbers && gray_bits) || (floating && bits == 32))) {
            how = reading::gray;
        } else if (stripped && samples_per_pixel == 1 && photometric == PHOTOMETRIC_PALETTE &&
                   whole_numbers && bits <= 8 && gray_bits && read_palette()) {
            how = reading::palette;
        } else if (stripped && planar == PLANARCONFIG_CONTIG && photometric == PHOTOMETRIC_RGB &&
                   whole_numbers && (bits == 8 || bits == 16) && samples_per_pixel >= 3) {
            how = reading::rgb;
            read_alpha();
        } else {
            how = reading::rgba_image;
            std::array<char, 1024> why{};
            if (!TIFFRGBAImageOK(tiff, why.data())) {
                failure = std::string("This kind of TIFF picture cannot be read: ") + why.data();
                if (failure.back() != '.') failure += ".";
                return false;
            }
        }
        return true;
    }

    picture_size size() const override { return full; }
    bool ask_colour() override {
        if (!darkness.empty()) return false;
        colour_wanted = true;
        return true;
    }

    bool next_row(picture_row& row) override {
        if (next >= full.height || !failure.empty()) return false;
        if (darkness.empty()) {
            darkness.assign(full.width, 0);
            if (colour_wanted) colours.assign(std::size_t{full.width} * 3, 0);
            if (how == reading::rgba_image) {
                if (!begin_bands()) return false;
            } else {
                const tmsize_t line = TIFFScanlineSize(tiff);
                if (line <= 0) return fail("The TIFF rows have no size");
                line_bytes.assign(static_cast<std::size_t>(line), 0);
            }
        }
        const bool read = how == reading::rgba_image ? band_row() : scanline_row();
        if (!read) return false;
        row = {next, 0, 1, full.width, darkness.data()};
        if (colour_wanted) {
            colour_row();
            row.colour = colours.data();
        }
        ++next;
        return true;
    }

private:
    bool fail(const char* what) {
        failure = std::string(what) + (source.error.empty() ? "." : ": " + source.error);
        if (failure.back() != '.') failure += ".";
        return false;
    }

    bool read_palette() {
        uint16_t* red = nullptr;
        uint16_t* green = nullptr;
        uint16_t* blue = nullptr;
        if (TIFFGetField(tiff, TIFFTAG_COLORMAP, &red, &green, &blue) != 1) return false;
        const std::size_t entries = std::size_t{1} << bits;
        // Old writers put 8-bit values into the 16-bit map.
        bool eight_bit = true;
        for (std::size_t i = 0; i < entries; ++i) {
            if (red[i] > 255 || green[i] > 255 || blue[i] > 255) eight_bit = false;
        }
        const uint32_t scale = eight_bit ? 257 : 1;
        for (std::size_t i = 0; i < entries; ++i) {
            palette[i] =
                darkness_of_rgba16(red[i] * scale, green[i] * scale, blue[i] * scale, 65535);
            palette_colours[i * 3] = level_of_16(red[i] * scale);
            palette_colours[i * 3 + 1] = level_of_16(green[i] * scale);
            palette_colours[i * 3 + 2] = level_of_16(blue[i] * scale);
        }
        return true;
    }

    void read_alpha() {
        uint16_t count = 0;
        uint16_t* kinds = nullptr;
        if (samples_per_pixel >= 4 &&
            TIFFGetField(tiff, TIFFTAG_EXTRASAMPLES, &count, &kinds) == 1 && count >= 1) {
            alpha = kinds[0] == EXTRASAMPLE_ASSOCALPHA || kinds[0] == EXTRASAMPLE_UNASSALPHA;
            premultiplied = kinds[0] == EXTRASAMPLE_ASSOCALPHA;
        }
    }

    uint8_t gray_level(uint32_t x) const {
        const uint8_t* bytes = line_bytes.data();
        switch (bits) {
            case 1:
                return static_cast<uint8_t>((bytes[x / 8] >> (7 - x % 8) & 1) * 255);
            case 2:
                return static_cast<uint8_t>((bytes[x / 4] >> (6 - 2 * (x % 4)) & 3) * 85);
            case 4:
                return static_cast<uint8_t>((bytes[x / 2] >> (x % 2 == 0 ? 4 : 0) & 15) * 17);
            case 8:
                return bytes[x];
            case 16: {
                uint16_t v = 0;
                std::memcpy(&v, bytes + std::size_t{x} * 2, 2);
                return level_of_16(v);
            }
            default: {
                float v = 0;
                std::memcpy(&v, bytes + std::size_t{x} * 4, 4);
                if (!(v > 0)) return 0;
                if (v >= 1) return 255;
                return static_cast<uint8_t>(v * 255 + 0.5f);
            }
        }
    }

    uint8_t palette_index(uint32_t x) const {
        const uint8_t* bytes = line_bytes.data();
        switch (bits) {
            case 1:
                return static_cast<uint8_t>(bytes[x / 8] >> (7 - x % 8) & 1);
            case 2:
                return static_cast<uint8_t>(bytes[x / 4] >> (6 - 2 * (x % 4)) & 3);
            case 4:
                return static_cast<uint8_t>(bytes[x / 2] >> (x % 2 == 0 ? 4 : 0) & 15);
            default:
                return bytes[x];
        }
    }

    uint8_t rgb_darkness(uint32_t x) const {
        std::array<uint32_t, 4> v{0, 0, 0, bits == 8 ? 255u : 65535u};
        const std::size_t first = std::size_t{x} * samples_per_pixel;
        const int wanted = alpha ? 4 : 3;
        for (int k = 0; k < wanted; ++k) {
            if (bits == 8) {
                v[static_cast<std::size_t>(k)] = line_bytes[first + static_cast<std::size_t>(k)];
            } else {
                uint16_t sample = 0;
                std::memcpy(&sample, &line_bytes[(first + static_cast<std::size_t>(k)) * 2], 2);
                v[static_cast<std::size_t>(k)] = sample;
            }
        }
        if (bits == 8) {
            if (premultiplied) return associated_darkness(luminance(v[0], v[1], v[2]), v[3]);
            return darkness_of_rgba8(v[0], v[1], v[2], v[3]);
        }
        if (premultiplied) {
            return associated_darkness(level_of_16(luminance(v[0], v[1], v[2])), level_of_16(v[3]));
        }
        return darkness_of_rgba16(v[0], v[1], v[2], v[3]);
    }

    // Colour already multiplied by its coverage: white shows through the rest.
    static uint8_t associated_darkness(uint32_t level, uint32_t alpha) {
        return static_cast<uint8_t>(255 - associated_over_white(level, alpha));
    }

    void rgb_colour(uint32_t x, uint8_t* to) const {
        const std::size_t first = std::size_t{x} * samples_per_pixel;
        auto sample = [&](std::size_t k) -> uint32_t {
            if (bits == 8) return line_bytes[first + k];
            uint16_t v = 0;
            std::memcpy(&v, &line_bytes[(first + k) * 2], 2);
            return v;
        };
        const uint32_t opaque = bits == 8 ? 255u : 65535u;
        const uint32_t coverage = alpha ? sample(3) : opaque;
        for (std::size_t k = 0; k < 3; ++k) {
            if (bits == 8) {
                to[k] = premultiplied ? associated_over_white(sample(k), coverage)
                                      : over_white_8(sample(k), coverage);
            } else {
                to[k] = premultiplied
                            ? associated_over_white(level_of_16(sample(k)), level_of_16(coverage))
                            : over_white_16(sample(k), coverage);
            }
        }
    }

    // The colour of the row just read, from the same samples as its darkness.
    void colour_row() {
        uint8_t* to = colours.data();
        for (uint32_t x = 0; x < full.width; ++x, to += 3) {
            if (how == reading::gray) {
                to[0] = to[1] = to[2] = static_cast<uint8_t>(255 - darkness[x]);
            } else if (how == reading::palette) {
                std::copy_n(&palette_colours[std::size_t{palette_index(x)} * 3], 3, to);
            } else if (how == reading::rgb) {
                rgb_colour(x, to);
            } else {
                const uint32_t p = band[std::size_t{next - band_top} * full.width + x];
                const uint32_t coverage = TIFFGetA(p);
                to[0] = associated_over_white(TIFFGetR(p), coverage);
                to[1] = associated_over_white(TIFFGetG(p), coverage);
                to[2] = associated_over_white(TIFFGetB(p), coverage);
            }
        }
    }

    bool scanline_row() {
        if (TIFFReadScanline(tiff, line_bytes.data(), next, 0) < 0) {
            return fail("The TIFF data is damaged");
        }
        // The common scans in whole loops of their own.
        if (how == reading::gray && bits == 8) {
            const uint8_t flip = white_is_zero ? 0 : 255;
            for (uint32_t x = 0; x < full.width; ++x) {
                darkness[x] = static_cast<uint8_t>(line_bytes[x] ^ flip);
            }
            return true;
        }
        if (how == reading::gray && bits == 1) {
            const uint8_t ink = white_is_zero ? 1 : 0;
            for (uint32_t x = 0; x < full.width; ++x) {
                darkness[x] = (line_bytes[x / 8] >> (7 - x % 8) & 1) == ink ? 255 : 0;
            }
            return true;
        }
        for (uint32_t x = 0; x < full.width; ++x) {
            if (how == reading::gray) {
                const uint8_t level = gray_level(x);
                darkness[x] = white_is_zero ? level : darkness_of_gray(level);
            } else if (how == reading::palette) {
                darkness[x] = palette[palette_index(x)];
            } else {
                darkness[x] = rgb_darkness(x);
            }
        }
        return true;
    }

    bool begin_bands() {
        std::array<char, 1024> why{};
        if (!TIFFRGBAImageBegin(&rgba, tiff, 0, why.data())) {
            failure = std::string("This kind of TIFF picture cannot be read: ") + why.data();
            if (failure.back() != '.') failure += ".";
            return false;
        }
        rgba_begun = true;
        rgba.req_orientation = ORIENTATION_TOPLEFT;
        uint32_t natural = 0;
        if (TIFFIsTiled(tiff)) {
            natural = field_or<uint32_t>(tiff, TIFFTAG_TILELENGTH, 1);
        } else {
            natural = field_or<uint32_t>(tiff, TIFFTAG_ROWSPERSTRIP, full.height);
        }
        const auto most = static_cast<uint32_t>(
            std::max<std::size_t>(1, band_limit / (std::size_t{full.width} * 4)));
        band_rows = std::clamp<uint32_t>(natural, 1, most);
        band.assign(std::size_t{full.width} * band_rows, 0);
        band_top = 0;
        band_filled = 0;
        return true;
    }

    bool band_row() {
        if (next >= band_top + band_filled) {
            band_top = next;
            band_filled = std::min(band_rows, full.height - next);
            rgba.row_offset = static_cast<int>(band_top);
            rgba.col_offset = 0;
            if (!TIFFRGBAImageGet(&rgba, band.data(), full.width, band_filled) ||
                !source.error.empty()) {
                return fail("The TIFF data is damaged");
            }
        }
        const uint32_t* pixels = &band[std::size_t{next - band_top} * full.width];
        for (uint32_t x = 0; x < full.width; ++x) {
            const uint32_t p = pixels[x];
            darkness[x] =
                associated_darkness(luminance(TIFFGetR(p), TIFFGetG(p), TIFFGetB(p)), TIFFGetA(p));
        }
        return true;
    }

    std::unique_ptr<input_file> file;
    tiff_source source;
    TIFF* tiff = nullptr;
    int pages = 1;
    picture_size full;
    uint16_t bits = 1;
    uint16_t samples_per_pixel = 1;
    bool white_is_zero = false;
    bool floating = false;
    bool alpha = false;
    bool premultiplied = false;
    reading how = reading::gray;
    std::array<uint8_t, 256> palette{};
    std::array<uint8_t, 256 * 3> palette_colours{};
    bool colour_wanted = false;
    std::vector<uint8_t> line_bytes;
    std::vector<uint8_t> darkness;
    std::vector<uint8_t> colours;
    TIFFRGBAImage rgba{};
    bool rgba_begun = false;
    std::vector<uint32_t> band;
    uint32_t band_rows = 1;
    uint32_t band_top = 0;
    uint32_t band_filled = 0;
    uint32_t next = 0;
};

// The stored rows of a one-sample picture in strips: row by row through libtiff's scanline
// reading, which keeps one strip's decoder going, or for samples wider than 8 bits (whose rows
// the row reading takes a byte a pixel, the rows of a strip following one another) strip by
// strip.
class stored_rows : public decompressed_rows {
public:
    stored_rows(std::unique_ptr<input_file> opened, uint16_t image_width, uint16_t file_bits)
        : file(std::move(opened)), width(image_width) {
        source.file = file.get();
        bits = file_bits;
    }
    ~stored_rows() override {
        if (tiff != nullptr) TIFFClose(tiff);
    }
    stored_rows(const stored_rows&) = delete;
    stored_rows& operator=(const stored_rows&) = delete;

    bool start(std::string& failure) {
        tiff = open_with_libtiff(source);
        if (tiff == nullptr) {
            failure = "libtiff cannot read the file" +
                      (source.error.empty() ? std::string(".") : ": " + source.error);
            return false;
        }
        length = field_or<uint32_t>(tiff, TIFFTAG_IMAGELENGTH, 0);
        row_bytes = bits == 1  ? (std::size_t{width} + 7) / 8
                    : bits < 4 ? (std::size_t{width} + 3) / 4
                    : bits < 8 ? (std::size_t{width} + 1) / 2
                               : width;
        by_strips = bits > 8;
        const tmsize_t line = TIFFScanlineSize(tiff);
        if (by_strips) {
            rows_per_strip =
                std::max<uint32_t>(1, field_or<uint32_t>(tiff, TIFFTAG_ROWSPERSTRIP, length));
            const tmsize_t strip = TIFFStripSize(tiff);
            if (strip <= 0 || static_cast<uint64_t>(strip) > allocation_limit) {
                failure = "The strips of the file are too large to decompress.";
                return false;
            }
            buffer.assign(static_cast<std::size_t>(strip), 0);
        } else {
            if (line <= 0 || static_cast<uint64_t>(line) > allocation_limit) {
                failure = "The rows of the file have no size libtiff can read.";
                return false;
            }
            buffer.assign(std::max(static_cast<std::size_t>(line), row_bytes), 0);
        }
        return true;
    }

    bool next_row(std::vector<uint8_t>& row) override {
        // After a damaged row libtiff cannot go on in order: the rest add nothing.
        if (next >= length || broken) return false;
        row.assign(row_bytes, 0);
        if (by_strips) {
            const uint32_t strip = next / rows_per_strip;
            if (strip != loaded_strip) {
                loaded_strip = strip;
                const tmsize_t got = TIFFReadEncodedStrip(tiff, strip, buffer.data(),
                                                          static_cast<tmsize_t>(buffer.size()));
                strip_bytes = got > 0 ? static_cast<std::size_t>(got) : 0;
            }
            const std::size_t from = std::size_t{next % rows_per_strip} * row_bytes;
            if (from < strip_bytes) {
                std::copy_n(buffer.begin() + static_cast<std::ptrdiff_t>(from),
                            std::min(row_bytes, strip_bytes - from), row.begin());
            } else {
                // A row that its strip does not hold adds nothing.
                row.clear();
            }
        } else if (TIFFReadScanline(tiff, buffer.data(), next, 0) >= 0) {
            std::copy_n(buffer.begin(), row_bytes, row.begin());
        } else {
            broken = true;
        }
        ++next;
        return true;
    }

private:
    std::unique_ptr<input_file> file;
    tiff_source source;
    TIFF* tiff = nullptr;
    uint16_t width;
    uint32_t length = 0;
    std::size_t row_bytes = 0;
    bool by_strips = false;
    uint32_t rows_per_strip = 1;
    uint32_t loaded_strip = UINT32_MAX;
    std::size_t strip_bytes = 0;
    bool broken = false;
    std::vector<uint8_t> buffer;
    uint32_t next = 0;
};

// Any other picture through the picture decoder, as one 8-bit gray sample a pixel.
class gray_rows : public decompressed_rows {
public:
    gray_rows(std::unique_ptr<tiff_decoder> decoder, uint16_t image_width)
        : decoder(std::move(decoder)), width(image_width) {
        bits = 8;
    }
    bool next_row(std::vector<uint8_t>& row) override {
        picture_row decoded;
        if (done || !decoder->next_row(decoded)) {
            // A damaged picture's remaining rows add nothing.
            if (!decoder->failure.empty() && next < decoder->size().height) {
                row.assign(width, 0);
                ++next;
                done = true;
                return true;
            }
            return false;
        }
        row.assign(width, 0);
        for (uint32_t x = 0; x < std::min<uint32_t>(decoded.count, width); ++x) {
            row[x] = static_cast<uint8_t>(255 - decoded.darkness[x]);
        }
        ++next;
        return true;
    }

private:
    std::unique_ptr<tiff_decoder> decoder;
    uint16_t width;
    uint32_t next = 0;
    bool done = false;
};

}  // namespace

std::unique_ptr<decompressed_rows> open_decompressed_rows(std::unique_ptr<input_file> file,
                                                          uint16_t image_width,
                                                          uint16_t bits_per_sample,
                                                          std::string& failure) {
    tiff_source probe;
    probe.file = file.get();
    TIFF* tiff = open_with_libtiff(probe);
    if (tiff == nullptr) {
        failure = "libtiff cannot read the file" +
                  (probe.error.empty() ? std::string(".") : ": " + probe.error);
        return nullptr;
    }
    const bool one_sample = field_or<uint16_t>(tiff, TIFFTAG_SAMPLESPERPIXEL, 1) == 1;
    const bool simple = one_sample && !TIFFIsTiled(tiff);
    TIFFClose(tiff);
    if (simple) {
        auto rows = std::make_unique<stored_rows>(std::move(file), image_width, bits_per_sample);
        if (!rows->start(failure)) return nullptr;
        return rows;
    }
    auto decoder = std::make_unique<tiff_decoder>(std::move(file));
    if (!decoder->start() || !decoder->open_page(0)) {
        failure = decoder->failure;
        return nullptr;
    }
    return std::make_unique<gray_rows>(std::move(decoder), image_width);
}

std::unique_ptr<picture_decoder> open_tiff(picture_source& source, std::string& failure) {
    return started_decoder(std::make_unique<tiff_decoder>(std::move(source.file)), failure);
}

#else

std::unique_ptr<picture_decoder> open_tiff(picture_source&, std::string& failure) {
    failure = built_without("compressed TIFF", "libtiff");
    return nullptr;
}

std::unique_ptr<decompressed_rows> open_decompressed_rows(std::unique_ptr<input_file>, uint16_t,
                                                          uint16_t, std::string& failure) {
    failure = built_without("compressed TIFF", "libtiff");
    return nullptr;
}

#endif

}  // namespace tg
