// The TAV reader on any bytes: a refused file leaves the image alone, an accepted one gives a
// size of 1 to 180 each way, and what was read is written and read back to the same dots.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "files/tav_file.h"
#include "platform/memory_file_system.h"

namespace {

tg::outcome read_into(tg::tavrel& image, const std::string& bytes) {
    tg::memory_file_system disk;
    disk.contents["in.tav"] = bytes;
    auto in = disk.open_read("in.tav", tg::file_mode::raw);
    if (!in) std::abort();
    return tg::read_tav(image, *in);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    auto image = std::make_unique<tg::tavrel>();
    image->width = 126;
    image->height = 126;
    tg::set_dot(*image, 3, 4, 77);
    const tg::outcome read = read_into(*image, bytes);
    if (read.failed()) {
        if (read.lines.size() != 1 || image->width != 126 || image->height != 126 ||
            tg::get_dot(*image, 3, 4) != 77) {
            std::abort();
        }
        return 0;
    }
    if (image->width < 1 || image->width > tg::max_side || image->height < 1 ||
        image->height > tg::max_side || tg::max_dot(*image) > 255) {
        std::abort();
    }
    auto again = std::make_unique<tg::tavrel>();
    if (!read_into(*again, tg::tav_bytes(*image)).lines.empty()) std::abort();
    if (again->width != image->width || again->height != image->height ||
        again->dots != image->dots) {
        std::abort();
    }
    return 0;
}
