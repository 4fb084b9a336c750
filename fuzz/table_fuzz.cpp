// The table reader on any bytes, through the file system as the chart item reads it: a table or
// one refusal line, and every accepted table drawn as bars, lines and points on a small page,
// where a chart is black and white and a refused one leaves the page blank.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "import/number_table.h"
#include "platform/memory_file_system.h"
#include "tactile/chart.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    tg::memory_file_system disk;
    disk.contents["table.csv"] = std::string(reinterpret_cast<const char*>(data), size);
    const tg::table_reading reading = tg::read_number_table(disk, "table.csv");
    if (!reading.table) {
        if (reading.said.lines.size() != 1 || !reading.said.failed()) std::abort();
        return 0;
    }
    static const auto image = std::make_unique<tg::tavrel>();
    // A page of some size the bytes choose, so that layouts near every limit are tried.
    image->width = static_cast<uint8_t>(size > 0 ? 20 + data[0] % 161 : 126);
    image->height = static_cast<uint8_t>(size > 1 ? 20 + data[size - 1] % 161 : 126);
    for (const tg::chart_kind kind :
         {tg::chart_kind::bars, tg::chart_kind::lines, tg::chart_kind::points}) {
        const tg::chart_outcome outcome =
            tg::draw_chart(*image, *reading.table, {kind, "Title", "en-ueb-g1.ctb"});
        if (tg::max_dot(*image) > 1) std::abort();
        if (!outcome.drawn && (outcome.refusal.empty() || tg::max_dot(*image) != 0)) std::abort();
    }
    return 0;
}
