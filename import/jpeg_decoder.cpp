// JPEG pictures through libjpeg-turbo: decoded straight to gray by the library, at 1/2, 1/4 or
// 1/8 of the size when the dots are large enough, scanline by scanline from the file. A
// warning of the library (a file cut short, damaged data) counts as damage. The library
// reports errors by a long jump, so every call into it goes through one guarded function with
// nothing in its frame that needs a destructor.
#include "import/picture_formats.h"

#if TAVREL_JPEG
#include <csetjmp>
#include <cstdio>
// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>
// After jpeglib.h: the warning codes and the macro that emits one.
#include <jerror.h>

#include <algorithm>
#include <array>
#include <vector>

#include "import/picture_gray.h"
#endif

namespace tg {

#if TAVREL_JPEG
namespace {

constexpr std::size_t input_chunk = 65536;

struct jpeg_reader {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    jpeg_source_mgr source{};
    std::jmp_buf escape{};
    std::array<char, JMSG_LENGTH_MAX> message{};
    bool damaged = false;
    input_file* file = nullptr;
    std::array<JOCTET, input_chunk> chunk{};
};

jpeg_reader& reader_of(j_common_ptr common) {
    return *static_cast<jpeg_reader*>(common->client_data);
}

[[noreturn]] void on_error(j_common_ptr common) {
    jpeg_reader& reader = reader_of(common);
    common->err->format_message(common, reader.message.data());
    std::longjmp(reader.escape, 1);
}

void on_message(j_common_ptr common, int level) {
    // Level -1 is a warning: the data is damaged but the library would go on.
    if (level >= 0) return;
    jpeg_reader& reader = reader_of(common);
    if (!reader.damaged) common->err->format_message(common, reader.message.data());
    reader.damaged = true;
}

void start_source(j_decompress_ptr) {}

boolean fill_source(j_decompress_ptr info) {
    jpeg_reader& reader = reader_of(reinterpret_cast<j_common_ptr>(info));
    const std::size_t got = reader.file->read(reader.chunk.data(), reader.chunk.size());
    if (got == 0) {
        // As the library's own sources do: an end of image, and a warning that marks damage.
        reader.chunk[0] = 0xFF;
        reader.chunk[1] = JPEG_EOI;
        reader.source.bytes_in_buffer = 2;
        WARNMS(info, JWRN_JPEG_EOF);
    } else {
        reader.source.bytes_in_buffer = got;
    }
    reader.source.next_input_byte = reader.chunk.data();
    return TRUE;
}

void skip_source(j_decompress_ptr info, long count) {
    jpeg_reader& reader = reader_of(reinterpret_cast<j_common_ptr>(info));
    while (count > 0) {
        if (reader.source.bytes_in_buffer == 0) fill_source(info);
        const auto step = static_cast<std::size_t>(
            std::min<long>(count, static_cast<long>(reader.source.bytes_in_buffer)));
        reader.source.next_input_byte += step;
        reader.source.bytes_in_buffer -= step;
        count -= static_cast<long>(step);
    }
}

void end_source(j_decompress_ptr) {}

enum class step { create, header, start, scanline };

// Large progressive pictures hold all their coefficients in memory; beyond this the library
// reports an error instead of growing further.
constexpr long memory_limit = 200L << 20;

// One call into the library; false when it reported an error.
bool guarded(jpeg_reader& reader, step what, JSAMPROW row) {
    if (setjmp(reader.escape) != 0) return false;
    switch (what) {
        case step::create:
            jpeg_create_decompress(&reader.info);
            reader.info.mem->max_memory_to_use = memory_limit;
            break;
        case step::header:
            jpeg_read_header(&reader.info, TRUE);
            break;
        case step::start:
            jpeg_start_decompress(&reader.info);
            break;
        case step::scanline:
            jpeg_read_scanlines(&reader.info, &row, 1);
            break;
    }
    return true;
}

class jpeg_decoder : public picture_decoder {
public:
    explicit jpeg_decoder(std::unique_ptr<input_file> opened)
        : file(std::move(opened)), reader(std::make_unique<jpeg_reader>()) {
        reader->file = file.get();
        reader->info.err = jpeg_std_error(&reader->errors);
        reader->errors.error_exit = on_error;
        reader->errors.emit_message = on_message;
        reader->info.client_data = reader.get();
        created = guarded(*reader, step::create, nullptr);
        if (!created) return;
        reader->source.init_source = start_source;
        reader->source.fill_input_buffer = fill_source;
        reader->source.skip_input_data = skip_source;
        reader->source.resync_to_restart = jpeg_resync_to_restart;
        reader->source.term_source = end_source;
        reader->info.src = &reader->source;
    }
    ~jpeg_decoder() override {
        if (created) jpeg_destroy_decompress(&reader->info);
    }
    jpeg_decoder(const jpeg_decoder&) = delete;
    jpeg_decoder& operator=(const jpeg_decoder&) = delete;

    bool start() {
        if (!created) {
            failure = no_memory_for_picture;
            return false;
        }
        if (!call(step::header, nullptr)) return false;
        full = {reader->info.image_width, reader->info.image_height};
        if (!allow_size(full)) return false;
        // CMYK pictures are not turned into gray by the library; they come as CMYK.
        cmyk =
            reader->info.jpeg_color_space == JCS_CMYK || reader->info.jpeg_color_space == JCS_YCCK;
        reader->info.out_color_space = cmyk ? JCS_CMYK : JCS_GRAYSCALE;
        return true;
    }

    int page_count() const override { return 1; }
    bool open_page(int) override { return true; }
    picture_size size() const override { return full; }

