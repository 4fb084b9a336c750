// The only file that includes leptonica: our grids are copied into its images and back, and a
// null image from it (it fails only for want of memory) comes back as an empty grid.
#include "tactile/leptonica_pix.h"

#include <leptonica/allheaders.h>

#include <memory>

namespace tg {
namespace {

struct pix_release {
    void operator()(PIX* pix) const { pixDestroy(&pix); }
};
using pix_pointer = std::unique_ptr<PIX, pix_release>;

// Row y of the image's data: the library's own access macros read and write it, so the grids
// are copied without a call for every cell.
l_uint32* line_of(PIX* pix, int y) {
    return pixGetData(pix) + static_cast<std::ptrdiff_t>(y) * pixGetWpl(pix);
}

// The library writes its complaints to the standard error, which is the terminal here: it is
// told once to keep quiet, and every failure is seen as a null result instead.
void keep_library_quiet() {
    static const bool quiet = [] {
        setMsgSeverity(L_SEVERITY_NONE);
        return true;
    }();
    (void)quiet;
}

pix_pointer pix_of(const bit_grid& cells) {
    keep_library_quiet();
    pix_pointer pix{pixCreate(cells.width, cells.height, 1)};
    if (!pix) return pix;
    for (int y = 0; y < cells.height; ++y) {
        l_uint32* line = line_of(pix.get(), y);
        for (int x = 0; x < cells.width; ++x) {
            if (cells.at(x, y)) SET_DATA_BIT(line, x);
        }
    }
    return pix;
}

pix_pointer pix_of(const grey_grid& cells) {
    keep_library_quiet();
    pix_pointer pix{pixCreate(cells.width, cells.height, 8)};
    if (!pix) return pix;
    for (int y = 0; y < cells.height; ++y) {
        l_uint32* line = line_of(pix.get(), y);
        for (int x = 0; x < cells.width; ++x) {
            SET_DATA_BYTE(line, x, cells.values[static_cast<std::size_t>(y) * cells.width + x]);
        }
    }
    return pix;
}

// The bytes of an image of 8 bits a pixel, row by row.
std::vector<uint8_t> bytes_of(PIX* pix, int width, int height) {
    std::vector<uint8_t> bytes(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const l_uint32* line = line_of(pix, y);
        for (int x = 0; x < width; ++x) {
            bytes[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)] = static_cast<uint8_t>(GET_DATA_BYTE(line, x));
        }
    }
    return bytes;
}

bit_grid bits_of(PIX* pix, int width, int height) {
    if (pix == nullptr) return {};
    bit_grid cells = blank_bits(width, height);
    for (int y = 0; y < height; ++y) {
        const l_uint32* line = line_of(pix, y);
        for (int x = 0; x < width; ++x) cells.on[cells.index(x, y)] = GET_DATA_BIT(line, x) ? 1 : 0;
    }
    return cells;
}

}  // namespace

bit_grid blank_bits(int width, int height) {
    bit_grid cells{width, height, {}};
    cells.on.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    return cells;
}

lab_colour lab_of(rgb_colour colour) {
    l_float32 lightness = 0;
    l_float32 a = 0;
    l_float32 b = 0;
    convertRGBToLAB(colour.red, colour.green, colour.blue, &lightness, &a, &b);
    return {lightness, a, b};
}

