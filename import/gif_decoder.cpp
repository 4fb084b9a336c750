// GIF pictures through giflib. The file is read twice: once to count its frames without
// decoding them, then up to the chosen frame, as an animation shows it. The frames before the
// chosen one are composed on a canvas whose rows are taken only as a frame draws on them (an
// untouched row is white paper): a frame disposed of "to previous" leaves the canvas as it was
// and is passed over undecoded, one disposed of "to background" only clears its area, the
// others are drawn. The chosen frame is given row by row as giflib decodes it, over the
// canvas, with the canvas rows above and below it; the first frame needs no canvas at all.
// Where no frame on the way is interlaced and few of them draw or clear, no canvas is taken
// either: each of them is read by a giflib reader of its own, a line at a time as the chosen
// frame's rows come, and every row of the page is composed from their lines as it is given.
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

// Where a giflib reader takes its bytes: its own place in the file, which several readers of
// one file share (each moves the file back to its place when another has moved it), and for
// the readers of frames on the way a buffer of their own, so that the file moves once a buffer
// and not once a block of giflib's.
struct gif_source {
    input_file* file = nullptr;
    // Where the file's next read begins, shared by the readers of one file.
    uint32_t* file_at = nullptr;
    uint32_t position = 0;
    std::vector<uint8_t> buffer;
    std::size_t next = 0;
    std::size_t filled = 0;

    std::size_t read(uint8_t* out, std::size_t count) {
        if (buffer.empty()) return read_file(out, count);
        std::size_t got = 0;
        while (got < count) {
            if (next == filled) {
                next = 0;
                filled = read_file(buffer.data(), buffer.size());
                if (filled == 0) break;
            }
            const std::size_t take = std::min(count - got, filled - next);
            std::copy_n(buffer.data() + next, take, out + got);
            next += take;
            got += take;
        }
        return got;
    }
    // The next byte read is the one at the place given.
    void move_to(uint32_t place) {
        position = place;
        next = filled = 0;
    }

private:
    std::size_t read_file(uint8_t* out, std::size_t count) {
        if (*file_at != position) {
            if (!file->seek(position)) return 0;
            *file_at = position;
        }
        const std::size_t got = file->read(out, count);
        position += static_cast<uint32_t>(got);
        *file_at = position;
        return got;
    }
};

int read_gif(GifFileType* gif, GifByteType* bytes, int count) {
    auto* source = static_cast<gif_source*>(gif->UserData);
    return static_cast<int>(source->read(bytes, static_cast<std::size_t>(count)));
}

// No read has placed the file yet.
constexpr uint32_t file_not_placed = UINT32_MAX;
// The buffer of a reader of a frame on the way.
constexpr std::size_t layer_buffer_bytes = 8 << 10;
// At most so many frames on the way are composed row by row (each reader holds about 32 KB);
// more take the canvas.
constexpr std::size_t layers_at_most = 64;

// giflib reports a read failure when the callback delivers fewer bytes than it asked for, hence
// the wording about the file's end. Its error text is null for codes it does not know.
std::string reason_of(int error) {
    if (error == D_GIF_ERR_READ_FAILED) return "The file ends before the picture does.";
    const char* text = GifErrorString(error);
    return std::string("The GIF data is damaged: ") + (text != nullptr ? text : "unknown error") +
           ".";
}

// An open giflib reader, closed when it goes; it starts at the file's first byte.
class gif_reader {
public:
    gif_reader(input_file& file, uint32_t* file_at, std::size_t buffer_bytes = 0) {
        source.file = &file;
        source.file_at = file_at;
        source.buffer.resize(buffer_bytes);
        gif = DGifOpen(&source, read_gif, &error);
    }
    ~gif_reader() {
        int ignored = 0;
        if (gif != nullptr) DGifCloseFile(gif, &ignored);
    }
    gif_reader(const gif_reader&) = delete;
    gif_reader& operator=(const gif_reader&) = delete;

    gif_source source;
    GifFileType* gif = nullptr;
    int error = 0;
};

// The defaults serve a frame without a graphic control block: nothing is disposed of, and the
// transparent index is -1, which no pixel byte equals.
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

