// Writes the statistics lines to the Report Panel.
#include "screen/statistics_report.h"

#include "image/statistics.h"

namespace tg {

void report_image_statistics(dialogue& ui, tavrel& image) {
    for (const std::string& line : image_statistics_lines(image)) ui.say(line);
}

void report_free_memory(dialogue& ui) {
    ui.say(free_memory_line(ui.io.free_memory()));
}

}  // namespace tg
