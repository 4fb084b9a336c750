// The platform of the command line: the host's files and printer device, with a screen that
// is never shown and a keyboard that is never read. The commands make no panel: what they did
// comes back to them as values.
#pragma once

#include <optional>
#include <string>

#include "platform/host_file_system.h"
#include "platform/platform.h"
#include "platform/printer_device.h"

namespace tg {

class command_line_platform : public platform {
public:
    explicit command_line_platform(std::string argv0);

    // The printer: the target when one is given, else the one TAVREL_PRINTER names.
    std::optional<std::string> printer_target;
    // A job that has not finished this many seconds after it began is cancelled; none waits
    // as long as the printer takes.
    std::optional<int> printer_wait;
    // How long a job waits before the line that the printer is not taking it (30 s).
    long long printer_patience = printer_patience_ms;
    // The last job was cancelled because its wait ran out.
    bool printer_gave_up = false;

    // Standard output, byte for byte; false when it could not be written.
    bool print(const std::string& bytes);
    // One line on the standard error; the line feed is added.
    void complain(const std::string& line);

    screen_model& screen() override { return model; }
    void show() override {}
    // Nothing is asked on the terminal: every question is answered ESCAPE.
    int read_key() override;
    void line_written(panel_role, const std::string&) override {}
    void bell() override {}
    // No view is ever shown: nothing reaches a terminal.
    void show_view(const full_screen&) override {}
    void end_view() override {}
    file_system& files() override { return disk; }
    std::unique_ptr<output_file> open_printer() override;
    // Watched by the clock alone: the notice after the patience, and the end of the job when
    // its wait runs out.
    std::unique_ptr<printer_job> open_printer_job(printer_notice not_taking) override;
    std::string printer_name() override;
    child_result run_child(const child_request& request) override;
    std::optional<std::string> environment(const std::string& name) override;
    std::string program_path() override;
    int system_major_version() override;
    unsigned long free_memory() override;

private:
    // The printer setting: the target, TAVREL_PRINTER's value, or null for the default device.
    const char* printer_setting() const;

    screen_model model;
    host_file_system disk;
    std::string argv0;
    // The watch of the job that is open; it lives as long as the job may look at it.
    std::unique_ptr<job_watch> watch;
};

}  // namespace tg
