// libtiff on our own file: the reading callbacks, the error handlers that keep libtiff's first
// error, and each call the TIFF readers make, with libtiff's types turned into ours.
#include "import/tiff_library.h"

#if TAVREL_TIFF
#include <tiffio.h>

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>
#endif

#include "import/picture_decoder.h"

namespace tg {

namespace {

// Gives a reason its closing full stop without doubling one already there. Empty text becomes "."
// and so is never empty afterwards, which rgba_refusal needs because an empty answer there means
// success.
std::string with_full_stop(std::string text) {
    if (text.empty() || text.back() != '.') text += ".";
    return text;
}

}  // namespace

// For example, "Cannot read" with the error "bad strip" gives "Cannot read: bad strip.", and with
// no error "Cannot read.".
std::string tiff_failure(const char* what, const std::string& error) {
    return with_full_stop(std::string(what) + (error.empty() ? "" : ": " + error));
}

#if TAVREL_TIFF
namespace {

// Our file as libtiff reads it, with the position libtiff moves.
struct tiff_source {
    input_file* file = nullptr;
    // Each reader keeps its own position, so several readers can share one file: read_source seeks
    // here before every read.
    uint64_t at = 0;
    std::string error;
    // Null when the file belongs to one reader alone.
    std::mutex* lock = nullptr;
};

// The lock covers the seek and the read together, since another reader of the same file could
// otherwise move it between the two. A short read advances the position by what was really read,
// and 0 tells libtiff that nothing came.
tmsize_t read_source(thandle_t handle, void* buffer, tmsize_t size) {
    auto* source = static_cast<tiff_source*>(handle);
    if (size <= 0) return 0;
    std::unique_lock<std::mutex> held;
    if (source->lock != nullptr) held = std::unique_lock<std::mutex>(*source->lock);
    // A position past the end is refused before it is narrowed to 32 bits for the seek.
    if (source->at > source->file->size() ||
        !source->file->seek(static_cast<uint32_t>(source->at))) {
        return 0;
    }
    const std::size_t got =
        source->file->read(static_cast<uint8_t*>(buffer), static_cast<std::size_t>(size));
    source->at += got;
    return static_cast<tmsize_t>(got);
}

// The file is only read, so a write reports 0 bytes written.
tmsize_t write_source(thandle_t, void*, tmsize_t) {
    return 0;
}

// Only moves the stored position; the file itself moves in read_source. A negative offset arrives
// as a huge unsigned number and the sum wraps back: in a file of 1000 bytes, -8 from SEEK_END
// gives 992. SEEK_SET keeps the offset as it is.
toff_t seek_source(thandle_t handle, toff_t offset, int whence) {
    auto* source = static_cast<tiff_source*>(handle);
    uint64_t target = offset;
    if (whence == SEEK_CUR) target = source->at + offset;
    if (whence == SEEK_END) target = source->file->size() + offset;
    source->at = target;
    return target;
}

// The caller owns the file, so closing the TIFF leaves it open.
int close_source(thandle_t) {
    return 0;
}

toff_t size_of_source(thandle_t handle) {
    return static_cast<tiff_source*>(handle)->file->size();
}

// 0 means not mapped, and libtiff then reads through read_source.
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
    // 1 marks the message as handled, so libtiff does not pass it on to its global handler, which
    // would print it.
    return 1;
}

int drop_warning(TIFF*, void*, const char*, const char*, va_list) {
    return 1;
}

// T must be the exact type libtiff stores for the tag, because the value is written through an
// untyped variable argument.
template <typename T>
T field_or(TIFF* tiff, ttag_t tag, T otherwise) {
    T value = otherwise;
    return TIFFGetFieldDefaulted(tiff, tag, &value) == 1 ? value : otherwise;
}

tiff_photometric photometric_of(uint16_t value) {
    switch (value) {
        case PHOTOMETRIC_MINISWHITE:
            return tiff_photometric::min_is_white;
        case PHOTOMETRIC_MINISBLACK:
            return tiff_photometric::min_is_black;
        case PHOTOMETRIC_RGB:
            return tiff_photometric::rgb;
        case PHOTOMETRIC_PALETTE:
            return tiff_photometric::palette;
        default:
            return tiff_photometric::other;
    }
}

tiff_sample_format sample_format_of(uint16_t value) {
    switch (value) {
        case SAMPLEFORMAT_UINT:
            return tiff_sample_format::unsigned_integer;
        case SAMPLEFORMAT_IEEEFP:
            return tiff_sample_format::floating_point;
        default:
            return tiff_sample_format::other;
    }
}

}  // namespace

// libtiff holds a pointer to source, so the state stays at one heap address while the unique_ptr
// that owns it moves from open into the reader.
struct tiff_reader::state {
    tiff_source source;
    TIFF* tiff = nullptr;
    TIFFRGBAImage rgba{};
    bool rgba_begun = false;
    std::vector<uint32_t> band;

