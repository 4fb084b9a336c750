// Drawing the braille view, moving in it, and the command around it.
#include "screen/braille_view.h"

#include <algorithm>

#include "base/format_text.h"
#include "image/braille_cell.h"
#include "screen/prompt_line.h"
#include "screen/view_keys.h"

namespace tg {
namespace {

// The current line and cell back on the screen: the lines scroll by as few as it takes, the
// cells by whole steps of 40.
void keep_in_sight(braille_place& place) {
    if (place.line < place.top) place.top = place.line;
    if (place.line >= place.top + view_rows) place.top = place.line - view_rows + 1;
    while (place.cell < place.left) place.left -= view_cell_scroll;
    while (place.cell >= place.left + view_cells_across) place.left += view_cell_scroll;
}

}  // namespace

full_screen braille_view_screen(const tavrel& image, const braille_place& place, view_enter enter) {
    full_screen view;
    const int lines = braille_line_count(image);
    const int cells = braille_cells_across(image);
    for (int row = 0; row < view_rows; ++row) {
        const int line = place.top + row;
        if (line >= lines) break;
        std::string& text = view.rows[row];
        // The smaller bound stops at the image's right edge: with 100 cells and left 40, cells 40
        // to 99 are drawn.
        for (int cell = place.left; cell < std::min(cells, place.left + view_cells_across);
             ++cell) {
            text += braille_cell_unicode(braille_cell_at(image, line, cell));
        }
    }
    view.rows[view_rows] =
        format_text(enter == view_enter::chooses
                        ? " Line %d of %d, cell %d of %d. ENTER chooses this cell, ESCAPE leaves."
                        : " Line %d of %d, cell %d of %d. ESCAPE leaves.",
                    place.line + 1, lines, place.cell + 1, cells);
    // The cursor counts from 1, the place from 0: cell 85 with left 40 is column 46. This holds
    // only while the current cell lies inside the part shown, so whoever changes a place must
    // bring it back in sight before drawing.
    view.cursor_column = place.cell - place.left + 1;
    view.cursor_row = place.line - place.top + 1;
    return view;
}

bool move_braille_place(const tavrel& image, braille_place& place, int key) {
    const int last_line = braille_line_count(image) - 1;
    const int last_cell = braille_cells_across(image) - 1;
    // The move is tried on a copy, so each false return leaves the caller's place as it was, and
    // walk_view can answer with the bell alone.
    braille_place moved = place;
    if (key == key_up_arrow || key == key_down_arrow || key == key_page_up ||
        key == key_page_down) {
        const int step = key == key_up_arrow     ? -1
                         : key == key_down_arrow ? 1
                         : key == key_page_up    ? -view_rows
                                                 : view_rows;
        moved.line = moved_within(place.line, step, last_line);
        if (moved.line == place.line) return false;
    } else if (key == key_left_arrow || key == key_right_arrow) {
        moved.cell = moved_within(place.cell, key == key_left_arrow ? -1 : 1, last_cell);
        if (moved.cell == place.cell) return false;
    } else if (key == key_home) {
        moved.line = 0;
        moved.cell = 0;
    } else if (key == key_end) {
        // End goes to the first cell of the last line. Like Home, it counts as a move even when
        // the place is already there, so the bell stays silent.
        moved.line = last_line;
        moved.cell = 0;
    } else {
        return false;
    }
    keep_in_sight(moved);
    place = moved;
    return true;
}

namespace {

// The view from the place until a leaving key, then the screen as it was; the place where
// ENTER left it, if it did.
std::optional<braille_place> walk_view(platform& io, const tavrel& image, braille_place place,
                                       view_enter enter) {
    std::optional<braille_place> chosen;
    for (;;) {
        io.show_view(braille_view_screen(image, place, enter));
        const int key = io.read_key();
        // Kept before the leaving test, since the break would otherwise skip it. It is set in both
        // modes; show_braille_view drops the result.
        if (key == key_enter) chosen = place;
        if (leaves_view(key)) break;
        if (!move_braille_place(image, place, key)) io.bell();
    }
    io.end_view();
    return chosen;
}

}  // namespace

void show_braille_view(platform& io, const tavrel& image) {
    walk_view(io, image, braille_place{}, view_enter::leaves);
}

std::optional<braille_place> choose_in_braille_view(platform& io, const tavrel& image,
                                                    braille_place place) {
    // Line and cell are settled first because top and left are derived from them below. The image
    // must have at least one line and one cell, or the upper bound would fall below 0.
    place.line = std::clamp(place.line, 0, braille_line_count(image) - 1);
    place.cell = std::clamp(place.cell, 0, braille_cells_across(image) - 1);
    place.top = std::min(place.top, place.line);
    // The division rounds left down to a multiple of 40, the same steps the arrows use: cell 130
    // with left 50 gives 40, and keep_in_sight then moves it on to 80.
    place.left = std::min(place.left, place.cell) / view_cell_scroll * view_cell_scroll;
    keep_in_sight(place);
    return walk_view(io, image, place, view_enter::chooses);
}

void braille_view_command(dialogue& ui) {
    tavrel* image = ask_image_or_skip(ui);
    if (image == nullptr) return;
    // A gray image is turned away before the view opens, while the Report Panel is still on the
    // screen to show the message.
    if (gray_refused(ui, *image, "Cannot show this gray scale image as braille.")) return;
    show_braille_view(ui.io, *image);
    // The slot is looked up by the image's address, and its position in the table gives the letter
    // for the report.
    const auto slot = std::find(ui.image_slots.begin(), ui.image_slots.end(), image);
    ui.say(format_text("Image %c is %d braille cells wide and %d lines high.",
                       slot_letter(static_cast<int>(slot - ui.image_slots.begin())),
                       braille_cells_across(*image), braille_line_count(*image)));
}

}  // namespace tg
