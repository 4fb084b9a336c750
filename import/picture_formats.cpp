// Opening a picture file: its format from its first bytes, then that format's decoder.
#include "import/picture_formats.h"

#include <cstring>

namespace tg {
namespace {

// Enough of the start of a file to find an SVG's root element after its XML prologue.
constexpr std::size_t sniffed_bytes = 4096;

// The length is passed in because some signatures hold zero bytes: "II*\0" must match all four
// bytes, while a C string would end after three.
bool starts_with(const std::string& text, const char* prefix, std::size_t length) {
    return text.size() >= length && text.compare(0, length, prefix, length) == 0;
}

// Skips a UTF-8 byte order mark and white space, then needs a '<' as the first character; "<svg"
// may follow later, after an XML declaration or comments. Plain text that merely mentions <svg is
// therefore not taken for one.
bool looks_like_svg(const std::string& start) {
    std::size_t at = starts_with(start, "\xEF\xBB\xBF", 3) ? 3 : 0;
    while (at < start.size() && std::strchr(" \t\r\n", start[at]) != nullptr) ++at;
    return at < start.size() && start[at] == '<' && start.find("<svg", at) != std::string::npos;
}

}  // namespace

// Signatures fixed at the first byte are tested before the two searches, so a PNG whose text
// happens to contain "%PDF-" is still a PNG.
picture_format format_of(const std::string& start) {
    if (starts_with(start, "\x89PNG\r\n\x1a\n", 8)) return picture_format::png;
    if (starts_with(start, "\xFF\xD8\xFF", 3)) return picture_format::jpeg;
    if (starts_with(start, "GIF87a", 6) || starts_with(start, "GIF89a", 6)) {
        return picture_format::gif;
    }
    // RIFF also wraps other kinds of file, such as WAV, so the form name at byte 8 decides. The
    // size test comes first because compare throws when its position lies past the end.
    if (starts_with(start, "RIFF", 4) && start.size() >= 12 && start.compare(8, 4, "WEBP") == 0) {
        return picture_format::webp;
    }
    // Classic TIFF (42) and BigTIFF (43), in either byte order.
    if (starts_with(start, "II*\0", 4) || starts_with(start, "MM\0*", 4) ||
        starts_with(start, "II+\0", 4) || starts_with(start, "MM\0+", 4)) {
        return picture_format::tiff;
    }
    // Found anywhere in the bytes given, so a PDF with other data ahead of its header is still
    // recognised.
    if (start.find("%PDF-") != std::string::npos) return picture_format::pdf;
    if (looks_like_svg(start)) return picture_format::svg;
    return picture_format::unknown;
}

std::unique_ptr<picture_decoder> open_picture(platform& io, const std::string& name, page_dots page,
                                              std::string& failure) {
    std::unique_ptr<input_file> file = io.files().open_read(name, file_mode::raw);
    if (!file) {
        failure = "The file cannot be opened.";
        return nullptr;
    }
    std::string start(sniffed_bytes, '\0');
    // Cut to what was read: a 10-byte file leaves 10 characters, not 4086 zero bytes of padding
    // after them.
    start.resize(file->read(reinterpret_cast<uint8_t*>(start.data()), start.size()));
    // The same open file goes on to the decoder, which has to meet the signature again.
    file->seek(0);
    switch (format_of(start)) {
        case picture_format::png:
            return open_png(std::move(file), failure);
        case picture_format::jpeg:
            return open_jpeg(std::move(file), failure);
        case picture_format::gif:
            return open_gif(std::move(file), failure);
        case picture_format::webp:
            return open_webp(std::move(file), failure);
        case picture_format::tiff:
            return open_tiff(std::move(file), failure);
        case picture_format::pdf:
            // The PDF and SVG openers take the name instead of the open file, so this handle is
            // closed before they run.
            file.reset();
            return open_pdf(io, name, page, failure);
        case picture_format::svg:
            file.reset();
            return open_svg(io, name, page, failure);
        case picture_format::unknown:
            break;
    }
    failure = "It is not a PNG, JPEG, GIF, WebP, TIFF, PDF or SVG picture.";
    return nullptr;
}

}  // namespace tg
