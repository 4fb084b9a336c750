// The braille view: a black and white image shown whole-screen as the braille cells the
// embosser would make of it, one Unicode braille pattern a character, walked with the arrows.
#pragma once

#include <optional>

#include "platform/platform.h"
#include "screen/dialogue.h"

namespace tg {

// How many cells across the view holds, 80 a screen row.
constexpr int view_cells_across = screen_columns;
// When the current cell leaves the columns shown, they move on by this many cells.
constexpr int view_cell_scroll = 40;

// Where the view stands, all 0-based: the current cell line and cell, and the first line and
// cell shown.
struct braille_place {
    int line = 0;
    int cell = 0;
    int top = 0;
    int left = 0;
};

// What ENTER does in the view: leave it, or choose the current cell.
enum class view_enter { leaves, chooses };

// The screen of the view: 24 cell lines of 80 cells from the place's top and left, the status
// row, and the cursor on the current cell.
full_screen braille_view_screen(const tavrel& image, const braille_place& place,
                                view_enter enter = view_enter::leaves);
// Moves the place by the key: false for a key that is no move, or a move past an edge (the
// place stays).
bool move_braille_place(const tavrel& image, braille_place& place, int key);

// The view until a leaving key; then the screen as it was.
void show_braille_view(platform& io, const tavrel& image);
// The view from the place (kept inside the image) until ENTER, which gives the current cell, or
// ESCAPE, Q or X, which give none; then the screen as it was.
std::optional<braille_place> choose_in_braille_view(platform& io, const tavrel& image,
                                                    braille_place place);
// View item 1: the image question, the refusal of a gray image, the view and its size report.
void braille_view_command(dialogue& ui);

}  // namespace tg
