// WebP pictures through libwebp: still pictures decoded to RGBA by its incremental decoder,
// fed the file a block at a time and scaled down by the library when the dots are large
// enough; animations through its animation decoder, which reads the whole file and gives each
// frame whole as the animation shows it.
#include "import/picture_formats.h"

#if TAVREL_WEBP
#include <webp/decode.h>
#include <webp/demux.h>

#include <algorithm>
#include <vector>

#include "import/picture_gray.h"
#endif

namespace tg {

#if TAVREL_WEBP
namespace {

// The file is handed to libwebp in blocks of this size.
constexpr std::size_t input_block = std::size_t{1} << 16;
// The features of a still picture stand in its first bytes, after any colour profile: beyond
// this much its start is refused.
constexpr std::size_t head_limit = std::size_t{16} << 20;
// Larger animations and lossless pictures are refused before they are read into memory.
constexpr uint32_t file_limit = uint32_t{256} << 20;
// libwebp decodes a whole picture at once, four bytes a pixel, and an animation into two
// canvases; beyond these sizes the memory it would take is refused.
constexpr uint64_t decoded_pixel_limit = 100'000'000;
constexpr uint64_t animation_pixel_limit = 50'000'000;
// The pixels of a scaled output picture (4 bytes each) beyond which a smaller scale is taken.
constexpr uint64_t output_pixel_limit = uint64_t{1} << 18;

std::string reason_of(VP8StatusCode status) {
    switch (status) {
        case VP8_STATUS_OUT_OF_MEMORY:
            return no_memory_for_picture;
        case VP8_STATUS_NOT_ENOUGH_DATA:
            return "The file ends before the picture does.";
        case VP8_STATUS_UNSUPPORTED_FEATURE:
            return "The WebP picture uses a feature that libwebp does not read.";
        default:
            return "The WebP data is damaged.";
    }
}

class webp_decoder : public picture_decoder {
public:
    explicit webp_decoder(std::unique_ptr<input_file> opened) : file(std::move(opened)) {}

    bool start() {
        if (!read_head()) return false;
        full = {static_cast<uint32_t>(features.width), static_cast<uint32_t>(features.height)};
        if (!allow_size(full)) return false;
        return !features.has_animation || start_animation();
    }
    ~webp_decoder() override {
        if (animation != nullptr) WebPAnimDecoderDelete(animation);
        if (incremental != nullptr) WebPIDelete(incremental);
        if (decoded) WebPFreeDecBuffer(&config.output);
    }
    webp_decoder(const webp_decoder&) = delete;
    webp_decoder& operator=(const webp_decoder&) = delete;

    int page_count() const override { return frames; }
    bool open_page(int page) override {
        chosen = std::clamp(page, 0, frames - 1);
        return true;
    }
    picture_size size() const override { return full; }
    int reduce(int reduction) override {
        // A lossless picture is decoded whole, so that its dots are exactly its pixels' averages;
        // libwebp's scaling resamples.
        if (begun || features.has_animation || features.format == 2) return used;
        used = reduction >= 16                    ? 16
               : reduction >= 8                   ? 8
               : reduction == 2 || reduction == 4 ? reduction
                                                  : 1;
        // libwebp gives rows only out of a whole output picture: a sixteenth is taken only where
        // an eighth would hold more than output_pixel_limit, so that other pictures keep their
        // dots.
        if (used == 16 && reduced_pixels(8) <= output_pixel_limit) used = 8;
        return used;
    }
    bool ask_colour() override {
        if (begun) return false;
        colour_wanted = true;
        return true;
    }

