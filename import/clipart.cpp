// Reading a WPG file: records from offset 16 to the end of the file. A kept record is read
// field by field and the reading goes on right after its fields; the others are passed over by
// their length.
#include "import/clipart.h"

#include <array>
#include <optional>
#include <utility>

#include "base/byte_order.h"
#include "base/format_text.h"
#include "import/file_cursor.h"
#include "import/import_file.h"

namespace tg {
namespace {

constexpr uint32_t records_start = 16;
// The fields of the kept records may take at most this many bytes of the file; a file with
// more drawing than that keeps its first part.
constexpr uint64_t kept_limit = uint64_t{8} << 20;
// A broken file may hold nothing but unknown records; past this many the skipping goes on
// without a message each.
constexpr int skip_message_limit = 100;

class record_reader {
public:
    record_reader(outcome& reading, file_cursor& in, clipart& file)
        : reading(reading), in(in), file(file) {}

    void read_all() {
        in.move_to(records_start);
        for (;;) {
            // Every record starts where the reading stands: after the fields of a kept record,
            // after the length of an end record, or at the end of a record passed over.
            const uint64_t start = in.position();
            uint8_t type = 0;
            if (in.read(&type, 1) != 1) break;
            uint64_t framing = 2;
            const std::optional<uint32_t> length = read_length(framing);
            if (!length) break;
            const uint64_t next = start + framing + *length;
            if (is_kept(type)) {
                const read_result result = read_fields(type, *length);
                if (result == read_result::full) break;
                if (result == read_result::kept) continue;
            } else if (type == wpg_end) {
                // Its length is not used: the reading goes on with the next byte.
                continue;
            } else if (type != wpg_color_map && type != wpg_second_start) {
                say_skip(type, *length);
            }
            in.move_to(next);
        }
    }

private:
    enum class read_result { kept, short_record, full };

    static bool is_kept(uint8_t type) {
        return (type >= wpg_fill_attributes && type <= wpg_ellipse) || type == wpg_start;
    }

    // One byte below 255; else a 16-bit number, which is the length below 0x8000 and otherwise
    // the high half (less 0x8000) of a 32-bit length whose low half follows.
    std::optional<uint32_t> read_length(uint64_t& framing) {
        uint8_t first = 0;
        if (in.read(&first, 1) != 1) return std::nullopt;
        if (first != 255) return first;
        std::array<uint8_t, 2> bytes{};
        if (in.read(bytes.data(), 2) != 2) return std::nullopt;
        framing += 2;
        const uint16_t w = little16(bytes.data());
        if (w < 0x8000) return w;
        if (in.read(bytes.data(), 2) != 2) return std::nullopt;
        framing += 2;
        return static_cast<uint32_t>(w - 0x8000) << 16 | little16(bytes.data());
    }

    void say_skip(uint8_t type, uint32_t length) {
        ++skips;
        if (skips <= skip_message_limit) {
            reading.remark(format_text("Skipping type %u record of %ld bytes.", unsigned{type},
                                       long{static_cast<int32_t>(length)}));
        } else if (skips == skip_message_limit + 1) {
            reading.remark("More records are skipped without a message.");
        }
    }

    // The record's fields, when its stated length and the file hold them all; a record
    // shorter than its fields is passed over like one of a type that is not read.
    read_result read_fields(uint8_t type, uint32_t length) {
        uint64_t size = fixed_size(type);
        uint16_t count = 0;
        if (size == 0) {
            std::array<uint8_t, 2> bytes{};
            if (length < 2 || in.read(bytes.data(), 2) != 2) return skip(type, length);
            count = little16(bytes.data());
            size = 2 + uint64_t{4} * count;
        }
        if (size > length) return skip(type, length);
        if (kept_bytes + size > kept_limit) {
            reading.remark("This file holds more drawing than can be kept: the rest is left out.");
            return read_result::full;
        }
        const uint64_t data = size_of_data(type, size);
        std::vector<uint8_t> raw(static_cast<std::size_t>(data));
        if (in.read(raw.data(), raw.size()) != raw.size()) return skip(type, length);
        kept_bytes += size;
        file.records.push_back(make_record(type, count, raw));
        return read_result::kept;
    }

