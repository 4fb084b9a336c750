// The viewport dialogue: every answer is brought into range, so it has no failure path.
#include "import/viewport_dialogue.h"

#include <algorithm>
#include <string>

#include "base/format_text.h"
#include "base/text_number.h"
#include "import/viewport.h"
#include "screen/prompt_line.h"

namespace tg {
namespace {

// A typed number, its low 16 bits as unsigned, limited to 1 to most (a negative answer is a
// large number and so gives the most).
uint16_t ask_limited(dialogue& ui, const std::string& prompt, uint16_t most) {
    uint16_t v = text_number_unsigned(ask_line(ui, prompt));
    if (v == 0) v = 1;
    if (v > most) v = most;
    return v;
}

}  // namespace

uint16_t choose_viewport(dialogue& ui, tavrel& image) {
    const uint16_t whole = image.scale;
    const uint8_t answer = ask_yes_no(ui, "Display the whole image? (Y/N): ");
    if (answer == 'y' || answer == 'Y') return whole;
    ui.say(format_text("To display the whole image requires a scale factor of %d.", whole));
    ui.say("The smaller this value the greater the magnification.");
    const uint16_t v =
        ask_limited(ui, format_text("Enter a scale factor (1 to %d): ", whole), whole);
    if (v == whole) return whole;
    // The products stay below 180 x 255, inside 16 bits.
    const auto columns =
        std::min<uint16_t>(static_cast<uint16_t>(image.width * v), image.source_width);
    const auto lines =
        std::min<uint16_t>(static_cast<uint16_t>(image.height * v), image.source_height);
    ui.say(format_text("The display will show %d of %d lines and %d of %d columns.", lines,
                       image.source_height, columns, image.source_width));
    ui.say("Set the position of the top left corner of the display.");
    const uint16_t line =
        ask_limited(ui, format_text("Original image line (1 to %d): ", image.source_height),
                    image.source_height);
    const uint16_t column =
        ask_limited(ui, format_text("Original image column (1 to %d): ", image.source_width),
                    image.source_width);
    // A picture without lines or columns gives 0 here; its corner stays at 0.
    image.source_left = static_cast<uint16_t>(column == 0 ? 0 : column - 1);
    image.source_top = static_cast<uint16_t>(line == 0 ? 0 : line - 1);
    image.scale = static_cast<uint8_t>(v);
    return v;
}

void report_scale_limit(dialogue& ui, uint16_t whole_scale) {
    outcome limit;
    remark_scale_limit(limit, whole_scale);
    ui.tell(limit);
}

}  // namespace tg
