// Asking for the image and the threshold, and the lines every gray-scale command ends with.
#include "gray/gray_commands.h"

#include <array>

#include "base/format_text.h"
#include "base/text_number.h"
#include "gray/equalize_command.h"
#include "gray/filters.h"
#include "gray/histogram_editor.h"
#include "gray/threshold.h"
#include "screen/prompt_line.h"
#include "screen/report_lines.h"

namespace tg {
namespace {

struct filter {
    equalize_result (*run)(tavrel& image, tavrel& work);
    // The eight-mask detectors read nine neighbours eight times for every dot.
    bool slow;
};

// In the order of edge_detector.
constexpr std::array<filter, 4> edge_filters{{
    {edge_quick, false},
    {edge_kirsch, true},
    {edge_prewitt, true},
    {edge_sobel, true},
}};

void filter_command(dialogue& ui, const filter& chosen) {
    tavrel* image = ask_image_or_skip(ui);
    if (image == nullptr) return;
    if (chosen.slow) ui.say(may_take_some_time);
    say_if_blank(ui, chosen.run(*image, *ui.image_slots[work_slot]));
    ui.say(image_operation_complete);
}

}  // namespace

void threshold_command(dialogue& ui) {
    tavrel* image = ask_image_or_skip(ui);
    if (image == nullptr) return;
    const uint16_t maximum = max_dot(*image);
    // Read as unsigned, so a negative entry is a large number and is refused.
    const uint16_t threshold = text_number_unsigned(
        ask_line(ui, format_text("Threshold value? (1 to %d): ", static_cast<int>(maximum))));
    if (threshold == 0 || threshold > maximum) {
        ui.say(skipping_image_operation);
        return;
    }
    threshold_image(*image, threshold);
    ui.say(image_operation_complete);
}

void edit_histogram_command(dialogue& ui) {
    tavrel* image = ask_image_or_skip(ui);
    if (image == nullptr) return;
    edit_histogram(ui, *image);
    ui.say(image_operation_complete);
}

void equalize_command(dialogue& ui) {
    tavrel* image = ask_image_or_skip(ui);
    if (image == nullptr) return;
    equalize_with_report(ui, *image, standard_levels);
    ui.say(image_operation_complete);
}

void smooth_command(dialogue& ui) {
    filter_command(ui, {smooth_image, false});
}

equalize_result detect_edges(tavrel& image, tavrel& work, edge_detector detector) {
    return edge_filters[static_cast<std::size_t>(detector)].run(image, work);
}

void edge_command(dialogue& ui, edge_detector detector) {
    filter_command(ui, edge_filters[static_cast<std::size_t>(detector)]);
}

}  // namespace tg
