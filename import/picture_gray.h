// Samples of any kind brought to darkness: 255 minus the luminance, colour weighted as JPEG's
// own conversion weighs it (0.299, 0.587, 0.114 in 16-bit fixed point, so that a gray
// colour keeps its level exactly), and transparency laid over white paper.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace tg {

// The 16-bit sample at index of the bytes, in host order as libspng and libtiff give them.
inline uint16_t sample_16(const uint8_t* bytes, std::size_t index) {
    uint16_t v = 0;
    std::memcpy(&v, bytes + index * 2, 2);
    return v;
}

inline uint8_t darkness_of_gray(uint8_t level) {
    return static_cast<uint8_t>(255 - level);
}

// A 16-bit level to 8 bits, rounded.
inline uint8_t level_of_16(uint32_t level) {
    return static_cast<uint8_t>((level * 255 + 32767) / 65535);
}

inline uint32_t luminance(uint32_t red, uint32_t green, uint32_t blue) {
    return static_cast<uint32_t>(
        (uint64_t{19595} * red + uint64_t{38470} * green + uint64_t{7471} * blue + 32768) >> 16);
}

inline uint8_t darkness_of_rgba8(uint32_t red, uint32_t green, uint32_t blue, uint32_t alpha) {
    const uint32_t level = luminance(red, green, blue);
    const uint32_t over_white = (level * alpha + 255 * (255 - alpha) + 127) / 255;
    return static_cast<uint8_t>(255 - over_white);
}

inline uint8_t darkness_of_rgba16(uint32_t red, uint32_t green, uint32_t blue, uint32_t alpha) {
    const uint64_t level = luminance(red, green, blue);
    const auto over_white =
        static_cast<uint32_t>((level * alpha + uint64_t{65535} * (65535 - alpha) + 32767) / 65535);
    return static_cast<uint8_t>(255 - level_of_16(over_white));
}

// One colour sample with its coverage laid over white paper, as the darkness of the same pixel
// lays its level.
inline uint8_t over_white_8(uint32_t sample, uint32_t alpha) {
    return static_cast<uint8_t>((sample * alpha + 255 * (255 - alpha) + 127) / 255);
}

inline uint8_t over_white_16(uint32_t sample, uint32_t alpha) {
    const auto over_white = static_cast<uint32_t>(
        (uint64_t{sample} * alpha + uint64_t{65535} * (65535 - alpha) + 32767) / 65535);
    return level_of_16(over_white);
}

// Colour already multiplied by its coverage: white shows through the rest.
inline uint8_t associated_over_white(uint32_t sample, uint32_t alpha) {
    const uint32_t covered = alpha < 255 ? alpha : 255;
    const uint32_t level = sample + 255 - covered;
    return static_cast<uint8_t>(level < 255 ? level : 255);
}

}  // namespace tg
