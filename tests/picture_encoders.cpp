// The encoders of the test pictures: each library's writer on a buffer in memory.
#include "tests/picture_encoders.h"

#include <gif_lib.h>
#include <jpeglib.h>
#include <spng.h>
#include <tiffio.h>
#include <webp/encode.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace tg {

// Every level starts at 255, which is white. The last two members stay empty, which the encoders
// read as a gray picture that is opaque throughout.
test_picture blank_picture(uint32_t width, uint32_t height) {
    return {width, height, std::vector<uint8_t>(std::size_t{width} * height, 255), {}, {}};
}

// Draws a gray ramp with a black disc on the left and a dark bar on the right. The disc reaches at
// most 0.35 + 0.3 = 0.65 of the width and the bar begins beyond 0.7, so the two never overlap.
test_picture drawn_shape(uint32_t width, uint32_t height) {
    test_picture picture = blank_picture(width, height);
    const double cx = width * 0.35;
    const double cy = height * 0.5;
    const double r = std::min(width, height) * 0.3;
    for (uint32_t y = 0; y < height; ++y) {
        for (uint32_t x = 0; x < width; ++x) {
            // The ramp falls from 255 at the left edge and stays above 135: x = 50 of 100 gives
            // 255 - 60 = 195. It therefore turns wholly white in bilevel, while the disc and the
            // bar turn black.
            uint8_t level = static_cast<uint8_t>(255 - 120 * x / width);
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) < r * r) level = 0;
            // In a picture 100 wide the bar covers x = 71 to 79, from just below the top fifth
            // down to the last row.
            if (x > width * 7 / 10 && x < width * 8 / 10 && y > height / 5) level = 40;
            picture.at(x, y) = level;
        }
    }
    return picture;
}

// Works on its own copy, so the caller's picture stays as it was. Level 127 becomes 0 and 128
// becomes 255; colours and alpha are left alone.
test_picture bilevel(test_picture picture) {
    for (uint8_t& level : picture.levels) level = level < 128 ? 0 : 255;
    return picture;
}

// Lays out all samples in the form the header announces, then encodes them in one call. The gray
// kinds use only the levels, even if the picture has colours, and only rgba8 uses alpha.
std::string png_bytes(const test_picture& picture, png_kind kind) {
    spng_ctx* context = spng_ctx_new(SPNG_CTX_ENCODER);
    // Has to be set before encoding, or there is no buffer to fetch at the end.
    spng_set_option(context, SPNG_ENCODE_TO_BUFFER, 1);
    spng_ihdr header{};
    header.width = picture.width;
    header.height = picture.height;
    std::vector<uint8_t> samples;
    for (std::size_t i = 0; i < picture.levels.size(); ++i) {
        const uint8_t level = picture.levels[i];
        const bool colour = !picture.colours.empty();
        // Without colours the level goes into all three channels, so a gray picture can be written
        // as RGB too.
        const uint8_t red = colour ? picture.colours[i * 3] : level;
        const uint8_t green = colour ? picture.colours[i * 3 + 1] : level;
        const uint8_t blue = colour ? picture.colours[i * 3 + 2] : level;
        switch (kind) {
            case png_kind::gray8:
            case png_kind::gray8_interlaced:
                samples.push_back(level);
                break;
            case png_kind::gray16:
                // Big-endian, as PNG stores it.
                samples.push_back(level);
                // The same byte twice makes level * 257, so 128 becomes 0x8080 and the full range
                // 0 to 65535 is used. Reduced to 8 bits it gives the level back.
                samples.push_back(level);
                break;
            case png_kind::rgb8:
                samples.insert(samples.end(), {red, green, blue});
                break;
            case png_kind::rgba8:
                samples.insert(
                    samples.end(),
                    {red, green, blue, picture.alpha.empty() ? uint8_t{255} : picture.alpha[i]});
                break;
        }
    }
    header.bit_depth = kind == png_kind::gray16 ? 16 : 8;
    // The samples stay in plain row order for this kind as well: spng sorts them into the
    // interlaced passes itself.
    header.interlace_method = kind == png_kind::gray8_interlaced ? 1 : 0;
    header.color_type = kind == png_kind::rgb8    ? SPNG_COLOR_TYPE_TRUECOLOR
                        : kind == png_kind::rgba8 ? SPNG_COLOR_TYPE_TRUECOLOR_ALPHA
                                                  : SPNG_COLOR_TYPE_GRAYSCALE;
    spng_set_ihdr(context, &header);
    // SPNG_FMT_PNG says that the samples already have the header's depth and colour type, and
    // FINALIZE writes the end of the file with them.
    const int error = spng_encode_image(context, samples.data(), samples.size(), SPNG_FMT_PNG,
                                        SPNG_ENCODE_FINALIZE);
    if (error != 0) throw std::runtime_error(spng_strerror(error));
    std::size_t length = 0;
    int ignored = 0;
    // The buffer passes to the caller here, so it is copied into the string and then released with
    // free.
    void* bytes = spng_get_png_buffer(context, &length, &ignored);
    std::string png(static_cast<const char*>(bytes), length);
    std::free(bytes);
    spng_ctx_free(context);
    return png;
}

