// The editor's report, the walk over the values that occur, and the value change.
#include "gray/histogram_editor.h"

#include <string>

#include "base/format_text.h"
#include "base/text_number.h"
#include "gray/histogram.h"
#include "image/content_box.h"
#include "platform/platform.h"
#include "screen/prompt_line.h"
#include "screen/report_lines.h"

namespace tg {
namespace {

enum class editor_step { again, end };

// Offers to close the gaps below the maximum value.
void offer_elimination(dialogue& ui, tavrel& image, histogram& analysis) {
    const bool one = analysis.empty_values == 1;
    ui.say(format_text("There %s %d valu%s with frequency 0.", one ? "is" : "are",
                       analysis.empty_values, one ? "e" : "es"));
    const uint8_t answer =
        ask_yes_no(ui, format_text("Eliminate %s? (Y/N): ", one ? "it" : "them"));
    if (answer == 'y' || answer == 'Y') remove_empty_values(image, analysis);
}

std::string list_line(const histogram& analysis, const peaks_and_valleys& found, int i) {
    // Percentages of every counted dot.
    const double hundredth = analysis.cumulative[0] / 100.0;
    std::string line =
        format_text("Value %d, frequency %.1lf%%, cumulative %.1lf%%", i,
                    analysis.counts[i] / hundredth, analysis.cumulative[i] / hundredth);
    const bool secondary = analysis.maximum > 1;
    if (i == found.peak) {
        line += ", primary peak.";
    } else if (i == found.valley) {
        line += ", primary valley.";
    } else if (secondary && i == found.second_peak) {
        line += ", secondary peak.";
    } else if (secondary && i == found.second_valley) {
        line += ", secondary valley.";
    }
    return line;
}

// Every dot of the box holding the current value gets the new one; set_dot stores 0 for a
// value that is negative as a signed 16-bit number.
void change_value(dialogue& ui, tavrel& image, int current) {
    const int16_t typed = text_number(ask_line(ui, "Enter the new value: "));
    if (static_cast<uint16_t>(typed) == current) {
        ui.say("Value not changed.");
        return;
    }
    for_each_box_dot(content_box_of(image), [&](int16_t x, int16_t y) {
        if (get_dot(image, x, y) == current) set_dot(image, x, y, typed);
    });
}

void say_list_help(dialogue& ui) {
    ui.say("Press SPACE or BACKSPACE to move through the list.");
    ui.say("Press < or > for the first or the last item.");
    ui.say("Press ESCAPE or Q to quit.");
}

// One round: the analysis and its report, then the walk through the list until a change
// (again) or the end.
editor_step edit_round(dialogue& ui, tavrel& image) {
    scan_margins(image);
    histogram analysis = build_histogram(image);
    if (analysis.blank) {
        ui.say(image_is_blank);
        return editor_step::end;
    }
    if (analysis.empty_values != 0 && analysis.maximum > 1) offer_elimination(ui, image, analysis);
    // The elimination may have lowered the maximum.
    const int maximum = analysis.maximum;
    ui.say(format_text("The maximum value is %d.", maximum));
    const peaks_and_valleys found = find_peaks_and_valleys(analysis);
    ui.say(
        format_text("The primary peak is at %d, the valley is at %d.", found.peak, found.valley));
    if (maximum > 1) {
        ui.say(format_text("The secondary peak is at %d, the valley is at %d.", found.second_peak,
                           found.second_valley));
    }
    int i = 0;
    for (;;) {
        ui.say(list_line(analysis, found, i));
        const uint8_t key = ask_key(ui, "Press ENTER to change this value: ");
        if (key == key_enter) {
            change_value(ui, image, i);
            return editor_step::again;
        }
        if (key == key_escape || key == 'q' || key == 'Q') return editor_step::end;
        if (key == key_space && i == maximum) {
            ui.say("Maximum value.");
        } else if (key == key_backspace && i == 0) {
            ui.say("Minimum value.");
        } else if (key == key_space) {
            ++i;
            while (i < maximum && analysis.counts[i] == 0) ++i;
        } else if (key == key_backspace) {
            --i;
            while (i > 0 && analysis.counts[i] == 0) --i;
        } else if (key == '<') {
            i = 0;
        } else if (key == '>') {
            i = maximum;
        } else {
            // A refused key: the bell, then the keys that work.
            ui.io.bell();
            say_list_help(ui);
        }
    }
}

}  // namespace

void edit_histogram(dialogue& ui, tavrel& image) {
    while (edit_round(ui, image) == editor_step::again) {
    }
}

}  // namespace tg
