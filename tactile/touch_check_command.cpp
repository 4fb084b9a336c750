// The check asks for a black and white image, writes one line a finding and the summary, and
// offers to take away the stray dots and specks.
#include "tactile/touch_check_command.h"

#include "base/format_text.h"
#include "screen/prompt_line.h"
#include "screen/report_lines.h"
#include "tactile/loose_dots.h"
#include "tactile/touch_check.h"

namespace tg {

void touch_check_command(dialogue& ui) {
    tavrel* image = ask_image_or_skip(ui);
    if (image == nullptr) return;
    if (gray_refused(ui, *image, "Cannot check a gray scale image.")) return;
    const touch_findings findings = check_touch(*image);
    for (const std::string& line : touch_check_lines(findings)) ui.say(line);
    if (!findings.loose.empty() &&
        lower_key(ask_yes_no(ui, "Remove the stray dots and specks? (Y/N): ")) == 'y') {
        const int removed = remove_dots(*image, findings.loose);
        ui.say("Removed " + counted(removed, "dot", "dots") + ".");
    }
    ui.say(image_operation_complete);
}

}  // namespace tg