// Writes the colours if there are any and the levels otherwise. JPEG has no transparency, so alpha
// is left out.
std::string jpeg_bytes(const test_picture& picture, int quality, bool progressive) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // The error handler must be in place before jpeg_create_compress, which may already report
    // through it. The standard handler ends the process on a fatal error.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long length = 0;
    // With a null buffer the library allocates one and enlarges it as needed. The pointer and the
    // length are final only after jpeg_finish_compress.
    jpeg_mem_dest(&info, &buffer, &length);
    const bool colour = !picture.colours.empty();
    info.image_width = picture.width;
    info.image_height = picture.height;
    info.input_components = colour ? 3 : 1;
    info.in_color_space = colour ? JCS_RGB : JCS_GRAYSCALE;
    // Chooses the colour space of the file from in_color_space, so that must be set first. Quality
    // and progression change these defaults and have to follow.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    if (progressive) jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    const std::vector<uint8_t>& samples = colour ? picture.colours : picture.levels;
    const std::size_t row_bytes = std::size_t{picture.width} * (colour ? 3 : 1);
    // jpeg_write_scanlines moves next_scanline on, which is what ends this loop.
    while (info.next_scanline < info.image_height) {
        // The library's type for a row is not const, though it only reads the samples.
        auto* row = const_cast<JSAMPLE*>(&samples[std::size_t{info.next_scanline} * row_bytes]);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    std::string jpeg(reinterpret_cast<const char*>(buffer), length);
    jpeg_destroy_compress(&info);
    // jpeg_destroy_compress does not release the memory destination's buffer; that is left to the
    // caller.
    std::free(buffer);
    return jpeg;
}

