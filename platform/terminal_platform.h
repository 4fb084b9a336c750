// The real platform: the screen model mirrored on a terminal through ncursesw, the keyboard,
// the host's files and the printer device.
#pragma once

#include "platform/host_file_system.h"
#include "platform/platform.h"

namespace tg {

class terminal_platform : public platform {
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
    std::string printer_name() override;
    std::string program_path() override;
    int system_major_version() override;
    unsigned long free_memory() override;

private:
    screen_model model;
    host_file_system disk;
    std::string argv0;
    bool started = false;
};

}  // namespace tg
