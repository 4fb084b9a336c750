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

constexpr uint8_t frame_top_left = 213;
constexpr uint8_t frame_top_right = 184;
constexpr uint8_t frame_double = 205;
constexpr uint8_t frame_side = 179;
constexpr uint8_t frame_bottom_left = 212;
constexpr uint8_t frame_bottom_right = 190;
constexpr uint8_t frame_shade = 178;

constexpr std::array<const char*, 8> main_menu_lines{
    "* Menu Level 1. Select from the following:",
    " 1. Create a new Tavrel Image.",
    " 2. Change a Tavrel Image.",
    " 3. Print or Save a Tavrel Image.",
    " 4. Other Tavrel Image Processing.",
    " 5. Current file and image statistics.",
    " 6. Set Tavrel Graphics program options.",
    " 7. View, undo, picture files, braille labels and drawing.",
};

constexpr std::array<uint8_t (*)(program&), 7> level_2_steps{
    create_menu_step,     change_menu_step,  output_menu_step, processing_menu_step,
    statistics_menu_step, options_menu_step, view_menu_step,
};

void draw_frame(screen_model& screen) {
    screen.set_window(1, 1, screen_columns, screen_rows);
    screen.clear_window();
    screen.go_to(1, 1);
    screen.store_direct(frame_top_left);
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
    screen.go_to(18 - static_cast<int>(version.size()) / 2, 2);
    screen.write_text("Tavrel Graphics " + version);
}

}  // namespace

program::program(platform& io) : io(io) {
    for (int i = 0; i < 4; ++i) image_slots[i] = &records[i];
}

uint8_t main_menu_step(program& state) {
    state.menu_panel->clear();
    for (const char* line : main_menu_lines) state.menu_panel->write_line(line);
    dialogue ui = state.ui();
    const uint8_t key = ask_key(ui, "Enter your selection: ");
    state.report_panel->clear();
    if (key >= '1' && key <= '7') {
        repeat_menu(state, level_2_steps[key - '1']);
        return key;
    }
    if (key == key_escape || key == 'q' || key == 'Q' || key == 'x' || key == 'X') {
        warn_unsaved_changes(state);
        const uint8_t answer = ask_yes_no(ui, "Exit from Tavrel Graphics? (Y/N): ");
        return answer == 'y' || answer == 'Y' ? key_escape : answer;
    }
    state.report_panel->write_line("Unrecognized selection.");
    return key;
}

std::unique_ptr<printer> load_program_setup(platform& io) {
    const std::string config_home =
        config_home_from(io.environment("XDG_CONFIG_HOME"), io.environment("HOME"));
    return load_setup_file(io.files(),
                           setup_file_location(io.files(), io.program_path(), config_home));
}

int run_program(platform& io) {
    screen_model& screen = io.screen();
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
    draw_frame(io.screen());
    state.menu_panel = std::make_unique<winframe>(io, 2, 5, 79, 13, "Menu Panel");
    state.report_panel = std::make_unique<winframe>(io, 2, 14, 79, 23, "Report Panel");
    state.report_panel->keep_limit = report_history_limit;
    state.report_panel->lines_heard_again = true;
    state.setup = load_program_setup(io);
    state.setup_as_saved = setup_file_text(*state.setup);
    for (tavrel* image : state.image_slots) {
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
    screen.set_window(1, 1, screen_columns, screen_rows);
    screen.clear_window();
    state.io.show();
}

}  // namespace tg
