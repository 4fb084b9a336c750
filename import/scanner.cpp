// Reading a TIFF file's description: the header, the directory chain and the value arrays.
#include "import/scanner.h"

#include <algorithm>
#include <array>
#include <set>
#include <utility>

#include "base/byte_order.h"
#include "import/file_cursor.h"
#include "import/import_file.h"

namespace tg {
namespace {

// The description of a sound file never takes more bytes than the file, since its directories
// and arrays do not overlap; a broken one may name the same bytes again and again. Directories
// and arrays together may take at most this many bytes of the file (and never more than the
// file holds); what lies beyond is left unread. A megabyte holds the strip offsets and byte
// counts of 65535 strips twice over, and keeps the description in memory to a few megabytes
// (an entry takes about three times its 12 bytes there), so that the program stays small
// whatever the file says.
constexpr uint64_t description_limit = uint64_t{1} << 20;
constexpr uint64_t entry_bytes = 12;

class description_reader {
public:
    description_reader(file_cursor& in, uint8_t order)
        : in(in), order(order), budget(std::min<uint64_t>(in.size(), description_limit)) {}

    uint16_t number16(const uint8_t* bytes) const {
        return order == order_motorola ? big16(bytes) : little16(bytes);
    }
    uint32_t number32(const uint8_t* bytes) const {
        return order == order_motorola ? big32(bytes) : little32(bytes);
    }

    // The chain from the first directory at offset; it ends at an offset of 0, at an offset
    // already read (a chain that loops), at a directory that does not lie wholly in the file
    // (its entries inside the file are kept) or when the description grows past its limit.
    std::vector<directory> read_chain(uint32_t offset) {
        std::vector<directory> chain;
        std::set<uint32_t> seen;
        while (offset != 0 && seen.insert(offset).second) {
            if (!in.move_to(offset)) break;
            std::array<uint8_t, 4> bytes{};
            if (in.read(bytes.data(), 2) != 2) break;
            const uint16_t stated = number16(bytes.data());
            const auto kept = static_cast<uint16_t>(std::min<uint64_t>(stated, in.left() / 12));
            const uint64_t cost = 2 + entry_bytes * kept + 4;
            if (cost > budget) break;
            budget -= cost;
            chain.push_back(read_entries(kept));
            if (kept < stated || in.read(bytes.data(), 4) != 4) break;
            offset = number32(bytes.data());
        }
        return chain;
    }

    // The values that do not fit the value field: RATIONALs always, LONGs from 2 values on,
    // SHORTs from 3 on.
    void read_values(tag_entry& entry) {
        uint64_t size = 0;
        if (entry.type == tiff_rational) {
            size = 8;
        } else if (entry.type == tiff_long && entry.count > 1) {
            size = 4;
        } else if (entry.type == tiff_short && entry.count > 2) {
            size = 2;
        } else {
            return;
        }
        const uint64_t bytes = size * entry.count;
        if (uint64_t{entry.value} + bytes > in.size() || bytes > budget) return;
        if (!in.move_to(entry.value)) return;
        budget -= bytes;
        std::vector<uint8_t> raw(static_cast<std::size_t>(bytes));
        if (in.read(raw.data(), raw.size()) != raw.size()) return;
        const std::size_t step = size == 2 ? 2 : 4;
        entry.values.reserve(raw.size() / step);
        for (std::size_t at = 0; at < raw.size(); at += step) {
            entry.values.push_back(step == 2 ? number16(&raw[at]) : number32(&raw[at]));
        }
    }

private:
    directory read_entries(uint16_t count) {
        directory found;
        std::vector<uint8_t> raw(static_cast<std::size_t>(entry_bytes * count));
        const std::size_t got = in.read(raw.data(), raw.size());
        found.entries.reserve(count);
        for (std::size_t at = 0; at + entry_bytes <= got; at += entry_bytes) {
            tag_entry entry;
            entry.tag = number16(&raw[at]);
            entry.type = number16(&raw[at + 2]);
            entry.count = number32(&raw[at + 4]);
            entry.value = number32(&raw[at + 8]);
            found.entries.push_back(std::move(entry));
        }
        found.entry_count = static_cast<uint16_t>(found.entries.size());
        return found;
    }

