// The chart item's questions and lines.
#include "tactile/chart_command.h"

#include <array>
#include <memory>

#include "import/number_table.h"
#include "platform/cp437.h"
#include "screen/choice_question.h"
#include "screen/file_picker.h"
#include "screen/prompt_line.h"
#include "screen/report_lines.h"
#include "tactile/chart.h"

namespace tg {
namespace {

struct kind_key {
    char key;
    chart_kind kind;
};

constexpr std::array<kind_key, 3> kind_keys{{
    {'b', chart_kind::bars},
    {'l', chart_kind::lines},
    {'p', chart_kind::points},
}};

}  // namespace

// Each question can end the command early, and the slot's image is assigned only after draw_chart
// succeeds. The table is read before the image is asked for, so an unreadable file ends it at
// once.
void chart_command(dialogue& ui, const printer& setup) {
    const std::string name =
        ask_name_to_read(ui, "Enter a table file name: ", "Skipping file input.");
    if (name.empty()) return;
    const table_reading reading = read_number_table(ui.io.files(), name);
    if (!reading.table) {
        ui.tell(reading.said);
        ui.say(skipping_image_operation);
        return;
    }
    tavrel* slot = ask_image_or_skip(ui);
    if (slot == nullptr) return;
    const uint8_t key = ask_choice(ui, "Kind of chart? (B bars, L lines, P points): ", "blp", {});
    if (key == key_escape) {
        ui.say(skipping_image_operation);
        return;
    }
    chart_request request;
    for (const kind_key& known : kind_keys) {
        if (known.key == key) request.kind = known.kind;
    }
    const std::string typed = ask_line(ui, "Title (ENTER for none): ");
    // Tested on the typed bytes, before they are converted to UTF-8; an empty title passes and
    // means none.
    if (holds_control_key(typed)) {
        ui.say("A title cannot hold control characters.");
        ui.say(skipping_image_operation);
        return;
    }
    request.title = cp437_utf8(typed);
    request.braille_table = setup.braille_table;
    // The chart is drawn into a copy; the slot takes it only when it was drawn.
    auto chart = std::make_unique<tavrel>(*slot);
    // Must come before draw_chart, which keeps the image's size and measures its whole layout
    // against it.
    size_to_page(*chart, setup.page);
    const chart_outcome drawn = draw_chart(*chart, *reading.table, request);
    // Said before the result is looked at, because draw_chart sets this flag for a refused chart
    // as well.
    if (drawn.dots_7_8_dropped) ui.say(dots_7_8_left_out);
    if (!drawn.drawn) {
        ui.say_fitted(drawn.refusal);
        if (!drawn.cause.empty()) ui.say(drawn.cause);
        ui.say(skipping_image_operation);
        return;
    }
    *slot = *chart;
    // The values counted are the table's rows, so a row with a missing number still counts.
    ui.say(chart_summary(request.kind, *reading.table));
    ui.say(image_operation_complete);
}

}  // namespace tg