enum class record_step { frame, end, failed };

// Reads the records up to the next frame's description, the extensions before it setting its
// rule; where the frame's record begins in the file goes to record.
record_step to_next_frame(GifFileType* gif, frame_rule& rule, uint32_t& record) {
    for (;;) {
        record = static_cast<const gif_source*>(gif->UserData)->position;
        GifRecordType type = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif, &type) == GIF_ERROR) return record_step::failed;
        if (type == TERMINATE_RECORD_TYPE) return record_step::end;
        if (type == EXTENSION_RECORD_TYPE) {
            if (!read_extension(gif, &rule)) return record_step::failed;
            continue;
        }
        if (type != IMAGE_DESC_RECORD_TYPE) continue;
        return DGifGetImageDesc(gif) == GIF_ERROR ? record_step::failed : record_step::frame;
    }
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
        uint32_t counting_at = file_not_placed;
        gif_reader counting(*file, &counting_at);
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
            if (!begin_page()) return false;
        }
        if (!failure.empty()) return false;
        if (layered) return layered_row(row);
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

    bool begin_page() {
        if (chosen > 0 && plan_layers()) return open_layers();
        if (!failure.empty()) return false;
        layers.clear();
        return compose_before_chosen();
    }

    enum class walk { chosen_found, file_ended, stopped };

    // Reads the frames in order up to the chosen one, whose description goes to shown; each
    // frame on the way is described into passed and handed to on_the_way with where its record
    // begins, which reads or passes over its data and says whether to go on.
    template <typename step>
    walk walk_frames(GifFileType* gif, step on_the_way) {
        frame_rule rule;
        for (int index = 0;; ++index) {
            uint32_t record = 0;
            const record_step found = to_next_frame(gif, rule, record);
            if (found == record_step::failed) {
                fail(gif->Error);
                return walk::stopped;
            }
            if (found == record_step::end) return walk::file_ended;
            describe(gif, rule, index == chosen ? shown : passed);
            rule = frame_rule{};
            if (index == chosen) return walk::chosen_found;
            if (!on_the_way(record)) return walk::stopped;
        }
    }

    // The frames on the way to the chosen one as layers, and the chosen one's description;
    // false (without a failure) where the page cannot be composed so: a frame on the way that
    // draws or the chosen one is interlaced, or more than layers_at_most of them draw or clear.
    bool plan_layers() {
        reader = std::make_unique<gif_reader>(*file, &file_at);
        GifFileType* gif = reader->gif;
        if (gif == nullptr) return fail(reader->error);
        const walk walked = walk_frames(gif, [this, gif](uint32_t record) {
            if (!skip_frame_data(gif)) return fail(gif->Error);
            const frame& place = passed;
            // Put back, or wholly off the screen: nothing of it is left on the page.
            if (place.rule.disposal == DISPOSE_PREVIOUS || place.left >= full.width ||
                place.top >= full.height || place.width == 0 || place.height == 0) {
                return true;
            }
            const bool clears = place.rule.disposal == DISPOSE_BACKGROUND;
            if (layers.size() == layers_at_most || (!clears && place.interlaced)) return false;
            layers.push_back({place, clears, record, nullptr});
            return true;
        });
        if (walked == walk::stopped) return false;
        shown_found = walked == walk::chosen_found;
        // Where the file ended before the chosen frame, the frames on the way alone.
        return !shown_found || !shown.interlaced;
    }

    // A reader for each layer that draws, at its frame's lines.
    bool open_layers() {
        layered = true;
        for (layer& on_the_way : layers) {
            if (on_the_way.clears) continue;
            on_the_way.reader = std::make_unique<gif_reader>(*file, &file_at, layer_buffer_bytes);
            GifFileType* gif = on_the_way.reader->gif;
            if (gif == nullptr) return fail(on_the_way.reader->error);
            on_the_way.reader->source.move_to(on_the_way.record);
            frame_rule unused;
            uint32_t record = 0;
            if (to_next_frame(gif, unused, record) != record_step::frame) return fail(gif->Error);
        }
        return true;
    }

    // The next row of the page: white paper, each layer's line or clearing where it covers the
    // row, in order, then the chosen frame's line.
    bool layered_row(picture_row& row) {
        if (next_y >= full.height) return false;
        const uint32_t y = next_y++;
        out_darkness.assign(full.width, 0);
        uint8_t* colour = nullptr;
        if (colour_wanted) {
            out_colour.assign(std::size_t{full.width} * 3, 255);
            colour = out_colour.data();
        }
        for (layer& on_the_way : layers) {
            frame& place = on_the_way.place;
            if (y < place.top || y >= place.end_y(full.height)) continue;
            const uint32_t end = place.end_x(full.width);
            if (on_the_way.clears) {
                std::fill(out_darkness.begin() + place.left, out_darkness.begin() + end, 0);
                if (colour != nullptr) std::fill(colour + place.left * 3, colour + end * 3, 255);
                continue;
            }
            GifFileType* gif = on_the_way.reader->gif;
            if (DGifGetLine(gif, place.line.data(), static_cast<int>(place.width)) == GIF_ERROR) {
                return fail(gif->Error);
            }
            lay_line(place, out_darkness.data(), colour);
        }
        if (shown_found && y >= shown.top && y < shown.end_y(full.height)) {
            if (DGifGetLine(reader->gif, shown.line.data(), static_cast<int>(shown.width)) ==
                GIF_ERROR) {
                return fail(reader->gif->Error);
            }
            if (shown.left < full.width) lay_line(shown, out_darkness.data(), colour);
        }
        row = {y, 0, 1, full.width, out_darkness.data()};
        row.colour = colour;
        return true;
    }

    // Reads the frames before the chosen one onto the canvas, then the chosen one's description.
    bool compose_before_chosen() {
        reader = std::make_unique<gif_reader>(*file, &file_at);
        GifFileType* gif = reader->gif;
        if (gif == nullptr) return fail(reader->error);
        white_darkness.assign(full.width, 0);
        if (colour_wanted) white_colour.assign(std::size_t{full.width} * 3, 255);
        const walk walked = walk_frames(gif, [this, gif](uint32_t) {
            // Drawn and then put back, or drawn and then cleared: only the clearing is left.
            if (passed.rule.disposal == DISPOSE_PREVIOUS) {
                return skip_frame_data(gif) || fail(gif->Error);
            }
            if (passed.rule.disposal == DISPOSE_BACKGROUND) {
                if (!skip_frame_data(gif)) return fail(gif->Error);
                clear(passed);
                return true;
            }
            return draw(gif, passed);
        });
        if (walked == walk::stopped) return false;
        if (walked == walk::chosen_found) {
            above_end = std::min(shown.top, full.height);
            next_below = shown.end_y(full.height);
            if (next_below < above_end) next_below = above_end;
            return true;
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

    // Disposal to the background: the frame's area becomes white paper again. Rows it covers
    // across the whole screen are given back, as untouched rows are white, so that clearing
    // costs what was drawn there and not the screen's width again each time.
    void clear(const frame& place) {
        if (darkness_rows.empty() || place.left >= full.width) return;
        const uint32_t end = place.end_x(full.width);
        const bool whole_rows = place.left == 0 && end == full.width;
        for (uint32_t y = place.top; y < place.end_y(full.height); ++y) {
            if (darkness_rows[y].empty()) continue;
            if (whole_rows) {
                std::vector<uint8_t>().swap(darkness_rows[y]);
                if (colour_wanted) std::vector<uint8_t>().swap(colour_rows[y]);
                continue;
            }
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
    // Where the file's next read begins, for all the readers.
    uint32_t file_at = file_not_placed;
    // The frame being passed on the way, and the chosen one.
    frame passed;
    frame shown;
    // A frame on the way that draws or clears, composed row by row.
    struct layer {
        frame place;
        bool clears = false;
        // Where its record begins in the file.
        uint32_t record = 0;
        // Reading its lines; none for a frame that only clears.
        std::unique_ptr<gif_reader> reader;
    };
    std::vector<layer> layers;
    bool layered = false;
    bool shown_found = false;
    uint32_t next_y = 0;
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
