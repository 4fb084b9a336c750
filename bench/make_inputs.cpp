// Writes the scans and the clip-art file of the timings into a directory, for
// bench/compare-import: page8_6600.tif, page8_8.tif, page1_6600.tif, page1_8.tif and
// segments.wpg.
#include <cstdio>
#include <string>

#include "bench/inputs.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_inputs DIRECTORY\n");
        return 2;
    }
    const std::string directory = argv[1];
    bool written = true;
    for (uint16_t bits : {uint16_t{8}, uint16_t{1}}) {
        for (uint16_t rows : {tg::page_pixels_down, uint16_t{8}}) {
            const std::string name =
                directory + "/page" + std::to_string(bits) + "_" + std::to_string(rows) + ".tif";
            written = tg::write_page_scan(name, bits, rows) && written;
        }
    }
    written = tg::write_clipart(directory + "/segments.wpg", 10000) && written;
    if (!written) std::fprintf(stderr, "make_inputs: cannot write into %s\n", argv[1]);
    return written ? 0 : 1;
}
