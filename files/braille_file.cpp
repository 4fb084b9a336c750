// Telling BRF from PEF and reading either.
#include "files/braille_file.h"

#include <string>
#include <string_view>

#include "base/file_messages.h"
#include "files/brf_file.h"
#include "files/pef_file.h"

namespace tg {
namespace {

// How the characters of the start are stored, as its byte-order mark says.
enum class text_units { bytes, utf16_little, utf16_big };

// The next character of the stream (units of UTF-16 above 127 count as one that is no ASCII),
// or end_of_file.
int next_character(input_file& in, text_units units) {
    const int first = in.get();
    if (units == text_units::bytes || first == end_of_file) return first;
    const int second = in.get();
    // A UTF-16 character cut off after its first byte counts as the end of the stream.
    if (second == end_of_file) return end_of_file;
    // The bytes 3c 00 give 0x3c, the character '<', with the low byte first, but 0x3c00 with the
    // high byte first, which is then returned as 0x80.
    const int unit = units == text_units::utf16_little ? first | second << 8 : first << 8 | second;
    return unit < 0x80 ? unit : 0x80;
}

// Compares the first bytes with the three marks. A mark that is found stays consumed, so the next
// read gives the first character; otherwise the stream goes back to its start.
text_units skip_byte_order_mark(input_file& in) {
    const int first = in.get();
    const int second = in.get();
    if (first == 0xff && second == 0xfe) return text_units::utf16_little;
    if (first == 0xfe && second == 0xff) return text_units::utf16_big;
    // The third byte is read only once ef bb has matched. If it is not bf, the seek below gives
    // back all three bytes.
    if (first == 0xef && second == 0xbb && in.get() == 0xbf) return text_units::bytes;
    in.seek(0);
    return text_units::bytes;
}

}  // namespace

braille_file_kind braille_kind_of(input_file& in) {
    const text_units units = skip_byte_order_mark(in);
    int character = next_character(in, units);
    while (character == ' ' || character == '\t' || character == '\r' || character == '\n') {
        character = next_character(in, units);
    }
    std::string start;
    constexpr std::size_t tag_size = 5;
    while (character != end_of_file && start.size() < tag_size) {
        start.push_back(static_cast<char>(character));
        if (start.size() < tag_size) character = next_character(in, units);
    }
    // Gives back the mark and the white space too, because the reader chosen afterwards takes the
    // stream from its first byte.
    in.seek(0);
    const std::string_view tag = start;
    // A start shorter than the tag cannot match, and the comparison is case-sensitive, so braille
    // text in capitals stays BRF.
    if (tag.starts_with("<?xml") || tag.starts_with("<pef")) return braille_file_kind::pef;
    return braille_file_kind::brf;
}

outcome read_braille_file(tavrel& image, input_file& in) {
    if (braille_kind_of(in) == braille_file_kind::pef) return read_pef(image, in);
    return read_brf(image, in);
}

}  // namespace tg