    bool next_row(picture_row& row) override {
        if (!begun) {
            begun = true;
            if (!(features.has_animation ? decode_frame() : begin_still())) return false;
        }
        if (!failure.empty() || next >= rows) return false;
        if (next >= ready && !decode_more()) return false;
        const uint8_t* rgba = pixels + std::size_t{next} * stride;
        uint8_t* const out = darkness.data();
        for (uint32_t x = 0; x < columns; ++x) {
            const uint8_t* p = rgba + std::size_t{x} * 4;
            out[x] = darkness_of_rgba8(p[0], p[1], p[2], p[3]);
        }
        row = {next, 0, 1, columns, darkness.data()};
        if (colour_wanted) {
            for (uint32_t x = 0; x < columns; ++x) {
                const uint8_t* p = rgba + std::size_t{x} * 4;
                for (std::size_t k = 0; k < 3; ++k) colours[x * 3 + k] = over_white_8(p[k], p[3]);
            }
            row.colour = colours.data();
        }
        ++next;
        return true;
    }

private:
    uint64_t reduced_pixels(int reduction) const {
        return uint64_t{reduced_side(full.width, reduction)} * reduced_side(full.height, reduction);
    }

    bool out_of_memory() {
        failure = no_memory_for_picture;
        return false;
    }

    // Reads the start of the file until libwebp knows the picture's features from it.
    bool read_head() {
        file->seek(0);
        std::size_t wanted = input_block;
        for (;;) {
            const std::size_t had = head.size();
            head.resize(wanted);
            head.resize(had + file->read(head.data() + had, wanted - had));
            const VP8StatusCode status = WebPGetFeatures(head.data(), head.size(), &features);
            if (status == VP8_STATUS_OK) return true;
            if (status != VP8_STATUS_NOT_ENOUGH_DATA || head.size() < wanted ||
                wanted >= head_limit) {
                failure = reason_of(status);
                return false;
            }
            wanted *= 2;
        }
    }

    // The rest of the file after its start, for the readings that take it whole.
    bool read_rest() {
        if (file->size() > file_limit) {
            failure = "The file is larger than the 256 MB a WebP picture may take.";
            return false;
        }
        const std::size_t had = head.size();
        head.resize(std::max<std::size_t>(file->size(), had));
        if (file->read(head.data() + had, head.size() - had) != head.size() - had) {
            failure = "The file could not be read whole.";
            return false;
        }
        return true;
    }

    // libwebp's animation decoder reads the whole file at once.
    bool start_animation() {
        if (uint64_t{full.width} * full.height > animation_pixel_limit) {
            failure = "The WebP animation is larger than the 50 million pixels read.";
            return false;
        }
        if (!read_rest()) return false;
        WebPAnimDecoderOptions options;
        if (!WebPAnimDecoderOptionsInit(&options)) return out_of_memory();
        options.color_mode = MODE_RGBA;
        options.use_threads = 0;
        const WebPData whole{head.data(), head.size()};
        animation = WebPAnimDecoderNew(&whole, &options);
        WebPAnimInfo info{};
        if (animation == nullptr || !WebPAnimDecoderGetInfo(animation, &info)) {
            failure = "The WebP animation is damaged.";
            return false;
        }
        frames = static_cast<int>(std::min<uint32_t>(info.frame_count, 65535));
        if (frames < 1) {
            failure = "The WebP animation holds no picture.";
            return false;
        }
        return true;
    }

    // A still picture goes to libwebp's incremental decoder, which takes the file a block at a
    // time and keeps only what it still needs; its rows are given as soon as they are decoded.
    bool begin_still() {
        if (!WebPInitDecoderConfig(&config)) return out_of_memory();
        config.output.colorspace = MODE_RGBA;
        // libwebp filters each row of blocks on a thread of its own while it decodes the next.
        config.options.use_threads = 1;
        if (used > 1) {
            config.options.use_scaling = 1;
            config.options.scaled_width = static_cast<int>(reduced_side(full.width, used));
            config.options.scaled_height = static_cast<int>(reduced_side(full.height, used));
        }
        if (reduced_pixels(used) > decoded_pixel_limit) {
            failure = "The WebP picture is larger than the 100 million pixels decoded at once.";
            return false;
        }
        columns = static_cast<uint32_t>(config.options.use_scaling ? config.options.scaled_width
                                                                   : features.width);
        rows = static_cast<uint32_t>(config.options.use_scaling ? config.options.scaled_height
                                                                : features.height);
        darkness.assign(columns, 0);
        if (colour_wanted) colours.assign(std::size_t{columns} * 3, 0);
        if (features.format == 2) return decode_lossless();
        incremental = WebPIDecode(nullptr, 0, &config);
        if (incremental == nullptr) return out_of_memory();
        decoded = true;
        return true;
    }

