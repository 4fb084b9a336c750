// The scanner-image reader, its report and its drawing on any bytes.
#include "fuzz/import_fuzz.h"
#include "import/draw_scanner.h"
#include "import/scanner.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    return tg::check_import(
        data, size,
        [](tg::dialogue& ui, const std::string& name) {
            return std::make_unique<tg::scanner>(ui.io.files(), name);
        },
        [](const tg::scanner& file) { return file.image_width != 0; }, tg::draw_scanner,
        tg::report_scanner);
}