namespace {

// giflib calls this for each piece of output. UserData is the string handed to EGifOpen, and
// returning the full count reports that everything was written.
int write_gif(GifFileType* gif, const GifByteType* bytes, int count) {
    static_cast<std::string*>(gif->UserData)
        ->append(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(count));
    return count;
}

// A file held in memory: its content and the current position, shared by the callbacks below
// through the handle.
struct tiff_buffer {
    std::string bytes;
    uint64_t at = 0;
};

// Gives at most what is left after the position: with 10 bytes and the position at 8, a request
// for 4 gets 2. libtiff also reads while writing, to link a new page's directory to the earlier
// ones.
tmsize_t tiff_read(thandle_t handle, void* buffer, tmsize_t size) {
    auto* out = static_cast<tiff_buffer*>(handle);
    const auto got = static_cast<std::size_t>(
        std::min<uint64_t>(static_cast<uint64_t>(size),
                           out->bytes.size() - std::min<uint64_t>(out->at, out->bytes.size())));
    std::memcpy(buffer, out->bytes.data() + out->at, got);
    out->at += got;
    return static_cast<tmsize_t>(got);
}
tmsize_t tiff_write(thandle_t handle, void* buffer, tmsize_t size) {
    auto* out = static_cast<tiff_buffer*>(handle);
    const auto end = out->at + static_cast<uint64_t>(size);
    // Grows the buffer only when the write ends beyond it, and any gap after a seek is filled with
    // zeros. A write inside the buffer replaces bytes and keeps the length, as when libtiff goes
    // back to fill in an offset.
    if (out->bytes.size() < end) out->bytes.resize(static_cast<std::size_t>(end));
    std::memcpy(out->bytes.data() + out->at, buffer, static_cast<std::size_t>(size));
    out->at = end;
    return size;
}
// Moves the position without growing the buffer; the next write does that. A negative offset
// arrives as a large unsigned number, and the addition wraps round to the right position.
toff_t tiff_seek(thandle_t handle, toff_t offset, int whence) {
    auto* out = static_cast<tiff_buffer*>(handle);
    if (whence == SEEK_SET) out->at = offset;
    if (whence == SEEK_CUR) out->at += offset;
    if (whence == SEEK_END) out->at = out->bytes.size() + offset;
    return out->at;
}
// There is nothing to release: the buffer belongs to tiff_file, which still needs its bytes after
// TIFFClose.
int tiff_close(thandle_t) {
    return 0;
}
toff_t tiff_size(thandle_t handle) {
    return static_cast<tiff_buffer*>(handle)->bytes.size();
}
// Zero says that the file cannot be mapped, so libtiff goes through tiff_read and tiff_unmap has
// nothing to undo.
int tiff_map(thandle_t, void**, toff_t*) {
    return 0;
}
void tiff_unmap(thandle_t, void*, toff_t) {}

// The colours of a picture in colour as a map of at most 256 (the colours of the map given
// first) and each pixel's index in it; a gray picture's levels are their own indexes into a
// map of the 256 grays.
struct indexed_colours {
    std::vector<std::array<uint8_t, 3>> map;
    std::vector<uint8_t> indexes;
};

indexed_colours indexed(const test_picture& picture,
                        std::vector<std::array<uint8_t, 3>> first_colours = {}) {
    indexed_colours out{std::move(first_colours), {}};
    if (picture.colours.empty()) {
        // The grays replace any colours given first, so that index and level are the same number.
        out.map.clear();
        for (int i = 0; i < 256; ++i) {
            const auto level = static_cast<uint8_t>(i);
            out.map.push_back({level, level, level});
        }
        out.indexes = picture.levels;
        return out;
    }
    for (std::size_t i = 0; i < picture.levels.size(); ++i) {
        const std::array<uint8_t, 3> colour{picture.colours[i * 3], picture.colours[i * 3 + 1],
                                            picture.colours[i * 3 + 2]};
        // Colours keep the order in which they are first met, and one that is already in the map
        // is used again. After three first colours, the first new one gets index 3.
        auto found = std::find(out.map.begin(), out.map.end(), colour);
        if (found == out.map.end()) {
            // An index has to fit in one byte, so the 257th different colour is refused.
            if (out.map.size() == 256) throw std::runtime_error("more than 256 colours");
            // Growing the map may move it, so found is taken anew from insert.
            found = out.map.insert(out.map.end(), colour);
        }
        out.indexes.push_back(static_cast<uint8_t>(found - out.map.begin()));
    }
    return out;
}

}  // namespace

// Writes each frame at the top left corner of a screen of the first frame's size. At least one
// frame is needed.
std::string gif_bytes(const std::vector<test_picture>& frames) {
    std::string out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, write_gif, &error);
    const test_picture& first = frames.front();
    // One colour map for every frame: the frames' colours, the first frame's first.
    std::vector<std::array<uint8_t, 3>> all_colours;
    // Each frame starts from the map collected so far, so the indexes of earlier colours stay the
    // same as new ones are added.
    for (const test_picture& frame : frames) all_colours = indexed(frame, all_colours).map;
    // A GIF map has a power of two as its size, so it always gets 256 entries; those beyond the
    // collected colours are black.
    ColorMapObject* grays = GifMakeMapObject(256, nullptr);
    for (std::size_t i = 0; i < 256; ++i) {
        const std::array<uint8_t, 3> c =
            i < all_colours.size() ? all_colours[i] : std::array<uint8_t, 3>{};
        grays->Colors[i] = {c[0], c[1], c[2]};
    }
    // Must come before the screen description, which writes the version. The extension blocks
    // below belong to the newer GIF version.
    EGifSetGifVersion(gif, true);
    EGifPutScreenDesc(gif, static_cast<int>(first.width), static_cast<int>(first.height), 8, 255,
                      grays);
    for (const test_picture& frame : frames) {
        // A control block applies to the image that follows it, so it is written before each image
        // description. A single picture goes without one.
        if (frames.size() > 1) {
            GraphicsControlBlock control{};
            control.DisposalMode = DISPOSE_DO_NOT;
            control.TransparentColor = NO_TRANSPARENT_COLOR;
            GifByteType block[4];
            const auto length = EGifGCBToExtension(&control, block);
            EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), block);
        }
        EGifPutImageDesc(gif, 0, 0, static_cast<int>(frame.width), static_cast<int>(frame.height),
                         false, nullptr);
        // The finished map already holds every colour of the frame, so this pass only looks up
        // indexes.
        const std::vector<uint8_t> indexes = indexed(frame, all_colours).indexes;
        for (uint32_t y = 0; y < frame.height; ++y) {
            // EGifPutLine takes a line that it may change, so it gets a copy.
            std::vector<GifPixelType> line(&indexes[std::size_t{y} * frame.width],
                                           &indexes[std::size_t{y} * frame.width] + frame.width);
            EGifPutLine(gif, line.data(), static_cast<int>(frame.width));
        }
    }
    // Closing writes the end of the GIF through write_gif, so out is complete only after this
    // call.
    EGifCloseFile(gif, &error);
    // giflib made its own copy of the map for the screen, so this one is still ours to free.
    GifFreeMapObject(grays);
    return out;
}

