// Program start, the level-1 menu loop and shutdown.
#include "app/program.h"

#include <array>
#include <string>

#include "app/menu.h"
#include "app/unsaved_changes.h"
#include "draw/braille_translator.h"
#include "platform/platform.h"
#include "screen/prompt_line.h"
#include "screen/report_history.h"

namespace tg {
namespace {

// Takes the program from its start through the level-1 menu to its shutdown, with all shared state
// in one program object. The constructor fills only the slot table; start_program must then make
// the panels and the setup before any menu pass, because the passes and ui() dereference them. The
// loop runs until main_menu_step returns key_escape, and then shut_down_program releases what was
// made and clears the screen.
constexpr uint8_t frame_top_left = 213;
constexpr uint8_t frame_top_right = 184;
constexpr uint8_t frame_double = 205;
constexpr uint8_t frame_side = 179;
constexpr uint8_t frame_bottom_left = 212;
constexpr uint8_t frame_bottom_right = 190;
constexpr uint8_t frame_shade = 178;

// Level 1 stays after each of its menus; leaving it asks before the program ends.
constexpr std::array<menu_item, 7> main_items{{
    {"1", " 1. Create a new Tavrel Image.", open_menu<create_menu_step>, true},
    {"2", " 2. Change a Tavrel Image.", open_menu<change_menu_step>, true},
    {"3", " 3. Print or Save a Tavrel Image.", open_menu<output_menu_step>, true},
    {"4", " 4. Other Tavrel Image Processing.", open_menu<processing_menu_step>, true},
    {"5", " 5. Current file and image statistics.", open_menu<statistics_menu_step>, true},
    {"6", " 6. Set Tavrel Graphics program options.", open_menu<options_menu_step>, true},
    {"7", " 7. View, undo, picture files, braille labels and drawing.", open_menu<view_menu_step>,
     true},
}};

void draw_frame(screen_model& screen) {
    screen.set_window(1, 1, screen_columns, screen_rows);
    screen.clear_window();
    screen.go_to(1, 1);
    screen.store_direct(frame_top_left);
    // The 78 cells between two corners fill the 80 columns.
    for (int i = 0; i < 78; ++i) screen.store_direct(frame_double);
    screen.store_direct(frame_top_right);
    for (int row = 2; row <= 23; ++row) {
        screen.go_to(1, row);
        screen.store_direct(frame_side);
        screen.go_to(80, row);
        screen.store_direct(frame_side);
    }
    screen.go_to(1, 24);
    screen.store_direct(frame_bottom_left);
    for (int i = 0; i < 78; ++i) screen.store_direct(frame_shade);
    screen.store_direct(frame_bottom_right);
    const std::string version = program_version;
    // Half the version's length is taken off the column, so the title stays centred as the version
    // grows: "1.0" has 3 characters, 3 / 2 is 1, and the text starts at column 17.
    screen.go_to(18 - static_cast<int>(version.size()) / 2, 2);
    screen.write_text("Tavrel Graphics " + version);
}

}  // namespace

program::program(platform& io) : io(io) {
    // The slots point into this very object, so a program must stay where it was built. Undo also
    // relies on it, finding a record's number from its distance to records[0].
    for (int i = 0; i < 4; ++i) image_slots[i] = &records[i];
}

uint8_t main_menu_step(program& state) {
    const uint8_t key = menu_pass<main_items>(state, level_1_heading);
    if (key != key_escape) return key;
    // The warning comes before the question, so the user can still answer no and save.
    warn_unsaved_changes(state);
    dialogue ui = state.ui();
    const uint8_t answer = ask_yes_no(ui, "Exit from Tavrel Graphics? (Y/N): ");
    // Only the return value ends the program: y or Y is turned into key_escape, the value the loop
    // in run_program waits for.
    return answer == 'y' || answer == 'Y' ? key_escape : answer;
}

std::unique_ptr<printer> load_program_setup(platform& io) {
    const std::string config_home =
        config_home_from(io.environment("XDG_CONFIG_HOME"), io.environment("HOME"));
    return load_setup_file(io.files(),
                           setup_file_location(io.files(), io.program_path(), config_home));
}

int run_program(platform& io) {
    screen_model& screen = io.screen();
    // Checked before the program object exists, so there is nothing to shut down here; the message
    // is shown and the exit status is 0.
    if (io.system_major_version() < 3) {
        screen.write_text("Tavrel requires DOS 3.0 or later");
        io.show();
        return 0;
    }
    // The program object holds four full dot grids: it lives on the heap.
    auto state = std::make_unique<program>(io);
    start_program(*state);
    while (main_menu_step(*state) != key_escape) {
    }
    shut_down_program(*state);
    return 0;
}

void start_program(program& state) {
    platform& io = state.io;
    // Drawing the frame clears the whole screen, so it must precede the panels.
    draw_frame(io.screen());
    state.menu_panel = std::make_unique<winframe>(io, menu_panel_place);
    state.report_panel = std::make_unique<winframe>(io, report_panel_place);
    state.report_panel->keep_limit = report_history_limit;
    state.report_panel->lines_heard_again = true;
    state.setup = load_program_setup(io);
    // The baseline is taken before any editing, so an untouched setup does not count as unsaved.
    state.setup_as_saved = setup_file_text(*state.setup);
    for (tavrel* image : state.image_slots) {
        // The loop covers the work image too, and needs the setup loaded above for the page size.
        size_to_page(*image, state.setup->page);
        clear_dots(*image);
    }
}

void shut_down_program(program& state) {
    state.current_clipart.reset();
    state.setup.reset();
    state.report_panel.reset();
    state.menu_panel.reset();
    // The translator keeps the tables of the braille labels loaded until now.
    release_braille_tables();
    screen_model& screen = state.io.screen();
    // The window is widened to the full screen first, since clear_window works on the current
    // window.
    screen.set_window(1, 1, screen_columns, screen_rows);
    screen.clear_window();
    state.io.show();
}

}  // namespace tg
