// The real platform: the screen model mirrored on a terminal through ncursesw, the keyboard,
// the host's files and the printer device.
#pragma once

#include <deque>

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
    void line_written(const std::string& panel_title, const std::string& text) override;
    void bell() override;
    file_system& files() override { return disk; }
    std::unique_ptr<output_file> open_printer() override;
    std::unique_ptr<printer_job> open_printer_job(printer_notice not_taking) override;
    std::string printer_name() override;
    std::string program_path() override;
    int system_major_version() override;
    unsigned long free_memory() override;

private:
    // While a print job waits: the keyboard is read beside it.
    int key_descriptor() override;
    bool escape_taken() override;

    screen_model model;
    // Keys typed while a print job waited, given before the keyboard is read again.
    std::deque<int> typed_ahead;
    host_file_system disk;
    std::string argv0;
    bool started = false;
};

}  // namespace tg