// Writes gray frames with their own place, disposal, transparency and line order on a screen of
// the given size. Only the levels of each picture are used, not its colours or alpha.
std::string gif_animation(uint32_t width, uint32_t height, const std::vector<gif_frame>& frames) {
    std::string out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, write_gif, &error);
    ColorMapObject* grays = GifMakeMapObject(256, nullptr);
    // Entry i is gray i, so levels serve directly as indexes and a frame's transparent index names
    // a gray level.
    for (int i = 0; i < 256; ++i) {
        const auto level = static_cast<GifByteType>(i);
        grays->Colors[i] = {level, level, level};
    }
    EGifSetGifVersion(gif, true);
    EGifPutScreenDesc(gif, static_cast<int>(width), static_cast<int>(height), 8, 255, grays);
    for (const gif_frame& frame : frames) {
        GraphicsControlBlock control{};
        control.DisposalMode = frame.disposal;
        control.TransparentColor = frame.transparent;
        GifByteType block[4];
        const auto length = EGifGCBToExtension(&control, block);
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), block);
        const test_picture& picture = frame.picture;
        EGifPutImageDesc(gif, static_cast<int>(frame.left), static_cast<int>(frame.top),
                         static_cast<int>(picture.width), static_cast<int>(picture.height),
                         frame.interlaced, nullptr);
        // Interlaced lines are written in the order of the passes.
        std::vector<uint32_t> order;
        // Each pair is the first line of a pass and the step to its next line. A picture 8 high is
        // written as 0, 4, 2, 6, 1, 3, 5, 7; one 3 high as 0, 2, 1, since a pass that starts below
        // the picture adds nothing.
        for (const auto& [first, step] :
             frame.interlaced
                 ? std::vector<std::pair<uint32_t, uint32_t>>{{0, 8}, {4, 8}, {2, 4}, {1, 2}}
                 : std::vector<std::pair<uint32_t, uint32_t>>{{0, 1}}) {
            for (uint32_t y = first; y < picture.height; y += step) order.push_back(y);
        }
        for (uint32_t y : order) {
            std::vector<GifPixelType> line(
                &picture.levels[std::size_t{y} * picture.width],
                &picture.levels[std::size_t{y} * picture.width] + picture.width);
            EGifPutLine(gif, line.data(), static_cast<int>(picture.width));
        }
    }
    EGifCloseFile(gif, &error);
    GifFreeMapObject(grays);
    return out;
}

// Brings every picture to four bytes a pixel, with the level repeated for gray and 255 where there
// is no alpha, so one layout serves both encoders.
std::string webp_bytes(const test_picture& picture, bool lossless) {
    std::vector<uint8_t> rgba;
    for (std::size_t i = 0; i < picture.levels.size(); ++i) {
        const uint8_t level = picture.levels[i];
        const bool colour = !picture.colours.empty();
        rgba.insert(rgba.end(), {colour ? picture.colours[i * 3] : level,
                                 colour ? picture.colours[i * 3 + 1] : level,
                                 colour ? picture.colours[i * 3 + 2] : level,
                                 picture.alpha.empty() ? uint8_t{255} : picture.alpha[i]});
    }
    uint8_t* output = nullptr;
    // The distance between rows in bytes, not pixels: a width of 32 gives 128.
    const int stride = static_cast<int>(picture.width * 4);
    const std::size_t length =
        lossless ? WebPEncodeLosslessRGBA(rgba.data(), static_cast<int>(picture.width),
                                          static_cast<int>(picture.height), stride, &output)
                 : WebPEncodeRGBA(rgba.data(), static_cast<int>(picture.width),
                                  static_cast<int>(picture.height), stride, 95, &output);
    std::string webp(reinterpret_cast<const char*>(output), length);
    // The encoder allocated the output, so it has to go back through WebPFree once copied.
    WebPFree(output);
    return webp;
}

