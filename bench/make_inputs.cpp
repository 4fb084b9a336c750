// Writes the scans and the clip-art file of the timings into a directory, for
// bench/compare-import: page8_6600.tif, page8_8.tif, page1_6600.tif, page1_8.tif, the 8-bit
// pages of one strip 4096 and 4104 pixels wide (page8_w4096.tif, page8_w4104.tif), the page as
// pictures of every format the picture item reads (see write_page_pictures) and segments.wpg;
// given a resolution as well, only the scanned page at it (see write_scan_pictures).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/inputs.h"

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: make_inputs DIRECTORY [DPI]\n");
        return 2;
    }
    const std::string directory = argv[1];
    if (argc == 3) {
        // Only the scanned page at that resolution.
        const bool written = tg::write_scan_pictures(directory, std::atoi(argv[2]));
        if (!written) std::fprintf(stderr, "make_inputs: cannot write into %s\n", argv[1]);
        return written ? 0 : 1;
    }
    bool written = true;
    for (uint16_t bits : {uint16_t{8}, uint16_t{1}}) {
        for (uint16_t rows : {tg::page_pixels_down, uint16_t{8}}) {
            const std::string name =
                directory + "/page" + std::to_string(bits) + "_" + std::to_string(rows) + ".tif";
            written = tg::write_page_scan(name, bits, rows) && written;
        }
    }
    for (uint16_t width : {uint16_t{4096}, uint16_t{4104}}) {
        const std::string name = directory + "/page8_w" + std::to_string(width) + ".tif";
        written = tg::write_page_scan(name, 8, tg::page_pixels_down, width) && written;
    }
    written = tg::write_page_pictures(directory) && written;
    written = tg::write_clipart(directory + "/segments.wpg", 10000) && written;
    if (!written) std::fprintf(stderr, "make_inputs: cannot write into %s\n", argv[1]);
    return written ? 0 : 1;
}