std::vector<rgb_colour> median_cut_colours(const colour_grid& cells, int max_colours,
                                           std::vector<uint8_t>& index_of_cell) {
    keep_library_quiet();
    index_of_cell.clear();
    pix_pointer pix{pixCreate(cells.width, cells.height, 32)};
    if (!pix) return {};
    for (int y = 0; y < cells.height; ++y) {
        l_uint32* line = line_of(pix.get(), y);
        for (int x = 0; x < cells.width; ++x) {
            const uint8_t* rgb = &cells.rgb[(static_cast<std::size_t>(y) * cells.width + x) * 3];
            l_uint32 value = 0;
            composeRGBPixel(rgb[0], rgb[1], rgb[2], &value);
            line[x] = value;
        }
    }
    // A picture of few colours (a chart, a diagram, a map: at most 256 cubes of 16 levels a
    // component) keeps every one of them, however small, for the classes to join; a
    // photograph is cut down to max_colours by median cut: five significant bits a component,
    // every pixel counted, no dithering, and no forced black and white.
    constexpr int cube_level = 4;
    constexpr int significant_bits = 5;
    pix_pointer quantized{pixFewColorsOctcubeQuant1(pix.get(), cube_level)};
    if (!quantized) {
        quantized.reset(
            pixMedianCutQuantGeneral(pix.get(), 0, 8, max_colours, significant_bits, 1, 0));
    }
    // A few colours may come at 2 or 4 bits a pixel; the indices are read as bytes.
    if (quantized && pixGetDepth(quantized.get()) != 8) {
        quantized.reset(pixConvertTo8(quantized.get(), 1));
    }
    if (!quantized) return {};
    PIXCMAP* map = pixGetColormap(quantized.get());
    if (map == nullptr) return {};
    std::vector<rgb_colour> colours;
    for (int i = 0; i < pixcmapGetCount(map); ++i) {
        l_int32 red = 0;
        l_int32 green = 0;
        l_int32 blue = 0;
        pixcmapGetColor(map, i, &red, &green, &blue);
        colours.push_back(
            {static_cast<uint8_t>(red), static_cast<uint8_t>(green), static_cast<uint8_t>(blue)});
    }
    index_of_cell = bytes_of(quantized.get(), cells.width, cells.height);
    return colours;
}

namespace {

grey_grid top_hat(const grey_grid& lightness, int size, l_int32 kind) {
    const pix_pointer pix = pix_of(lightness);
    if (!pix) return {};
    const pix_pointer hat{pixTophat(pix.get(), size, size, kind)};
    if (!hat) return {};
    return {lightness.width, lightness.height,
            bytes_of(hat.get(), lightness.width, lightness.height)};
}

}  // namespace

grey_grid dark_top_hat(const grey_grid& lightness, int size) {
    return top_hat(lightness, size, L_TOPHAT_BLACK);
}

grey_grid light_top_hat(const grey_grid& lightness, int size) {
    return top_hat(lightness, size, L_TOPHAT_WHITE);
}

bit_grid thinned(const bit_grid& lines) {
    const pix_pointer pix = pix_of(lines);
    if (!pix) return {};
    const pix_pointer thin{pixThinConnected(pix.get(), L_THIN_FG, 8, 0)};
    return bits_of(thin.get(), lines.width, lines.height);
}

bit_grid parts_holding_square(const bit_grid& cells, int side) {
    const pix_pointer pix = pix_of(cells);
    if (!pix) return {};
    const pix_pointer seeds{pixErodeBrick(nullptr, pix.get(), side, side)};
    if (!seeds) return {};
    const pix_pointer parts{pixSeedfillBinary(nullptr, seeds.get(), pix.get(), 4)};
    return bits_of(parts.get(), cells.width, cells.height);
}

std::optional<std::vector<cell_box>> part_boxes(const bit_grid& cells) {
    const pix_pointer pix = pix_of(cells);
    if (!pix) return std::nullopt;
    BOXA* found = pixConnCompBB(pix.get(), 8);
    if (found == nullptr) return std::nullopt;
    std::vector<cell_box> boxes;
    for (int i = 0; i < boxaGetCount(found); ++i) {
        l_int32 x = 0;
        l_int32 y = 0;
        l_int32 w = 0;
        l_int32 h = 0;
        boxaGetBoxGeometry(found, i, &x, &y, &w, &h);
        boxes.push_back({x, y, x + w - 1, y + h - 1});
    }
    boxaDestroy(&found);
    return boxes;
}

}  // namespace tg