// Writes each picture as one page, in strips or in tiles of 16 x 16. For each page the fields come
// first, then the samples, then the directory that closes it.
std::string tiff_file(const std::vector<test_picture>& pages, uint16_t compression,
                      tiff_samples samples, bool tiled) {
    tiff_buffer out;
    // The name appears only in libtiff's messages. In the mode, w starts a new file and m turns
    // memory mapping off.
    TIFF* tiff = TIFFClientOpen("test", "wm", &out, tiff_read, tiff_write, tiff_seek, tiff_close,
                                tiff_size, tiff_map, tiff_unmap);
    for (const test_picture& page : pages) {
        const bool one_bit = samples == tiff_samples::bilevel;
        const uint16_t channels = samples == tiff_samples::rgb8 ? 3 : 1;
        TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, page.width);
        TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, page.height);
        TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, one_bit ? 1 : 8);
        TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, channels);
        TIFFSetField(tiff, TIFFTAG_COMPRESSION, compression);
        TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
        const bool palette = samples == tiff_samples::palette8;
        // MINISWHITE makes a set bit black, which matches the bits that row_of sets for dark
        // pixels.
        TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC,
                     channels == 3 ? PHOTOMETRIC_RGB
                     : one_bit     ? PHOTOMETRIC_MINISWHITE
                     : palette     ? PHOTOMETRIC_PALETTE
                                   : PHOTOMETRIC_MINISBLACK);
        // Made once for each page; row_of then takes its indexes from here.
        const indexed_colours map = palette ? indexed(page) : indexed_colours{};
        if (palette) {
            // 16 bits a colour in the map.
            std::array<std::vector<uint16_t>, 3> inks;
            // An 8-bit palette needs 256 entries in each of its three lists, so unused ones are
            // filled with 0.
            for (std::size_t i = 0; i < 256; ++i) {
                for (std::size_t c = 0; c < 3; ++c) {
                    // Times 257 stretches 8 bits to 16: 255 becomes 65535 and 200 becomes 51400.
                    inks[c].push_back(
                        static_cast<uint16_t>(i < map.map.size() ? map.map[i][c] * 257 : 0));
                }
            }
            // libtiff copies the three lists, so they may go out of scope right after.
            TIFFSetField(tiff, TIFFTAG_COLORMAP, inks[0].data(), inks[1].data(), inks[2].data());
        }
        if (pages.size() > 1) TIFFSetField(tiff, TIFFTAG_SUBFILETYPE, FILETYPE_PAGE);
        // The samples of one row as stored.
        auto row_of = [&](uint32_t y) {
            std::vector<uint8_t> row;
            if (one_bit) {
                // Rounds up to whole bytes: 10 pixels take 2 bytes, with the last 6 bits left at
                // zero.
                row.assign((page.width + 7) / 8, 0);
                for (uint32_t x = 0; x < page.width; ++x) {
                    if (page.levels[std::size_t{y} * page.width + x] < 128) {
                        // The leftmost pixel is the highest bit: x = 10 sets 0x80 >> 2 = 0x20 in
                        // byte 1.
                        row[x / 8] = static_cast<uint8_t>(row[x / 8] | 0x80 >> (x % 8));
                    }
                }
            } else {
                for (uint32_t x = 0; x < page.width; ++x) {
                    const std::size_t at = std::size_t{y} * page.width + x;
                    for (uint16_t c = 0; c < channels; ++c) {
                        if (palette) {
                            row.push_back(map.indexes[at]);
                        } else if (channels == 3 && !page.colours.empty()) {
                            row.push_back(page.colours[at * 3 + c]);
                        } else {
                            // For rgb8 without colours the loop over the channels repeats the
                            // level three times, giving a gray RGB pixel.
                            row.push_back(page.levels[at]);
                        }
                    }
                }
            }
            return row;
        };
        if (tiled) {
            TIFFSetField(tiff, TIFFTAG_TILEWIDTH, 16);
            TIFFSetField(tiff, TIFFTAG_TILELENGTH, 16);
            const std::size_t per_pixel = channels;
            std::vector<uint8_t> tile(16 * 16 * per_pixel);
            for (uint32_t ty = 0; ty < page.height; ty += 16) {
                for (uint32_t tx = 0; tx < page.width; tx += 16) {
                    // One buffer serves all tiles and each is written whole, so without clearing,
                    // a tile at the edge would keep pixels of the one before. With a width of 20
                    // the second tile fills only columns 16 to 19.
                    std::fill(tile.begin(), tile.end(), uint8_t{0});
                    for (uint32_t y = ty; y < std::min(ty + 16, page.height); ++y) {
                        const std::vector<uint8_t> row = row_of(y);
                        for (uint32_t x = tx; x < std::min(tx + 16, page.width); ++x) {
                            for (std::size_t c = 0; c < per_pixel; ++c) {
                                // Turns the place on the page into one within the tile: with three
                                // channels, pixel (18, 17) in the tile at (16, 16) starts at (1 *
                                // 16 + 2) * 3 = 54.
                                tile[((y - ty) * 16 + (x - tx)) * per_pixel + c] =
                                    row[x * per_pixel + c];
                            }
                        }
                    }
                    TIFFWriteTile(tiff, tile.data(), tx, ty, 0, 0);
                }
            }
        } else {
            // A fax page goes into a single strip. Others get 7 rows a strip, so a page 16 high
            // has strips of 7, 7 and 2 rows, the last one short.
            TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP,
                         compression == COMPRESSION_CCITTFAX4 ? page.height : 7);
            // Rows go in from top to bottom, because a compressed strip can only be written in
            // sequence.
            for (uint32_t y = 0; y < page.height; ++y) {
                std::vector<uint8_t> row = row_of(y);
                TIFFWriteScanline(tiff, row.data(), y, 0);
            }
        }
        // Ends this page and starts an empty directory, which is why every field is set again for
        // the next page.
        TIFFWriteDirectory(tiff);
    }
    // Closing writes out whatever is still pending, so the bytes are taken only afterwards.
    TIFFClose(tiff);
    return out.bytes;
}

