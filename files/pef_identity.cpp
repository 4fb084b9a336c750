// The title, day and identifier of a new PEF document.
#include "files/pef_identity.h"

#include <array>
#include <cstdlib>
#include <ctime>
#include <random>

#include "base/format_text.h"
#include "base/utf8.h"

namespace tg {
namespace {

// The day fixed for reproducible output, when SOURCE_DATE_EPOCH holds a count of seconds.
std::optional<std::string> fixed_day() {
    const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
    if (epoch == nullptr || *epoch == '\0') return std::nullopt;
    int64_t seconds = 0;
    for (const char* digit = epoch; *digit != '\0'; ++digit) {
        if (*digit < '0' || *digit > '9') return std::nullopt;
        // Past about 250 billion years every day is out of range anyway.
        if (seconds > INT64_MAX / 100) return std::nullopt;
        seconds = seconds * 10 + (*digit - '0');
    }
    return pef_day(seconds);
}

// Characters that XML text may hold.
bool xml_character(int32_t code) {
    return code == 0x09 || code == 0x0a || code == 0x0d || (code >= 0x20 && code <= 0xd7ff) ||
           (code >= 0xe000 && code <= 0xfffd) || (code >= 0x10000 && code <= 0x10ffff);
}

}  // namespace

pef_identity new_pef_identity(const std::string& name) {
    std::optional<std::string> day = fixed_day();
    if (!day) day = pef_day(static_cast<int64_t>(std::time(nullptr)));
    return pef_identity{pef_title(name), day.value_or("1970-01-01"), "urn:uuid:" + random_uuid()};
}

std::string pef_title(const std::string& name) {
    const std::size_t folders_end = name.find_last_of('/');
    const std::string_view file =
        std::string_view(name).substr(folders_end == std::string::npos ? 0 : folders_end + 1);
    std::string title;
    std::size_t position = 0;
    while (position < file.size()) {
        const std::size_t start = position;
        const int32_t code = next_utf8(file, position);
        // Line ends and tabs have no place in a title either.
        if (code == not_utf8 || code < 0x20 || !xml_character(code)) {
            title += '?';
        } else {
            title.append(file.substr(start, position - start));
        }
    }
    return title;
}

std::optional<std::string> pef_day(int64_t seconds) {
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm parts{};
    if (gmtime_r(&time, &parts) == nullptr) return std::nullopt;
    const long year = 1900L + parts.tm_year;
    if (year < 0 || year > 9999) return std::nullopt;
    return format_text("%04ld-%02d-%02d", year, parts.tm_mon + 1, parts.tm_mday);
}

std::string random_uuid() {
    std::random_device source;
    std::array<uint8_t, 16> bytes{};
    for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(source() & 0xffu);
    // The version (4, random) in the high half of byte 6, the variant (binary 10) at the top
    // of byte 8.
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0fu) | 0x40u);
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3fu) | 0x80u);
    std::string uuid;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) uuid += '-';
        uuid += format_text("%02x", bytes[i]);
    }
    return uuid;
}

}  // namespace tg
