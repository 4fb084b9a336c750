// The one program object: the screen's panels, the setup, the open import files and the four
// image records, made at start and released at exit.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "app/undo.h"
#include "embosser/printer.h"
#include "image/image_slots.h"
#include "import/clipart.h"
#include "import/scanner.h"
#include "platform/platform.h"
#include "screen/dialogue.h"
#include "screen/winframe.h"

namespace tg {

struct program {
    platform& io;
    // Entry i of image_slots points at record i until an exchange swaps entries 0 to 2.
    std::array<tavrel, 4> records{};
    slot_table image_slots{};
    std::unique_ptr<winframe> menu_panel;
    std::unique_ptr<winframe> report_panel;
    std::unique_ptr<printer> setup;
    // The open import files, kept between commands until the user asks for another.
    std::unique_ptr<clipart> current_clipart;
    std::unique_ptr<scanner> current_scanner;
    // The slots before each of the last commands that changed them.
    undo_history history;
    // By record number (0 to 2, not slot): true from a change of the record until it is saved.
    std::array<bool, 3> unsaved{};
    // The setup file's text of the setup as read at start (the defaults' when there was no file)
    // or as last saved: a setup whose text differs has changes that are not saved.
    std::string setup_as_saved;

    explicit program(platform& io);
    // The dialogue of every command: prompt line, Report Panel, image slots.
    dialogue ui() { return dialogue{io, *report_panel, image_slots}; }
};

constexpr const char* program_version = "1.0";

// The setup from the setup file in use: beside the program file, or in the user's
// configuration folder when the program's folder cannot be written.
std::unique_ptr<printer> load_program_setup(platform& io);
// Runs the program on the platform from start to shutdown; returns the exit status.
int run_program(platform& io);
// Start on a system new enough: the frame, the panels, the setup and the four images sized to
// the page and cleared.
void start_program(program& state);
// Shutdown: the clip-art file, the setup, the Report Panel and the Menu Panel are released in
// this order, and the screen is left cleared.
void shut_down_program(program& state);
// One pass of the level-1 menu; ESCAPE when the program is to end.
uint8_t main_menu_step(program& state);

}  // namespace tg
