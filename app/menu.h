// The one way every menu behaves: show the lines, read a key, clear the Report Panel, leave on
// ESCAPE, Q or X, run the item of the key, or say the key is not known. Every menu, level 1
// too, is a table of items.
#pragma once

#include <cstddef>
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

constexpr const char* level_1_heading = "* Menu Level 1. Select from the following:";
constexpr const char* level_2_heading = "* Menu Level 2. Select from:";
constexpr const char* level_3_heading = "* Menu Level 3. Select from:";

// The Menu Panel shows a heading and this many item lines: 7.
constexpr std::size_t menu_panel_items =
    static_cast<std::size_t>(menu_panel_place.bottom - menu_panel_place.top - 1);

// The lines a menu shows: its items less the unlisted ones.
constexpr std::size_t listed_lines(std::span<const menu_item> items) {
    std::size_t lines = 0;
    for (const menu_item& item : items) {
        if (item.line != nullptr) ++lines;
    }
    return lines;
}

// The keys that leave every menu: ESCAPE, Q and X. Level 1 asks before the program ends.
constexpr bool leaves_menu(uint8_t key) {
    return key == key_escape || key == 'q' || key == 'Q' || key == 'x' || key == 'X';
}

namespace menu_detail {
uint8_t menu_pass(program& state, const char* heading, std::span<const menu_item> items);
}  // namespace menu_detail

// One pass of the menu `items` under its heading: ESCAPE when the menu is to be left, otherwise
// the key. A menu that lists more items than the panel shows does not compile.
template <const auto& items>
uint8_t menu_pass(program& state, const char* heading) {
    static_assert(listed_lines(items) <= menu_panel_items,
                  "A menu shows a heading and at most 7 items: put the next item in a level-3 "
                  "menu of its own");
    return menu_detail::menu_pass(state, heading, items);
}

// Repeats a handler until it returns ESCAPE.
void repeat_menu(program& state, uint8_t (*step)(program&));

// The action of an item that opens a menu of its own.
template <uint8_t (*step)(program&)>
void open_menu(program& state) {
    repeat_menu(state, step);
}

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
void braille_label_item(program& state);
void drawing_item(program& state);

// What an item not yet built does: it says "This item is not available yet.".
void not_available(program& state);

// The items of the pictures menu, each in a file of its own.
void picture_item(program& state);
void tactile_drawing_item(program& state);
void chart_item(program& state);
void check_item(program& state);

}  // namespace tg
