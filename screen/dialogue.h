// What every command talks through: the platform, the Report Panel for its messages and the
// image slots that the image question chooses from.
#pragma once

#include <string>

#include "base/format_text.h"
#include "base/outcome.h"
#include "image/image_slots.h"
#include "platform/platform.h"
#include "screen/winframe.h"

namespace tg {

struct dialogue {
    platform& io;
    winframe& report_panel;
    slot_table& image_slots;

    void say(const std::string& line) { report_panel.write_line(line); }
    // A line whose length depends on a name or a cause: split at word boundaries so that no
    // line runs past the panel's 78 characters.
    void say_fitted(const std::string& text) {
        for (const std::string& line : panel_lines(text)) say(line);
    }
    // The outcome's lines, in order, each as the panel takes it; a cause stays one line of
    // the panel, a long one (a library's words) losing its last words.
    void tell(const outcome& done) {
        for (const outcome_line& line : done.lines) {
            if (line.fit == panel_fit::at_blanks) {
                say_fitted(line.text);
            } else {
                say(line.text);
            }
            if (!line.cause.empty()) say(panel_line_cut(line.cause));
        }
    }
};

}  // namespace tg
