// GIF pictures through giflib. The file is read twice: once to count its frames without
// decoding them, then up to the chosen frame, as an animation shows it. The frames before the
// chosen one are composed on a canvas whose rows are taken only as a frame draws on them (an
// untouched row is white paper): a frame disposed of "to previous" leaves the canvas as it was
// and is passed over undecoded, one disposed of "to background" only clears its area, the
// others are drawn. The chosen frame is given row by row as giflib decodes it, over the
// canvas, with the canvas rows above and below it; the first frame needs no canvas at all.
// Transparent pixels are white paper.
#include "import/picture_formats.h"

#if TAVREL_GIF
#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "import/picture_gray.h"
#endif

namespace tg {

#if TAVREL_GIF
namespace {

int read_gif(GifFileType* gif, GifByteType* bytes, int count) {
    auto* file = static_cast<input_file*>(gif->UserData);
    return static_cast<int>(file->read(bytes, static_cast<std::size_t>(count)));
}

std::string reason_of(int error) {
    if (error == D_GIF_ERR_READ_FAILED) return "The file ends before the picture does.";
    const char* text = GifErrorString(error);
    return std::string("The GIF data is damaged: ") + (text != nullptr ? text : "unknown error") +
           ".";
}

// An open giflib reader, closed when it goes.
class gif_reader {
public:
    explicit gif_reader(input_file& file) {
        file.seek(0);
        gif = DGifOpen(&file, read_gif, &error);
    }
    ~gif_reader() {
        int ignored = 0;
        if (gif != nullptr) DGifCloseFile(gif, &ignored);
    }
    gif_reader(const gif_reader&) = delete;
    gif_reader& operator=(const gif_reader&) = delete;

    GifFileType* gif = nullptr;
    int error = 0;
};

struct frame_rule {
    int disposal = DISPOSAL_UNSPECIFIED;
    int transparent = NO_TRANSPARENT_COLOR;
};

// Reads an extension; a graphic control block sets the rule of the next frame.
bool read_extension(GifFileType* gif, frame_rule* rule) {
    int code = 0;
    GifByteType* block = nullptr;
    if (DGifGetExtension(gif, &code, &block) == GIF_ERROR) return false;
    if (rule != nullptr && code == GRAPHICS_EXT_FUNC_CODE && block != nullptr && block[0] >= 4) {
        GraphicsControlBlock control{};
        if (DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK) {
            rule->disposal = control.DisposalMode;
            rule->transparent = control.TransparentColor;
        }
    }
    while (block != nullptr) {
        if (DGifGetExtensionNext(gif, &block) == GIF_ERROR) return false;
    }
    return true;
}

// Passes over the compressed data of the frame whose description was just read.
bool skip_frame_data(GifFileType* gif) {
    int code_size = 0;
    GifByteType* block = nullptr;
    if (DGifGetCode(gif, &code_size, &block) == GIF_ERROR) return false;
    while (block != nullptr) {
        if (DGifGetCodeNext(gif, &block) == GIF_ERROR) return false;
    }
    return true;
}

// The line of the frame that the i-th line of an interlaced frame is: every 8th from 0,
// every 8th from 4, every 4th from 2, then every other from 1.
uint32_t interlaced_line(uint32_t i, uint32_t height) {
    constexpr uint32_t passes[4][2] = {{0, 8}, {4, 8}, {2, 4}, {1, 2}};
    for (const auto& pass : passes) {
        const uint32_t lines = height > pass[0] ? (height - pass[0] + pass[1] - 1) / pass[1] : 0;
        if (i < lines) return pass[0] + i * pass[1];
        i -= lines;
    }
    return height;
}

// One frame's place on the screen, its colours as darkness (and red, green, blue) by index,
// and the buffer of its lines.
struct frame {
    uint32_t left = 0;
    uint32_t top = 0;
    uint32_t width = 0;
    uint32_t height = 0;
    bool interlaced = false;
    frame_rule rule;
    std::array<uint8_t, 256> shade{};
    std::array<uint8_t, 256 * 3> rgb{};
    std::vector<GifPixelType> line;

