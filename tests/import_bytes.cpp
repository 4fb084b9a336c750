// The TIFF and WPG byte builders.
#include "tests/import_bytes.h"

namespace tg {
namespace {

// Appends numbers to a string in the byte order chosen at construction. A u32 is two u16 calls
// with the halves in the matching order: 0x01020304 becomes 01 02 03 04 for motorola and 04 03 02
// 01 for intel.
class tiff_writer {
public:
    explicit tiff_writer(tiff_order order) : motorola(order == tiff_order::motorola) {}
    void u16(std::string& out, uint32_t v) const {
        if (motorola) {
            out.push_back(static_cast<char>(v >> 8));
            out.push_back(static_cast<char>(v));
        } else {
            out.push_back(static_cast<char>(v));
            out.push_back(static_cast<char>(v >> 8));
        }
    }
    void u32(std::string& out, uint32_t v) const {
        if (motorola) {
            u16(out, v >> 16);
            u16(out, v & 0xffff);
        } else {
            u16(out, v & 0xffff);
            u16(out, v >> 16);
        }
    }

private:
    bool motorola;
};

std::size_t type_size(uint16_t type) {
    return type == 3 ? 2 : type == 5 ? 8 : 4;
}

}  // namespace

std::string tiff_bytes(tiff_order order, const std::vector<tiff_field>& fields,
                       const std::string& pixels, uint32_t next_directory) {
    const tiff_writer w(order);
    std::string out = order == tiff_order::motorola ? "MM" : "II";
    w.u16(out, 42);
    const uint32_t directory_at = tiff_directory_at(pixels);
    w.u32(out, directory_at);
    out += pixels;
    // Entries hold offsets of arrays that are written later, so the place of the arrays is worked
    // out first: a 2-byte count, 12 bytes per entry and the 4-byte next offset. With 10 pixel
    // bytes and 5 fields the directory is at 18 and the arrays start at 18 + 2 + 60 + 4 = 84.
    auto array_at = static_cast<uint32_t>(directory_at + 2 + 12 * fields.size() + 4);
    std::string arrays;
    w.u16(out, static_cast<uint32_t>(fields.size()));
    for (const tiff_field& f : fields) {
        w.u16(out, f.tag);
        w.u16(out, f.type);
        w.u32(out, f.count);
        const std::size_t size = type_size(f.type);
        std::string data;
        for (uint32_t v : f.values) {
            if (f.type == 3) {
                w.u16(data, v);
            } else {
                w.u32(data, v);
            }
        }
        // The number of values decides, not f.count, so a test can write a false count without
        // moving the data. Two SHORTs fit, three do not. Short data is padded with zeros at the
        // end, in either byte order.
        if (size * f.values.size() <= 4) {
            data.resize(4, '\0');
            out += data;
        } else {
            // The offset must be taken before this field's data is appended.
            w.u32(out, array_at + static_cast<uint32_t>(arrays.size()));
            arrays += data;
        }
    }
    w.u32(out, next_directory);
    return out + arrays;
}

std::vector<tiff_field> plain_fields(uint16_t width, uint16_t length, uint16_t bits) {
    // The strip offset 8 relies on tiff_bytes putting the pixels right after its 8-byte header.
    return {
        {256, 3, 1, {width}}, {257, 3, 1, {length}}, {258, 3, 1, {bits}},
        {273, 4, 1, {8}},     {278, 3, 1, {length}},
    };
}

std::string wpg_bytes(const std::string& records) {
    std::string out =
        "\xff"
        "WPC";
    // The explicit length is needed because the bytes contain zeros, at which a plain literal
    // would end. The records begin at byte 16.
    out += std::string("\x10\x00\x00\x00\x01\x16\x01\x00\x00\x00\x00\x00", 12);
    return out + records;
}

std::string wpg_record(uint8_t type, const std::vector<uint16_t>& words) {
    std::string data;
    for (uint16_t v : words) {
        data.push_back(static_cast<char>(v & 0xff));
        data.push_back(static_cast<char>(v >> 8));
    }
    std::string length(1, static_cast<char>(data.size()));
    // 127 words are 254 bytes and keep the one-byte length; 128 words are 256 bytes and get 255,
    // 0, 1.
    if (data.size() >= 255) {
        // 255, then the length as a 16-bit number (below 0x8000 here), low byte first.
        length = {'\xff', static_cast<char>(data.size() & 0xff),
                  static_cast<char>(data.size() >> 8)};
    }
    return wpg_raw_record(type, length, data);
}

std::string wpg_raw_record(uint8_t type, const std::string& length, const std::string& data) {
    // The length is not compared with the data, so the two may disagree.
    return std::string(1, static_cast<char>(type)) + length + data;
}

}  // namespace tg
