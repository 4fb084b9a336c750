// The real platform: the screen model mirrored on a terminal through ncursesw, the keyboard,
// the host's files and the printer device.
#pragma once

#include <array>
#include <deque>
#include <string>

#include "platform/host_file_system.h"
#include "platform/platform.h"
#include "platform/printer_device.h"

namespace tg {

class terminal_platform : public platform, private job_watch {
public:
    explicit terminal_platform(const char* argv0);
    ~terminal_platform() override;
    // False (after a message on the standard error) when the terminal cannot show 80 x 25.
    bool start();

    screen_model& screen() override { return model; }
    void show() override;
    int read_key() override;
    void line_written(panel_role role, const std::string& text) override;
    void bell() override;
    void show_view(const full_screen& view) override;
    void end_view() override;
    file_system& files() override { return disk; }
    std::unique_ptr<output_file> open_printer() override;
    std::unique_ptr<printer_job> open_printer_job(printer_notice not_taking) override;
    std::string printer_name() override;
    child_result run_child(const child_request& request) override {
        return run_host_child(request);
    }
    std::optional<std::string> environment(const std::string& name) override;
    std::string program_path() override;
    int system_major_version() override;
    unsigned long free_memory() override;

private:
    // While a print job waits: the keyboard is read beside it.
    int key_descriptor() override;
    bool escape_taken() override;

    // Sends the rows that differ from what the terminal shows (and the rows to send again), each
    // whole, then places the cursor.
    void send_rows();
    // The screen must be sent whole at the next showing.
    void forget_sent_rows();
    // Scrolls the terminal's rows as the model's windows scrolled since the last showing.
    void scroll_sent_rows(std::string& out);

    screen_model model;
    // The view shown instead of the model while in_view.
    full_screen view;
    bool in_view = false;
    // The text of each row as last sent, without its trailing blanks, and whether the terminal
    // still shows it (it does not after a resize or a view).
    std::array<std::string, screen_rows> sent{};
    std::array<bool, screen_rows> sent_known{};
    int sent_cursor_column = 0;
    int sent_cursor_row = 0;
    // The terminal's own codes to move the cursor and to clear to the end of the row.
    std::string cursor_address;
    std::string clear_to_end;
    // The codes to set the rows that scroll and to scroll them up by one; empty when the
    // terminal has none.
    std::string scroll_region;
    std::string scroll_forward;
    // Bytes sent since the last key was read: past a limit, panel lines wait for the next key.
    std::size_t sent_since_key = 0;
    // Keys typed while a print job waited, given before the keyboard is read again.
    std::deque<int> typed_ahead;
    host_file_system disk;
    std::string argv0;
    bool started = false;
};

}  // namespace tg