    // The RGBA reading ends before the TIFF it reads from is closed. Both happen while source
    // still exists, as members are destroyed after this body.
    ~state() {
        if (rgba_begun) TIFFRGBAImageEnd(&rgba);
        if (tiff != nullptr) TIFFClose(tiff);
    }
    // Clearing the flag makes a second call harmless and lets rgba_refusal begin again on another
    // page.
    void end_rgba() {
        if (rgba_begun) TIFFRGBAImageEnd(&rgba);
        rgba_begun = false;
    }
};

std::string tiff_reader::missing_library() {
    return "";
}

std::unique_ptr<tiff_reader> tiff_reader::open(input_file& file, std::string& error_words,
                                               std::mutex* file_lock) {
    auto opened = std::make_unique<state>();
    opened->source.file = &file;
    opened->source.lock = file_lock;
    TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
    if (options == nullptr) return nullptr;
    // Caps a single allocation at 256 MiB, so damaged sizes in a file fail instead of taking huge
    // memory.
    TIFFOpenOptionsSetMaxSingleMemAlloc(options, static_cast<tmsize_t>(allocation_limit));
    TIFFOpenOptionsSetErrorHandlerExtR(options, keep_error, &opened->source);
    TIFFOpenOptionsSetWarningHandlerExtR(options, drop_warning, &opened->source);
    // "m": no memory-mapping; "r": read only.
    opened->tiff =
        TIFFClientOpenExt("picture", "rm", &opened->source, read_source, write_source, seek_source,
                          close_source, size_of_source, map_source, unmap_source, options);
    TIFFOpenOptionsFree(options);
    if (opened->tiff == nullptr) {
        error_words = opened->source.error;
        return nullptr;
    }
    return std::unique_ptr<tiff_reader>(new tiff_reader(std::move(opened)));
}

tiff_reader::tiff_reader(std::unique_ptr<state> opened) : library(std::move(opened)) {}
tiff_reader::~tiff_reader() = default;

int tiff_reader::page_count() const {
    // The count is capped before it becomes an int, and a count of 0 is raised to 1.
    return std::max(
        1, static_cast<int>(std::min<tdir_t>(TIFFNumberOfDirectories(library->tiff), 65535)));
}

bool tiff_reader::choose_page(int page) {
    // The RGBA reading was set up from the old page's fields, so it ends before the page changes.
    library->end_rgba();
    return TIFFSetDirectory(library->tiff, static_cast<tdir_t>(page)) == 1;
}

tiff_fields tiff_reader::fields() const {
    TIFF* tiff = library->tiff;
    tiff_fields fields;
    fields.width = field_or<uint32_t>(tiff, TIFFTAG_IMAGEWIDTH, 0);
    fields.height = field_or<uint32_t>(tiff, TIFFTAG_IMAGELENGTH, 0);
    fields.bits = field_or<uint16_t>(tiff, TIFFTAG_BITSPERSAMPLE, 1);
    fields.samples_per_pixel = field_or<uint16_t>(tiff, TIFFTAG_SAMPLESPERPIXEL, 1);
    fields.photometric =
        photometric_of(field_or<uint16_t>(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISWHITE));
    fields.contiguous =
        field_or<uint16_t>(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG) == PLANARCONFIG_CONTIG;
    fields.sample_format =
        sample_format_of(field_or<uint16_t>(tiff, TIFFTAG_SAMPLEFORMAT, SAMPLEFORMAT_UINT));
    fields.tiled = TIFFIsTiled(tiff) != 0;
    fields.block_rows = fields.tiled
                            ? field_or<uint32_t>(tiff, TIFFTAG_TILELENGTH, 1)
                            : field_or<uint32_t>(tiff, TIFFTAG_ROWSPERSTRIP, fields.height);
    uint16_t count = 0;
    uint16_t* kinds = nullptr;
    // The array belongs to libtiff and is only looked at here. An unassociated alpha sample, for
    // example, sets alpha but leaves premultiplied false.
    if (TIFFGetField(tiff, TIFFTAG_EXTRASAMPLES, &count, &kinds) == 1 && count >= 1) {
        fields.alpha = kinds[0] == EXTRASAMPLE_ASSOCALPHA || kinds[0] == EXTRASAMPLE_UNASSALPHA;
        fields.premultiplied = kinds[0] == EXTRASAMPLE_ASSOCALPHA;
    }
    return fields;
}

bool tiff_reader::colour_map(tiff_colour_map& map) const {
    uint16_t* red = nullptr;
    uint16_t* green = nullptr;
    uint16_t* blue = nullptr;
    if (TIFFGetField(library->tiff, TIFFTAG_COLORMAP, &red, &green, &blue) != 1) return false;
    // 8 bits give 256 entries for each colour. The copies stay valid after libtiff changes page.
    const std::size_t entries = std::size_t{1} << std::min<uint16_t>(fields().bits, uint16_t{16});
    map.red.assign(red, red + entries);
    map.green.assign(green, green + entries);
    map.blue.assign(blue, blue + entries);
    return true;
}