namespace {

// Numbers the objects from 1 in the order given and records where each begins. The first must be
// the catalog, since the trailer names object 1 as the root.
std::string with_cross_reference(const std::vector<std::string>& objects) {
    std::string pdf = "%PDF-1.4\n";
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        // Taken before the object is added, so it points at the object's number: the first is at
        // 9, right after the header line.
        offsets.push_back(pdf.size());
        pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const std::size_t table = pdf.size();
    // The table begins with the entry for object 0, the head of the free list, so its count is one
    // more than the number of objects.
    pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (std::size_t offset : offsets) {
        char line[32];
        // Each entry must be exactly 20 bytes, because readers find entries by multiplication: 10
        // digits, a space, 5 digits, a space, the letter, a space and the line end.
        std::snprintf(line, sizeof line, "%010zu 00000 n \n", offset);
        pdf += line;
    }
    pdf += "trailer\n<< /Size " + std::to_string(objects.size() + 1) +
           " /Root 1 0 R >>\nstartxref\n" + std::to_string(table) + "\n%%EOF\n";
    return pdf;
}

}  // namespace

std::string pdf_text(int width, int height, int left, int bottom, int box_width, int box_height) {
    return pdf_boxes(width, height, {{left, bottom, box_width, box_height}});
}

// Builds a drawing of the fill, then four numbers and "re" for each box, then one "f" that paints
// all boxes together. The fill must be a complete colour operator: "0 g" with one box gives "0 g
// 10 10 20 20 re f". Positions count upwards from the bottom left corner of the page.
std::string pdf_boxes(int width, int height, const std::vector<std::array<int, 4>>& boxes,
                      const std::string& fill) {
    std::string drawing = fill;
    for (const auto& box : boxes) {
        for (int number : box) {
            drawing += ' ';
            drawing += std::to_string(number);
        }
        drawing += " re";
    }
    drawing += " f";
    // The order matters: the references 2 0 R, 3 0 R and 4 0 R rely on each object's place in this
    // list. Length is the size of the drawing alone, without the line ends around it.
    return with_cross_reference({
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + std::to_string(width) + " " +
            std::to_string(height) + "] /Contents 4 0 R /Resources << >> >>",
        "<< /Length " + std::to_string(drawing.size()) + " >>\nstream\n" + drawing + "\nendstream",
    });
}

// Here top counts downwards from the upper edge, unlike bottom in the PDF functions. On a page 100
// high, a box 20 high with bottom 10 there has top 70 here. The fill is put in as it stands, so it
// must be fit for an attribute value.
std::string svg_text(int width, int height, int left, int top, int box_width, int box_height,
                     const std::string& fill) {
    return "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
           std::to_string(width) + "\" height=\"" + std::to_string(height) + "\">\n<rect x=\"" +
           std::to_string(left) + "\" y=\"" + std::to_string(top) + "\" width=\"" +
           std::to_string(box_width) + "\" height=\"" + std::to_string(box_height) + "\" fill=\"" +
           fill + "\"/>\n</svg>\n";
}

}  // namespace tg
