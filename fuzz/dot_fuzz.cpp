// The DOT reader on any bytes and any page size.
#include "files/dot_file.h"
#include "fuzz/text_image_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    return tg::check_text_image(data, size, tg::read_dot, tg::dot_text);
}