    // libwebp holds a lossless picture whole while it decodes it, and twice over when it is
    // fed in blocks: it is decoded from the whole file at once instead.
    bool decode_lossless() {
        if (!read_rest()) return false;
        const VP8StatusCode status = WebPDecode(head.data(), head.size(), &config);
        decoded = true;
        if (status != VP8_STATUS_OK) {
            failure = reason_of(status);
            return false;
        }
        pixels = config.output.u.RGBA.rgba;
        stride = static_cast<std::size_t>(config.output.u.RGBA.stride);
        ready = rows;
        return true;
    }

    // Hands libwebp the next blocks of the file until the next row is decoded.
    bool decode_more() {
        if (incremental == nullptr) {
            failure = "The WebP data is damaged.";
            return false;
        }
        while (next >= ready) {
            std::vector<uint8_t>& block = head;
            if (!head_given) {
                head_given = true;
            } else {
                block.resize(input_block);
                block.resize(file->read(block.data(), block.size()));
            }
            if (block.empty()) {
                failure = reason_of(VP8_STATUS_NOT_ENOUGH_DATA);
                return false;
            }
            const VP8StatusCode status = WebPIAppend(incremental, block.data(), block.size());
            if (status != VP8_STATUS_OK && status != VP8_STATUS_SUSPENDED) {
                failure = reason_of(status);
                return false;
            }
            int last_row = 0;
            int width = 0;
            int height = 0;
            int row_bytes = 0;
            const uint8_t* decoded_pixels =
                WebPIDecGetRGB(incremental, &last_row, &width, &height, &row_bytes);
            if (decoded_pixels != nullptr) {
                pixels = decoded_pixels;
                stride = static_cast<std::size_t>(row_bytes);
                ready = static_cast<uint32_t>(std::clamp(last_row, 0, static_cast<int>(rows)));
            }
            if (status == VP8_STATUS_OK && next >= ready) {
                failure = "The WebP data is damaged.";
                return false;
            }
        }
        return true;
    }

    bool decode_frame() {
        uint8_t* frame = nullptr;
        int timestamp = 0;
        for (int i = 0; i <= chosen; ++i) {
            if (!WebPAnimDecoderGetNext(animation, &frame, &timestamp)) {
                failure = "The WebP animation is damaged.";
                return false;
            }
        }
        columns = full.width;
        rows = full.height;
        ready = rows;
        pixels = frame;
        stride = std::size_t{full.width} * 4;
        darkness.assign(columns, 0);
        if (colour_wanted) colours.assign(std::size_t{columns} * 3, 0);
        return true;
    }

    std::unique_ptr<input_file> file;
    // The start of the file, read for the features (the whole file for an animation), then
    // the block being handed to libwebp.
    std::vector<uint8_t> head;
    bool head_given = false;
    WebPBitstreamFeatures features{};
    WebPDecoderConfig config{};
    bool decoded = false;
    WebPIDecoder* incremental = nullptr;
    WebPAnimDecoder* animation = nullptr;
    picture_size full;
    int frames = 1;
    int chosen = 0;
    int used = 1;
    bool begun = false;
    const uint8_t* pixels = nullptr;
    std::size_t stride = 0;
    uint32_t columns = 0;
    uint32_t rows = 0;
    // The rows decoded so far.
    uint32_t ready = 0;
    uint32_t next = 0;
    bool colour_wanted = false;
    std::vector<uint8_t> darkness;
    std::vector<uint8_t> colours;
};

}  // namespace

std::unique_ptr<picture_decoder> open_webp(picture_source& source, std::string& failure) {
    return started_decoder(std::make_unique<webp_decoder>(std::move(source.file)), failure);
}

#else

std::unique_ptr<picture_decoder> open_webp(picture_source&, std::string& failure) {
    failure = built_without("WebP", "libwebp");
    return nullptr;
}

#endif

}  // namespace tg