    file_cursor& in;
    uint8_t order;
    uint64_t budget;
};

uint8_t byte_order_of(const std::array<uint8_t, 8>& header) {
    if (header[0] == 'I' && header[1] == 'I' && little16(&header[2]) == 42) return order_intel;
    if (header[0] == 'M' && header[1] == 'M' && big16(&header[2]) == 42) {
        return order_motorola;
    }
    return order_none;
}

// The first SHORT of the value field.
uint16_t first_short(const scanner& file, uint32_t value) {
    return static_cast<uint16_t>(file.byte_order == order_motorola ? value >> 16 : value);
}

uint16_t second_short(const scanner& file, uint32_t value) {
    return static_cast<uint16_t>(file.byte_order == order_motorola ? value : value >> 16);
}

}  // namespace

scanner::scanner(file_system& files, std::string name) : file_name(std::move(name)) {
    std::unique_ptr<input_file> file = open_import_file(files, file_name, reading);
    if (!file) return;
    file_cursor in(*file);
    std::array<uint8_t, 8> header{};
    const uint8_t order =
        in.read(header.data(), header.size()) == header.size() ? byte_order_of(header) : order_none;
    if (order == order_none) {
        reading.fail("This file is not a standard TIFF file.");
        return;
    }
    byte_order = order;
    description_reader reader(in, order);
    directories = reader.read_chain(reader.number32(&header[4]));
    for (directory& found : directories) {
        for (tag_entry& entry : found.entries) reader.read_values(entry);
    }
    file.reset();
    image_width = find_number(*this, tag_image_width);
    image_length = find_number(*this, tag_image_length);
    bits_per_sample = find_number(*this, tag_bits_per_sample);
    rows_per_strip = find_number(*this, tag_rows_per_strip);
    const tag_entry* offsets = find_entry(*this, tag_strip_offsets);
    strip_count = offsets != nullptr ? static_cast<uint16_t>(offsets->count) : uint16_t{0};
    x_resolution = find_rational(*this, tag_x_resolution);
    y_resolution = find_rational(*this, tag_y_resolution);
    reading.progress("Found the description - ready to draw.");
}

const tag_entry* find_entry(const scanner& file, uint16_t tag) {
    for (const directory& found : file.directories) {
        for (const tag_entry& entry : found.entries) {
            if (entry.tag == tag) return &entry;
        }
    }
    return nullptr;
}

uint16_t find_number(const scanner& file, uint16_t tag) {
    for (const directory& found : file.directories) {
        for (const tag_entry& entry : found.entries) {
            if (entry.tag != tag || entry.count != 1) continue;
            if (entry.type == tiff_short) return first_short(file, entry.value);
            if (entry.type == tiff_long) return static_cast<uint16_t>(entry.value);
        }
    }
    return 0;
}

std::optional<rational> find_rational(const scanner& file, uint16_t tag) {
    for (const directory& found : file.directories) {
        for (const tag_entry& entry : found.entries) {
            // A RATIONAL whose values lie outside the file is passed over like a wrong type.
            if (entry.tag != tag || entry.count != 1 || entry.type != tiff_rational ||
                entry.values.size() != 2) {
                continue;
            }
            return rational{entry.values[0], entry.values[1]};
        }
    }
    return std::nullopt;
}

std::optional<uint32_t> entry_number(const scanner& file, const tag_entry& entry, uint32_t i) {
    if (entry.type == tiff_short && entry.count <= 2) {
        if (i >= entry.count) return std::nullopt;
        return i == 0 ? first_short(file, entry.value) : second_short(file, entry.value);
    }
    if (entry.type == tiff_long && entry.count <= 1) {
        if (i >= entry.count) return std::nullopt;
        return entry.value;
    }
    if (entry.type != tiff_short && entry.type != tiff_long) return std::nullopt;
    if (i >= entry.values.size()) return std::nullopt;
    return entry.values[i];
}

std::optional<uint32_t> strip_offset(const scanner& file, uint32_t strip) {
    const tag_entry* offsets = find_entry(file, tag_strip_offsets);
    if (offsets == nullptr) return std::nullopt;
    return entry_number(file, *offsets, strip);
}

}  // namespace tg
