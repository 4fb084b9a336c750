// The clip-art reader, its report and its drawing on any bytes.
#include "fuzz/import_fuzz.h"
#include "import/clipart.h"
#include "import/draw_clipart.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    return tg::check_import(
        data, size,
        [](tg::dialogue& ui, const std::string& name) {
            return std::make_unique<tg::clipart>(ui.io.files(), name);
        },
        [](const tg::clipart& file) { return !file.records.empty(); }, tg::draw_clipart,
        tg::report_clipart);
}
