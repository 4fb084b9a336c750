// Reading with a known position.
#include "import/file_cursor.h"

#include <array>

namespace tg {
namespace {

// Moves forward up to this far are read past rather than sought.
constexpr uint64_t read_past_limit = 4096;

}  // namespace

bool file_cursor::move_to(uint64_t target) {
    if (target == at) return true;
    if (target > file_size) {
        file.seek(file_size);
        at = file_size;
        return false;
    }
    if (target > at && target - at <= read_past_limit) {
        std::array<uint8_t, read_past_limit> skipped{};
        const auto gap = static_cast<std::size_t>(target - at);
        if (read(skipped.data(), gap) == gap) return true;
    }
    if (!file.seek(static_cast<uint32_t>(target))) {
        file.seek(file_size);
        at = file_size;
        return false;
    }
    at = target;
    return true;
}

std::size_t file_cursor::read(uint8_t* buffer, std::size_t count) {
    const std::size_t got = file.read(buffer, count);
    at += got;
    return got;
}

}  // namespace tg