    read_result skip(uint8_t type, uint32_t length) {
        say_skip(type, length);
        return read_result::short_record;
    }

    // Bytes of the fields; 0 for the point lists, whose size follows from their count.
    static uint64_t fixed_size(uint8_t type) {
        switch (type) {
            case wpg_fill_attributes:
                return 2;
            case wpg_line_attributes:
            case wpg_marker_attributes:
                return 4;
            case wpg_line:
            case wpg_rectangle:
                return 8;
            case wpg_ellipse:
                return 16;
            case wpg_start:
                return 6;
            default:
                return 0;
        }
    }

    // The bytes still to read once a point list's count has been read.
    static uint64_t size_of_data(uint8_t type, uint64_t size) {
        return fixed_size(type) == 0 ? size - 2 : size;
    }

    static std::unique_ptr<thing> make_record(uint8_t type, uint16_t count,
                                              const std::vector<uint8_t>& raw) {
        auto word = [&raw](std::size_t i) { return little16(&raw[i]); };
        std::unique_ptr<thing> record;
        switch (type) {
            case wpg_fill_attributes:
            case wpg_line_attributes:
            case wpg_marker_attributes: {
                std::unique_ptr<fill_attrib> attributes;
                if (type == wpg_fill_attributes) {
                    attributes = std::make_unique<fill_attrib>();
                } else {
                    auto sized = type == wpg_line_attributes ? std::make_unique<line_attrib>()
                                                             : std::make_unique<marker_attrib>();
                    sized->size = word(2);
                    attributes = std::move(sized);
                }
                attributes->style = raw[0];
                attributes->color = raw[1];
                record = std::move(attributes);
                break;
            }
            case wpg_polymarker:
            case wpg_polyline:
            case wpg_polygon: {
                std::unique_ptr<polymarker> list =
                    type == wpg_polymarker ? std::make_unique<polymarker>()
                    : type == wpg_polyline ? std::make_unique<polyline>()
                                           : std::make_unique<polygon>();
                list->count = count;
                list->points.reserve(count);
                for (std::size_t i = 0; i < count; ++i) {
                    list->points.push_back({word(4 * i), word(4 * i + 2)});
                }
                record = std::move(list);
                break;
            }
            case wpg_line: {
                auto segment = std::make_unique<line>();
                segment->x1 = word(0);
                segment->y1 = word(2);
                segment->x2 = word(4);
                segment->y2 = word(6);
                record = std::move(segment);
                break;
            }
            case wpg_rectangle:
            case wpg_ellipse: {
                std::unique_ptr<rectangle> box;
                if (type == wpg_rectangle) {
                    box = std::make_unique<rectangle>();
                } else {
                    auto arc = std::make_unique<ellipse>();
                    arc->rotation = word(8);
                    arc->start_angle = word(10);
                    arc->end_angle = word(12);
                    arc->closure = word(14);
                    box = std::move(arc);
                }
                box->x = word(0);
                box->y = word(2);
                box->width = word(4);
                box->height = word(6);
                record = std::move(box);
                break;
            }
            default: {
                // The start record: two bytes passed over, then the picture's size.
                auto start = std::make_unique<header>();
                start->width = word(2);
                start->height = word(4);
                record = std::move(start);
                break;
            }
        }
        record->type = type;
        return record;
    }

    outcome& reading;
    file_cursor& in;
    clipart& file;
    uint64_t kept_bytes = 0;
    int skips = 0;
};

}  // namespace

clipart::clipart(file_system& files, std::string name) : file_name(std::move(name)) {
    std::unique_ptr<input_file> opened = open_import_file(files, file_name, reading);
    if (!opened) return;
    file_cursor in(*opened);
    std::array<uint8_t, 4> magic{};
    if (in.read(magic.data(), magic.size()) != magic.size() || magic[0] != 0xff ||
        magic[1] != 'W' || magic[2] != 'P' || magic[3] != 'C') {
        reading.fail("File is not a WP file");
        return;
    }
    record_reader(reading, in, *this).read_all();
    opened.reset();
    reading.progress("Found the description -  ready to draw.");
}

}  // namespace tg
