// Everything the program needs of the outside world, behind one interface: the screen, the
// keyboard, files, the printer device and a few facts about the system.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/child_process.h"
#include "platform/file_system.h"
#include "platform/printer_job.h"
#include "platform/screen_model.h"

namespace tg {

// Keys arrive as their character (0 to 255); keys without a character carry a scan code in the
// high byte and 0 in the low byte, as a PC keyboard gives them.
constexpr uint8_t key_backspace = 8;
constexpr uint8_t key_enter = 13;
constexpr uint8_t key_escape = 27;
constexpr uint8_t key_space = 32;
constexpr int key_left_arrow = 0x4b00;
constexpr int key_right_arrow = 0x4d00;
constexpr int key_up_arrow = 0x4800;
constexpr int key_down_arrow = 0x5000;
constexpr int key_page_up = 0x4900;
constexpr int key_page_down = 0x5100;
constexpr int key_home = 0x4700;
constexpr int key_end = 0x4f00;
constexpr int key_other = 0x0100;

// A typed character without a CP437 code: its Unicode code point above the low byte, which is
// 0 as for every key without a character, and this flag.
constexpr int key_unicode_flag = 0x40000000;
constexpr int unicode_key(char32_t character) {
    return key_unicode_flag | static_cast<int>(character << 8);
}
constexpr bool is_unicode_key(int key) {
    return (key & key_unicode_flag) != 0;
}
constexpr char32_t key_character(int key) {
    return static_cast<char32_t>((key & ~key_unicode_flag) >> 8);
}

// A whole screen of text shown over the screen model for a while (the braille view, the report
// history): 25 rows of UTF-8 text, and the cursor, 1-based.
struct full_screen {
    std::array<std::string, screen_rows> rows;
    int cursor_column = 1;
    int cursor_row = 1;
};

// What a panel of the screen is for, given when it is made: the Menu Panel shows a menu, the
// Report Panel what the commands say.
enum class panel_role { menu, report };

class platform {
public:
    virtual ~platform() = default;

    virtual screen_model& screen() = 0;
    // Shows the screen model now (before a long piece of work, after a panel line).
    virtual void show() = 0;
    // Waits for one key without echo; the screen is shown first.
    virtual int read_key() = 0;
    // A line was written into a panel of this role; the terminal shows a report line at once.
    virtual void line_written(panel_role role, const std::string& text) = 0;
    // Rings the terminal bell: a key was refused without any visible change.
    virtual void bell() = 0;
    // Shows the view instead of the screen model until end_view or the next view; the model is
    // left as it was.
    virtual void show_view(const full_screen& view) = 0;
    // The screen model is shown again, whole.
    virtual void end_view() = 0;

    virtual file_system& files() = 0;
    // The printer device, opened for one command or one print job, in text mode (every line
    // feed reaches the device as CR LF). Null when it cannot be opened.
    virtual std::unique_ptr<output_file> open_printer() = 0;
    // The same, watched while it waits for the printer: ESCAPE cancels it, and the notice is
    // given once when it has not finished after 30 s. A platform without a keyboard gives the
    // plain device, which cannot be cancelled.
    virtual std::unique_ptr<printer_job> open_printer_job(printer_notice not_taking);
    // How the printer device is named to the user, for messages.
    virtual std::string printer_name() = 0;

    // Runs a helper program on a file and gives back what it wrote.
    virtual child_result run_child(const child_request& request) = 0;

    // The environment variable's value; none when it is not set.
    virtual std::optional<std::string> environment(const std::string& name) = 0;
    // The program file's own path.
    virtual std::string program_path() = 0;
    virtual int system_major_version() = 0;
    // Bytes of memory still available to the program.
    virtual unsigned long free_memory() = 0;
};

}  // namespace tg
