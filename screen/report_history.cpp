// Laying the kept Report Panel lines out in rows, moving through them, and the command.
#include "screen/report_history.h"

#include <algorithm>

#include "base/format_text.h"
#include "platform/cp437.h"
#include "screen/view_keys.h"

namespace tg {
namespace {

std::size_t rows_of(const std::string& line) {
    return std::max<std::size_t>(1, (line.size() + screen_columns - 1) / screen_columns);
}

// The first row of every line, and after them the number of rows of all.
std::vector<std::size_t> first_rows(const std::deque<std::string>& lines) {
    std::vector<std::size_t> first;
    std::size_t row = 0;
    for (const std::string& line : lines) {
        first.push_back(row);
        row += rows_of(line);
    }
    first.push_back(row);
    return first;
}

// The current line back on the screen, scrolled by as few rows as it takes.
void keep_in_sight(const std::vector<std::size_t>& first, history_place& place) {
    const std::size_t start = first[place.line];
    const std::size_t end = first[place.line + 1];
    if (start < place.top) place.top = start;
    if (end > place.top + view_rows) place.top = end - view_rows;
}

}  // namespace

history_place last_history_place(const std::deque<std::string>& lines) {
    history_place place;
    if (lines.empty()) return place;
    place.line = lines.size() - 1;
    keep_in_sight(first_rows(lines), place);
    return place;
}

full_screen report_history_screen(const std::deque<std::string>& lines,
                                  const history_place& place) {
    full_screen view;
    const std::vector<std::size_t> first = first_rows(lines);
    for (std::size_t line = 0; line < lines.size(); ++line) {
        for (std::size_t part = 0; part < rows_of(lines[line]); ++part) {
            const std::size_t row = first[line] + part;
            if (row < place.top || row >= place.top + view_rows) continue;
            const std::string text = lines[line].substr(
                std::min(lines[line].size(), part * screen_columns), screen_columns);
            view.rows[row - place.top] = cp437_utf8(text);
        }
    }
    view.rows[view_rows] =
        format_text(" Line %zu of %zu. ESCAPE leaves.", place.line + 1, lines.size());
    view.cursor_column = 1;
    view.cursor_row = static_cast<int>(first[place.line] - place.top) + 1;
    return view;
}

bool move_history_place(const std::deque<std::string>& lines, history_place& place, int key) {
    const int last = static_cast<int>(lines.size()) - 1;
    const int line = static_cast<int>(place.line);
    int moved = line;
    if (key == key_up_arrow) {
        moved = moved_within(line, -1, last);
    } else if (key == key_down_arrow) {
        moved = moved_within(line, 1, last);
    } else if (key == key_page_up) {
        moved = moved_within(line, -view_rows, last);
    } else if (key == key_page_down) {
        moved = moved_within(line, view_rows, last);
    } else if (key == key_home) {
        moved = 0;
    } else if (key == key_end) {
        moved = last;
    } else {
        return false;
    }
    // HOME and END go to their line even when already there; a step that cannot move refuses.
    if (moved == line && key != key_home && key != key_end) return false;
    place.line = static_cast<std::size_t>(moved);
    keep_in_sight(first_rows(lines), place);
    return true;
}

void report_history_command(dialogue& ui) {
    const std::deque<std::string>& lines = ui.report_panel.kept_lines;
    if (lines.empty()) {
        ui.say("The Report Panel has shown nothing yet.");
        return;
    }
    // The lines as they stood when the history was opened.
    const std::deque<std::string> shown = lines;
    history_place place = last_history_place(shown);
    for (;;) {
        ui.io.show_view(report_history_screen(shown, place));
        const int key = ui.io.read_key();
        if (leaves_view(key)) break;
        if (!move_history_place(shown, place, key)) ui.io.bell();
    }
    ui.io.end_view();
}

}  // namespace tg
