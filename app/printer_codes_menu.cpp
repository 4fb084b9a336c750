// The Printer codes menu; it shows itself again after each code.
#include <array>

#include "app/menu.h"
#include "embosser/printer_commands.h"

namespace tg {
namespace {

// Sends one of five control codes, as held by the current setup, to the printer. The code is a
// template argument, since a menu action receives only the program. Every item stays, so several
// codes can go out in a row until ESCAPE, Q or X.
template <printer_code which>
void send_code(program& state) {
    dialogue ui = state.ui();
    send_control_code(ui, *state.setup, which);
}

using enum printer_code;

constexpr std::array<menu_item, 5> printer_codes_items{{
    {"1", " 1. FormFeed.", send_code<form_feed>, true},
    {"2", " 2. Set graphics mode.", send_code<graphics>, true},
    {"3", " 3. Set text mode.", send_code<text>, true},
    {"4", " 4. Set double side mode.", send_code<double_side>, true},
    {"5", " 5. Set single side mode.", send_code<single_side>, true},
}};

}  // namespace

uint8_t printer_codes_menu_step(program& state) {
    return menu_pass<printer_codes_items>(state, level_3_heading);
}

}  // namespace tg
