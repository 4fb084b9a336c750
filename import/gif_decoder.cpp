// GIF pictures through giflib. The file is read twice: once to count its frames without
// decoding them, then up to the chosen frame, each frame drawn line by line onto a canvas of
// the picture's size with its transparency and the disposal of the frames before it, as an
// animation shows it. Transparent pixels are white paper.
#include "import/picture_formats.h"

#if TAVREL_GIF
#include <gif_lib.h>

#include <algorithm>
#include <array>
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

class gif_decoder : public picture_decoder {
public:
    explicit gif_decoder(std::unique_ptr<input_file> opened) : file(std::move(opened)) {}

    // Counts the frames.
    bool start() {
        gif_reader reader(*file);
        if (reader.gif == nullptr) return fail(reader.error);
        full = {static_cast<uint32_t>(std::max(0, reader.gif->SWidth)),
                static_cast<uint32_t>(std::max(0, reader.gif->SHeight))};
        if (!picture_size_allowed(full)) {
            failure = picture_size_refusal(full);
            return false;
        }
        for (;;) {
            GifRecordType type = UNDEFINED_RECORD_TYPE;
            if (DGifGetRecordType(reader.gif, &type) == GIF_ERROR) {
                // A file whose last frame is whole but that lacks the closing byte is kept.
                if (frames > 0 && reader.gif->Error == D_GIF_ERR_READ_FAILED) break;
                return fail(reader.gif->Error);
            }
            if (type == TERMINATE_RECORD_TYPE) break;
            if (type == IMAGE_DESC_RECORD_TYPE) {
                if (DGifGetImageDesc(reader.gif) == GIF_ERROR) return fail(reader.gif->Error);
                ++frames;
                int code_size = 0;
                GifByteType* block = nullptr;
                if (DGifGetCode(reader.gif, &code_size, &block) == GIF_ERROR) {
                    return fail(reader.gif->Error);
                }
                while (block != nullptr) {
                    if (DGifGetCodeNext(reader.gif, &block) == GIF_ERROR) {
                        return fail(reader.gif->Error);
                    }
                }
            } else if (type == EXTENSION_RECORD_TYPE) {
                if (!skip_extension(reader.gif, nullptr)) return fail(reader.gif->Error);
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
    bool ask_colour() override {
        if (drawn) return false;
        colour_wanted = true;
        return true;
    }

    bool next_row(picture_row& row) override {
        if (!drawn) {
            drawn = true;
            if (!draw_frames()) return false;
        }
        if (next >= full.height) return false;
        row = {next, 0, 1, full.width, &canvas[std::size_t{next} * full.width]};
        if (colour_wanted) row.colour = &colour_canvas[std::size_t{next} * full.width * 3];
        ++next;
        return true;
    }

private:
    bool fail(int error) {
        failure = reason_of(error);
        return false;
    }

    // Reads an extension; a graphic control block sets the rule of the next frame.
    static bool skip_extension(GifFileType* gif, frame_rule* rule) {
        int code = 0;
        GifByteType* block = nullptr;
        if (DGifGetExtension(gif, &code, &block) == GIF_ERROR) return false;
        if (rule != nullptr && code == GRAPHICS_EXT_FUNC_CODE && block != nullptr &&
            block[0] >= 4) {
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

    bool draw_frames() {
        gif_reader reader(*file);
        if (reader.gif == nullptr) return fail(reader.error);
        canvas.assign(std::size_t{full.width} * full.height, 0);
        if (colour_wanted) colour_canvas.assign(canvas.size() * 3, 255);
        frame_rule rule;
        for (int frame = 0; frame <= chosen;) {
            GifRecordType type = UNDEFINED_RECORD_TYPE;
            if (DGifGetRecordType(reader.gif, &type) == GIF_ERROR) return fail(reader.gif->Error);
            if (type == TERMINATE_RECORD_TYPE) break;
            if (type == EXTENSION_RECORD_TYPE) {
                if (!skip_extension(reader.gif, &rule)) return fail(reader.gif->Error);
                continue;
            }
            if (type != IMAGE_DESC_RECORD_TYPE) continue;
            if (DGifGetImageDesc(reader.gif) == GIF_ERROR) return fail(reader.gif->Error);
            if (!draw_frame(reader.gif, rule, frame == chosen)) return false;
            rule = frame_rule{};
            ++frame;
        }
        return true;
    }

    bool draw_frame(GifFileType* gif, const frame_rule& rule, bool last) {
        const GifImageDesc& place = gif->Image;
        const ColorMapObject* colours = place.ColorMap != nullptr ? place.ColorMap : gif->SColorMap;
        std::array<uint8_t, 256> shade{};
        // Indexes past the map's end are white paper, as their darkness is none.
        std::array<uint8_t, 256 * 3> rgb;
        rgb.fill(255);
        for (int i = 0; i < 256; ++i) {
            const auto at = static_cast<std::size_t>(i);
            if (colours == nullptr) {
                shade[at] = darkness_of_gray(static_cast<uint8_t>(i));
                rgb[at * 3] = rgb[at * 3 + 1] = rgb[at * 3 + 2] = static_cast<uint8_t>(i);
            } else if (i < colours->ColorCount) {
                const GifColorType& c = colours->Colors[i];
                shade[at] = darkness_of_rgba8(c.Red, c.Green, c.Blue, 255);
                rgb[at * 3] = c.Red;
                rgb[at * 3 + 1] = c.Green;
                rgb[at * 3 + 2] = c.Blue;
            }
        }
        const int width = std::max(0, place.Width);
        const int height = std::max(0, place.Height);
        // What the frame covers is kept to be put back when it is disposed of "to previous".
        const bool restore = !last && rule.disposal == DISPOSE_PREVIOUS;
        const std::vector<uint8_t> before = restore ? canvas : std::vector<uint8_t>{};
        const std::vector<uint8_t> colour_before = restore ? colour_canvas : std::vector<uint8_t>{};
        std::vector<GifPixelType> line(static_cast<std::size_t>(width));
        for (int i = 0; i < height; ++i) {
            if (DGifGetLine(gif, line.data(), width) == GIF_ERROR) return fail(gif->Error);
            const int y = place.Top + (place.Interlace ? interlaced_line(i, height) : i);
            if (y < 0 || static_cast<uint32_t>(y) >= full.height) continue;
            for (int x = 0; x < width; ++x) {
                const int at_x = place.Left + x;
                if (at_x < 0 || static_cast<uint32_t>(at_x) >= full.width) continue;
                if (line[static_cast<std::size_t>(x)] == rule.transparent) continue;
                const std::size_t at =
                    static_cast<std::size_t>(y) * full.width + static_cast<std::size_t>(at_x);
                const GifPixelType index = line[static_cast<std::size_t>(x)];
                canvas[at] = shade[index];
                if (colour_wanted) std::copy_n(&rgb[index * 3u], 3, &colour_canvas[at * 3]);
            }
        }
        if (last) return true;
        if (restore) {
            canvas = before;
            colour_canvas = colour_before;
        } else if (rule.disposal == DISPOSE_BACKGROUND) {
            for (int y = std::max(0, place.Top);
                 y < place.Top + height && static_cast<uint32_t>(y) < full.height; ++y) {
                for (int x = std::max(0, place.Left);
                     x < place.Left + width && static_cast<uint32_t>(x) < full.width; ++x) {
                    const std::size_t at =
                        static_cast<std::size_t>(y) * full.width + static_cast<std::size_t>(x);
                    canvas[at] = 0;
                    if (colour_wanted) std::fill_n(&colour_canvas[at * 3], 3, uint8_t{255});
                }
            }
        }
        return true;
    }

    // The line of the frame that the i-th line of an interlaced frame is: every 8th from 0,
    // every 8th from 4, every 4th from 2, then every other from 1.
    static int interlaced_line(int i, int height) {
        const int passes[4][2] = {{0, 8}, {4, 8}, {2, 4}, {1, 2}};
        for (const auto& pass : passes) {
            const int lines = height > pass[0] ? (height - pass[0] + pass[1] - 1) / pass[1] : 0;
            if (i < lines) return pass[0] + i * pass[1];
            i -= lines;
        }
        return height;
    }

    std::unique_ptr<input_file> file;
    picture_size full;
    int frames = 0;
    int chosen = 0;
    bool drawn = false;
    uint32_t next = 0;
    bool colour_wanted = false;
    std::vector<uint8_t> canvas;
    // Red, green and blue a pixel, only when colour was asked for.
    std::vector<uint8_t> colour_canvas;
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
