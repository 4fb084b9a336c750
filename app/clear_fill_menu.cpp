// The Clear or Fill menu.
#include <array>

#include "app/menu.h"
#include "draw/clear_fill_command.h"

namespace tg {
namespace {

// Turns one drawing command into seven menu items, one for each operation. The operation is a
// template argument, so clear_fill<operation> takes just the program and fits a table entry.
// clear_fill_menu_step gives the table to menu_pass, and the chosen handler opens a dialogue and
// passes its operation on to clear_fill_command.
template <clear_fill_operation operation>
void clear_fill(program& state) {
    dialogue ui = state.ui();
    clear_fill_command(ui, operation);
}

using enum clear_fill_operation;

constexpr std::array<menu_item, 7> clear_fill_items{{
    {"1", " 1. Initialize a Tavrel Image.", clear_fill<initialize>, false},
    {"2", " 2. Clear vertical columns of an image.", clear_fill<clear_columns>, false},
    {"3", " 3. Clear horizontal rows of an image.", clear_fill<clear_rows>, false},
    {"4", " 4. Clear a rectangular part of an image.", clear_fill<clear_rectangle>, false},
    {"5", " 5. Fill vertical columns of an image.", clear_fill<fill_columns>, false},
    {"6", " 6. Fill horizontal rows of an image.", clear_fill<fill_rows>, false},
    {"7", " 7. Fill a rectangular part of an image.", clear_fill<fill_rectangle>, false},
}};

}  // namespace

uint8_t clear_fill_menu_step(program& state) {
    return menu_pass<clear_fill_items>(state, level_3_heading);
}

}  // namespace tg
