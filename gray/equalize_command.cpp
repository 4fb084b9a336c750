// Turning the equalization's blank result into its Report Panel line.
#include "gray/equalize_command.h"

#include "screen/report_lines.h"

namespace tg {

void say_if_blank(dialogue& ui, equalize_result result) {
    if (result == equalize_result::blank) ui.say(image_is_blank);
}

void equalize_with_report(dialogue& ui, tavrel& image, int levels) {
    say_if_blank(ui, equalize_histogram(image, levels));
}

}  // namespace tg
