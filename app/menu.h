// The one way every menu behaves: show the lines, read a key, clear the Report Panel, leave on
// ESCAPE, Q or X, run the item of the key, or say the key is not known.
#pragma once

#include <cstdint>
#include <span>

#include "app/program.h"

namespace tg {

struct menu_item {
    // The keys that choose the item ("1", or "1Aa" where letters work too).
    const char* keys;
    // The line shown in the Menu Panel; null for an item that is not listed.
    const char* line;
    void (*action)(program& state);
    // The handler returns the key, so the same menu is shown again.
    bool stays;
};

constexpr const char* level_2_heading = "* Menu Level 2. Select from:";
constexpr const char* level_3_heading = "* Menu Level 3. Select from:";

// One pass of a menu handler: ESCAPE when the menu is to be left, otherwise the key.
uint8_t menu_pass(program& state, const char* heading, std::span<const menu_item> items);
// Repeats a handler until it returns ESCAPE.
void repeat_menu(program& state, uint8_t (*step)(program&));

// The handlers of the menu tree.
uint8_t create_menu_step(program& state);
uint8_t change_menu_step(program& state);
uint8_t output_menu_step(program& state);
uint8_t processing_menu_step(program& state);
uint8_t statistics_menu_step(program& state);
uint8_t options_menu_step(program& state);
uint8_t view_menu_step(program& state);
uint8_t clear_fill_menu_step(program& state);
uint8_t copy_combine_menu_step(program& state);
uint8_t printer_codes_menu_step(program& state);
uint8_t edge_menu_step(program& state);
uint8_t braille_file_menu_step(program& state);
uint8_t pictures_menu_step(program& state);

// An item whose command needs nothing but the dialogue.
template <void (*command)(dialogue&)>
void dialogue_item(program& state) {
    dialogue ui = state.ui();
    command(ui);
}

// The items of the View menu that stand in files of their own.
void pictures_item(program& state);
void braille_label_item(program& state);
void drawing_item(program& state);
void braille_file_item(program& state);

// What an item not yet built does: it says "This item is not available yet.".
void not_available(program& state);

// The items of the pictures menu, each in a file of its own.
void picture_item(program& state);
void tactile_drawing_item(program& state);
void chart_item(program& state);
void check_item(program& state);

}  // namespace tg
