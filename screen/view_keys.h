// The keys shared by the full-screen views (the braille view, the report history).
#pragma once

#include "platform/platform.h"

namespace tg {

// The rows of a full-screen view above its status row.
constexpr int view_rows = screen_rows - 1;

// ESCAPE, ENTER, Q and X, in either case, leave a view.
inline bool leaves_view(int key) {
    return key == key_escape || key == key_enter || key == 'q' || key == 'Q' || key == 'x' ||
           key == 'X';
}

// The place after a move of `step` from `place` within 0 to last (a move stops at the edge);
// the same place when it already stood at the edge the move goes to.
inline int moved_within(int place, int step, int last) {
    const int moved = place + step;
    return moved < 0 ? 0 : moved > last ? last : moved;
}

}  // namespace tg