    int reduce(int reduction) override {
        if (begun) return used;
        // The library's smallest scale is an eighth.
        used = reduction >= 8 ? 8 : reduction == 2 || reduction == 4 ? reduction : 1;
        reader->info.scale_num = 1;
        reader->info.scale_denom = static_cast<unsigned>(used);
        return used;
    }

    // A colour picture is then decoded to its luminance and colour differences, so that its
    // darkness is the very luminance the gray reading gives.
    bool holds_colour() const override { return reader->info.jpeg_color_space != JCS_GRAYSCALE; }
    bool ask_colour() override {
        if (begun) return false;
        colour_wanted = true;
        if (reader->info.jpeg_color_space == JCS_YCbCr) reader->info.out_color_space = JCS_YCbCr;
        if (reader->info.jpeg_color_space == JCS_RGB) reader->info.out_color_space = JCS_RGB;
        return true;
    }

    bool next_row(picture_row& row) override {
        if (!begun) {
            begun = true;
            if (!call(step::start, nullptr)) return false;
            const std::size_t width = reader->info.output_width;
            samples.assign(width * static_cast<std::size_t>(reader->info.output_components), 0);
            darkness.assign(width, 0);
            if (colour_wanted) colours.assign(width * 3, 0);
        }
        if (!failure.empty() || reader->info.output_scanline >= reader->info.output_height) {
            return false;
        }
        const uint32_t y = reader->info.output_scanline;
        if (!call(step::scanline, samples.data())) return false;
        const uint32_t width = reader->info.output_width;
        // Local pointers: a store through one must not make the compiler load the others again.
        uint8_t* const out = darkness.data();
        const JSAMPLE* const in = samples.data();
        if (reader->info.out_color_space == JCS_GRAYSCALE) {
            for (uint32_t x = 0; x < width; ++x) out[x] = darkness_of_gray(in[x]);
        } else if (reader->info.out_color_space == JCS_YCbCr) {
            for (uint32_t x = 0; x < width; ++x) out[x] = darkness_of_gray(in[std::size_t{x} * 3]);
        } else {
            for (uint32_t x = 0; x < width; ++x) {
                uint8_t rgb[3];
                colour_at(x, rgb);
                out[x] = darkness_of_rgba8(rgb[0], rgb[1], rgb[2], 255);
            }
        }
        row = {y, 0, 1, width, darkness.data()};
        if (colour_wanted) {
            for (uint32_t x = 0; x < width; ++x) colour_at(x, &colours[std::size_t{x} * 3]);
            row.colour = colours.data();
        }
        return true;
    }

private:
    // One guarded call; an error of the library, like a warning, ends the reading with its
    // reason said.
    bool call(step what, JSAMPROW row) {
        if (guarded(*reader, what, row)) return fail_on_damage();
        const int code = reader->errors.msg_code;
        failure = code == JERR_OUT_OF_MEMORY || code == JERR_NO_BACKING_STORE
                      ? std::string(no_memory_for_picture)
                      : damage_reason();
        return false;
    }

    bool fail_on_damage() {
        if (reader->damaged || reader->message[0] != '\0') {
            failure = damage_reason();
            return false;
        }
        return true;
    }

    std::string damage_reason() const {
        return std::string("The JPEG data is damaged: ") + reader->message.data() + ".";
    }

    void colour_at(uint32_t x, uint8_t* to) const {
        switch (reader->info.out_color_space) {
            case JCS_GRAYSCALE:
                to[0] = to[1] = to[2] = samples[x];
                break;
            case JCS_CMYK: {
                // Adobe's CMYK JPEGs hold the inks inverted: 255 is no ink.
                const uint8_t* ink = &samples[std::size_t{x} * 4];
                const uint32_t k = ink[3];
                for (int c = 0; c < 3; ++c) to[c] = static_cast<uint8_t>(ink[c] * k / 255);
                break;
            }
            case JCS_YCbCr:
                rgb_of_ycc(&samples[std::size_t{x} * 3], to);
                break;
            default:
                std::copy_n(&samples[std::size_t{x} * 3], 3, to);
                break;
        }
    }

    // JFIF's colour of a luminance and two colour differences, in 16-bit fixed point.
    static void rgb_of_ycc(const JSAMPLE* ycc, uint8_t* to) {
        const int32_t luma = int32_t{ycc[0]} << 16;
        const int32_t blue = ycc[1] - 128;
        const int32_t red = ycc[2] - 128;
        const int32_t half = 1 << 15;
        const int32_t levels[3] = {luma + 91881 * red + half,
                                   luma - 22554 * blue - 46802 * red + half,
                                   luma + 116130 * blue + half};
        for (std::size_t c = 0; c < 3; ++c) {
            to[c] = static_cast<uint8_t>(std::clamp(levels[c] >> 16, 0, 255));
        }
    }

    std::unique_ptr<input_file> file;
    std::unique_ptr<jpeg_reader> reader;
    bool created = false;
    picture_size full;
    bool cmyk = false;
    bool begun = false;
    int used = 1;
    bool colour_wanted = false;
    std::vector<JSAMPLE> samples;
    std::vector<uint8_t> darkness;
    std::vector<uint8_t> colours;
};

}  // namespace

std::unique_ptr<picture_decoder> open_jpeg(picture_source& source, std::string& failure) {
    return started_decoder(std::make_unique<jpeg_decoder>(std::move(source.file)), failure);
}

#else

std::unique_ptr<picture_decoder> open_jpeg(picture_source&, std::string& failure) {
    failure = built_without("JPEG", "libjpeg");
    return nullptr;
}

#endif

}  // namespace tg