    // The end of the columns and of the lines of the screen that the frame covers.
    uint32_t end_x(uint32_t screen_width) const {
        return static_cast<uint32_t>(std::min<uint64_t>(uint64_t{left} + width, screen_width));
    }
    uint32_t end_y(uint32_t screen_height) const {
        return static_cast<uint32_t>(std::min<uint64_t>(uint64_t{top} + height, screen_height));
    }
    // The screen line of the frame's i-th decoded line.
    uint64_t line_y(uint32_t i) const {
        return uint64_t{top} + (interlaced ? interlaced_line(i, height) : i);
    }
};

class gif_decoder : public picture_decoder {
public:
    explicit gif_decoder(std::unique_ptr<input_file> opened) : file(std::move(opened)) {}

    // Counts the frames.
    bool start() {
        gif_reader counting(*file);
        if (counting.gif == nullptr) return fail(counting.error);
        full = {static_cast<uint32_t>(std::max(0, counting.gif->SWidth)),
                static_cast<uint32_t>(std::max(0, counting.gif->SHeight))};
        if (!allow_size(full)) return false;
        for (;;) {
            GifRecordType type = UNDEFINED_RECORD_TYPE;
            if (DGifGetRecordType(counting.gif, &type) == GIF_ERROR) {
                // A file whose last frame is whole but that lacks the closing byte is kept.
                if (frames > 0 && counting.gif->Error == D_GIF_ERR_READ_FAILED) break;
                return fail(counting.gif->Error);
            }
            if (type == TERMINATE_RECORD_TYPE) break;
            if (type == IMAGE_DESC_RECORD_TYPE) {
                if (DGifGetImageDesc(counting.gif) == GIF_ERROR) return fail(counting.gif->Error);
                ++frames;
                if (!skip_frame_data(counting.gif)) return fail(counting.gif->Error);
            } else if (type == EXTENSION_RECORD_TYPE) {
                if (!read_extension(counting.gif, nullptr)) return fail(counting.gif->Error);
            }
        }
        if (frames == 0) {
            failure = "The GIF file holds no picture.";
            return false;
        }
        return true;
    }

    int page_count() const override { return frames; }
    bool open_page(int page) override {
        chosen = std::clamp(page, 0, frames - 1);
        return true;
    }
    picture_size size() const override { return full; }
    bool rows_in_order() const override { return !shown.interlaced; }
    bool ask_colour() override {
        if (begun) return false;
        colour_wanted = true;
        return true;
    }

    bool next_row(picture_row& row) override {
        if (!begun) {
            begun = true;
            if (!compose_before_chosen()) return false;
        }
        if (!failure.empty()) return false;
        // The canvas above the chosen frame, the frame's lines, then the canvas below it.
        if (next_above < above_end) return canvas_row(next_above++, row);
        while (frame_line < shown.height) {
            if (DGifGetLine(reader->gif, shown.line.data(), static_cast<int>(shown.width)) ==
                GIF_ERROR) {
                return fail(reader->gif->Error);
            }
            const uint64_t y = shown.line_y(frame_line++);
            if (y < full.height) return frame_row(static_cast<uint32_t>(y), row);
        }
        if (next_below < full.height) return canvas_row(next_below++, row);
        return false;
    }

private:
    bool fail(int error) {
        failure = reason_of(error);
        return false;
    }