std::size_t tiff_reader::scanline_bytes() const {
    const tmsize_t bytes = TIFFScanlineSize(library->tiff);
    return bytes > 0 ? static_cast<std::size_t>(bytes) : 0;
}

bool tiff_reader::read_scanline(uint8_t* bytes, uint32_t row) {
    // The buffer must hold scanline_bytes(). The last argument, the sample, matters only when
    // planes are stored apart, and then plane 0 is read.
    return TIFFReadScanline(library->tiff, bytes, row, 0) >= 0;
}

std::size_t tiff_reader::strip_bytes() const {
    const tmsize_t bytes = TIFFStripSize(library->tiff);
    return bytes > 0 ? static_cast<std::size_t>(bytes) : 0;
}

uint32_t tiff_reader::strip_count() const {
    return TIFFNumberOfStrips(library->tiff);
}

std::size_t tiff_reader::read_strip(uint32_t strip, uint8_t* bytes, std::size_t size) {
    const tmsize_t got =
        TIFFReadEncodedStrip(library->tiff, strip, bytes, static_cast<tmsize_t>(size));
    // libtiff's -1 for a failed strip becomes 0.
    return got > 0 ? static_cast<std::size_t>(got) : 0;
}

// Begins the RGBA reading once a page and leaves it open for read_rgba; later calls return at once
// until choose_page ends it.
std::string tiff_reader::rgba_refusal() {
    // libtiff requires 1024 characters for this message.
    std::array<char, 1024> why{};
    if (!library->rgba_begun) {
        if (!TIFFRGBAImageOK(library->tiff, why.data()) ||
            !TIFFRGBAImageBegin(&library->rgba, library->tiff, 0, why.data())) {
            return with_full_stop(why.data());
        }
        library->rgba_begun = true;
        // Set after the begin call, which puts in its own default of bottom row first.
        library->rgba.req_orientation = ORIENTATION_TOPLEFT;
    }
    return "";
}

bool tiff_reader::read_rgba(uint32_t top, uint32_t count, std::vector<uint8_t>& rgba) {
    if (!rgba_refusal().empty()) return false;
    const uint32_t width = library->rgba.width;
    // Multiplied as size_t, so a large width and count do not overflow 32 bits.
    library->band.resize(std::size_t{width} * count);
    library->rgba.row_offset = static_cast<int>(top);
    library->rgba.col_offset = 0;
    if (!TIFFRGBAImageGet(&library->rgba, library->band.data(), width, count) ||
        !library->source.error.empty()) {
        return false;
    }
    rgba.resize(library->band.size() * 4);
    uint8_t* to = rgba.data();
    for (const uint32_t pixel : library->band) {
        // Red is in the lowest byte: 0x80402010 gives 16, 32, 64 and alpha 128.
        to[0] = static_cast<uint8_t>(TIFFGetR(pixel));
        to[1] = static_cast<uint8_t>(TIFFGetG(pixel));
        to[2] = static_cast<uint8_t>(TIFFGetB(pixel));
        to[3] = static_cast<uint8_t>(TIFFGetA(pixel));
        to += 4;
    }
    return true;
}

const std::string& tiff_reader::error() const {
    return library->source.error;
}

#else

struct tiff_reader::state {};

std::string tiff_reader::missing_library() {
    return built_without("compressed TIFF", "libtiff");
}

// Always null, so no reader exists in this build and the methods below serve only to link. Callers
// get the reason from missing_library.
std::unique_ptr<tiff_reader> tiff_reader::open(input_file&, std::string&, std::mutex*) {
    return nullptr;
}

tiff_reader::tiff_reader(std::unique_ptr<state> opened) : library(std::move(opened)) {}
tiff_reader::~tiff_reader() = default;
int tiff_reader::page_count() const {
    return 1;
}
bool tiff_reader::choose_page(int) {
    return false;
}
tiff_fields tiff_reader::fields() const {
    return {};
}
bool tiff_reader::colour_map(tiff_colour_map&) const {
    return false;
}
std::size_t tiff_reader::scanline_bytes() const {
    return 0;
}
bool tiff_reader::read_scanline(uint8_t*, uint32_t) {
    return false;
}
std::size_t tiff_reader::strip_bytes() const {
    return 0;
}
uint32_t tiff_reader::strip_count() const {
    return 0;
}
std::size_t tiff_reader::read_strip(uint32_t, uint8_t*, std::size_t) {
    return 0;
}
std::string tiff_reader::rgba_refusal() {
    return "libtiff was missing.";
}
bool tiff_reader::read_rgba(uint32_t, uint32_t, std::vector<uint8_t>&) {
    return false;
}
const std::string& tiff_reader::error() const {
    // Static, because the returned reference must outlive the call.
    static const std::string none;
    return none;
}

#endif

}  // namespace tg
