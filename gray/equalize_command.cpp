// Turning the equalization's blank result into its Report Panel line.
#include "gray/equalize_command.h"

namespace tg {

void equalize_with_report(dialogue& ui, tavrel& image, int levels) {
    if (equalize_histogram(image, levels) == equalize_result::blank) {
        ui.say("This image is blank.");
    }
}

}  // namespace tg