    // Reads the frames before the chosen one onto the canvas, then the chosen one's description.
    bool compose_before_chosen() {
        reader = std::make_unique<gif_reader>(*file);
        GifFileType* gif = reader->gif;
        if (gif == nullptr) return fail(reader->error);
        white_darkness.assign(full.width, 0);
        if (colour_wanted) white_colour.assign(std::size_t{full.width} * 3, 255);
        frame_rule rule;
        for (int index = 0; index <= chosen;) {
            GifRecordType type = UNDEFINED_RECORD_TYPE;
            if (DGifGetRecordType(gif, &type) == GIF_ERROR) return fail(gif->Error);
            if (type == TERMINATE_RECORD_TYPE) break;
            if (type == EXTENSION_RECORD_TYPE) {
                if (!read_extension(gif, &rule)) return fail(gif->Error);
                continue;
            }
            if (type != IMAGE_DESC_RECORD_TYPE) continue;
            if (DGifGetImageDesc(gif) == GIF_ERROR) return fail(gif->Error);
            const bool last = index == chosen;
            frame& place = last ? shown : passed;
            describe(gif, rule, place);
            rule = frame_rule{};
            ++index;
            if (last) {
                above_end = std::min(place.top, full.height);
                next_below = place.end_y(full.height);
                if (next_below < above_end) next_below = above_end;
                return true;
            }
            // Drawn and then put back, or drawn and then cleared: only the clearing is left.
            if (place.rule.disposal == DISPOSE_PREVIOUS) {
                if (!skip_frame_data(gif)) return fail(gif->Error);
            } else if (place.rule.disposal == DISPOSE_BACKGROUND) {
                if (!skip_frame_data(gif)) return fail(gif->Error);
                clear(place);
            } else if (!draw(gif, place)) {
                return false;
            }
        }
        // The file ended before the chosen frame: the canvas as it is.
        above_end = full.height;
        next_below = full.height;
        return true;
    }

    void describe(GifFileType* gif, const frame_rule& rule, frame& place) const {
        const GifImageDesc& desc = gif->Image;
        place.left = static_cast<uint32_t>(std::max(0, desc.Left));
        place.top = static_cast<uint32_t>(std::max(0, desc.Top));
        place.width = static_cast<uint32_t>(std::max(0, desc.Width));
        place.height = static_cast<uint32_t>(std::max(0, desc.Height));
        place.interlaced = desc.Interlace;
        place.rule = rule;
        place.line.resize(place.width);
        const ColorMapObject* colours = desc.ColorMap != nullptr ? desc.ColorMap : gif->SColorMap;
        // Indexes past the map's end are white paper.
        place.shade.fill(0);
        place.rgb.fill(255);
        for (std::size_t i = 0; i < 256; ++i) {
            if (colours == nullptr) {
                place.shade[i] = darkness_of_gray(static_cast<uint8_t>(i));
                std::fill_n(&place.rgb[i * 3], 3, static_cast<uint8_t>(i));
            } else if (i < static_cast<std::size_t>(std::max(0, colours->ColorCount))) {
                const GifColorType& c = colours->Colors[i];
                place.shade[i] = darkness_of_rgba8(c.Red, c.Green, c.Blue, 255);
                place.rgb[i * 3] = c.Red;
                place.rgb[i * 3 + 1] = c.Green;
                place.rgb[i * 3 + 2] = c.Blue;
            }
        }
    }

    // A canvas row, taken (white) when first drawn on.
    uint8_t* drawn_row(uint32_t y) {
        if (darkness_rows.empty()) {
            darkness_rows.resize(full.height);
            if (colour_wanted) colour_rows.resize(full.height);
        }
        std::vector<uint8_t>& row = darkness_rows[y];
        if (row.empty()) {
            row.assign(full.width, 0);
            if (colour_wanted) colour_rows[y].assign(std::size_t{full.width} * 3, 255);
        }
        return row.data();
    }

    // The frame's pixels that are not transparent over the screen row given. Everything the
    // loops read is in locals: a store through the row must not make the compiler load it again.
    void lay_line(const frame& place, uint8_t* darkness, uint8_t* colour) const {
        const uint32_t left = place.left;
        const uint32_t count = place.end_x(full.width) - left;
        const GifPixelType* line = place.line.data();
        const uint8_t* shade = place.shade.data();
        uint8_t* to = darkness + left;
        const int transparent = place.rule.transparent;
        if (transparent == NO_TRANSPARENT_COLOR) {
            for (uint32_t i = 0; i < count; ++i) to[i] = shade[line[i]];
        } else {
            for (uint32_t i = 0; i < count; ++i) {
                if (line[i] != transparent) to[i] = shade[line[i]];
            }
        }
        if (colour == nullptr) return;
        const uint8_t* rgb = place.rgb.data();
        for (uint32_t i = 0; i < count; ++i) {
            if (line[i] != transparent)
                std::copy_n(&rgb[line[i] * 3u], 3, &colour[(left + i) * 3u]);
        }
    }

