// What a PEF document says about itself in its head: its title, its day and an identifier of
// its own.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tg {

struct pef_identity {
    // The file's name without its folders.
    std::string title;
    // The day, as YYYY-MM-DD.
    std::string date;
    // "urn:uuid:" and a random UUID.
    std::string identifier;
};

// The identity of a document saved under this name: today, or the day of SOURCE_DATE_EPOCH
// when it is set (so that a build of the same picture gives the same file), and a new UUID.
pef_identity new_pef_identity(const std::string& name);

// The name without its folders, with every byte that cannot stand in XML text (control
// characters, bytes of no well-formed UTF-8 character) as "?".
std::string pef_title(const std::string& name);
// The UTC day of a count of seconds since 1970 as YYYY-MM-DD; none for a day outside the
// years 0 to 9999.
std::optional<std::string> pef_day(int64_t seconds);
// A UUID of version 4 (random) in its usual form of 36 lower-case characters.
std::string random_uuid();

}  // namespace tg