    bool draw(GifFileType* gif, frame& place) {
        for (uint32_t i = 0; i < place.height; ++i) {
            if (DGifGetLine(gif, place.line.data(), static_cast<int>(place.width)) == GIF_ERROR) {
                return fail(gif->Error);
            }
            const uint64_t y = place.line_y(i);
            if (y >= full.height || place.left >= full.width) continue;
            const auto at = static_cast<uint32_t>(y);
            uint8_t* darkness = drawn_row(at);
            lay_line(place, darkness, colour_wanted ? colour_rows[at].data() : nullptr);
        }
        return true;
    }

    // Disposal to the background: the frame's area becomes white paper again.
    void clear(const frame& place) {
        if (darkness_rows.empty() || place.left >= full.width) return;
        const uint32_t end = place.end_x(full.width);
        for (uint32_t y = place.top; y < place.end_y(full.height); ++y) {
            if (darkness_rows[y].empty()) continue;
            std::fill(darkness_rows[y].begin() + place.left, darkness_rows[y].begin() + end, 0);
            if (colour_wanted) {
                std::fill(colour_rows[y].begin() + place.left * 3, colour_rows[y].begin() + end * 3,
                          255);
            }
        }
    }

    bool canvas_row(uint32_t y, picture_row& row) {
        const bool drawn = !darkness_rows.empty() && !darkness_rows[y].empty();
        row = {y, 0, 1, full.width, drawn ? darkness_rows[y].data() : white_darkness.data()};
        if (colour_wanted) row.colour = drawn ? colour_rows[y].data() : white_colour.data();
        return true;
    }

    // The chosen frame's line over the canvas row it lands on.
    bool frame_row(uint32_t y, picture_row& row) {
        const bool drawn = !darkness_rows.empty() && !darkness_rows[y].empty();
        const bool whole = shown.left == 0 && shown.width >= full.width &&
                           shown.rule.transparent == NO_TRANSPARENT_COLOR;
        out_darkness.resize(full.width);
        if (!whole) {
            const uint8_t* under = drawn ? darkness_rows[y].data() : white_darkness.data();
            std::copy_n(under, full.width, out_darkness.data());
        }
        uint8_t* colour = nullptr;
        if (colour_wanted) {
            out_colour.resize(std::size_t{full.width} * 3);
            const uint8_t* under = drawn ? colour_rows[y].data() : white_colour.data();
            std::copy_n(under, out_colour.size(), out_colour.data());
            colour = out_colour.data();
        }
        if (shown.left < full.width) lay_line(shown, out_darkness.data(), colour);
        row = {y, 0, 1, full.width, out_darkness.data()};
        row.colour = colour;
        return true;
    }

    std::unique_ptr<input_file> file;
    picture_size full;
    int frames = 0;
    int chosen = 0;
    bool begun = false;
    bool colour_wanted = false;
    std::unique_ptr<gif_reader> reader;
    // The frame being passed on the way, and the chosen one.
    frame passed;
    frame shown;
    // The canvas: a row a line of the screen, empty while it is white paper.
    std::vector<std::vector<uint8_t>> darkness_rows;
    std::vector<std::vector<uint8_t>> colour_rows;
    std::vector<uint8_t> white_darkness;
    std::vector<uint8_t> white_colour;
    std::vector<uint8_t> out_darkness;
    std::vector<uint8_t> out_colour;
    uint32_t next_above = 0;
    uint32_t above_end = 0;
    uint32_t frame_line = 0;
    uint32_t next_below = 0;
};

}  // namespace

std::unique_ptr<picture_decoder> open_gif(picture_source& source, std::string& failure) {
    return started_decoder(std::make_unique<gif_decoder>(std::move(source.file)), failure);
}

#else

std::unique_ptr<picture_decoder> open_gif(picture_source&, std::string& failure) {
    failure = built_without("GIF", "giflib");
    return nullptr;
}

#endif

}  // namespace tg
