// The in-memory platform: a key script in; the screen, every panel line, the files and the
// printer's bytes kept for whoever runs it (the tests and the fuzz targets).
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/memory_file_system.h"
#include "platform/platform.h"

namespace tg {

// In a key script: no key for one second (the clock moves on). A print job that waits for its
// printer takes one script key for each step of its wait.
constexpr int key_second_passes = -2;

class memory_platform : public platform {
public:
    explicit memory_platform(std::vector<int> keys);

    // What the runner sets up.
    memory_file_system disk;
    std::string path = "/opt/tavrel/tavrel";
    int version = 6;
    unsigned long memory = 123456;
    // The environment the program sees; nothing is set unless a test sets it.
    std::map<std::string, std::string> variables;
    bool printer_fails = false;
    // How the printer is named in messages.
    std::string printer_label = "test printer";
    // When set, the printer takes this many bytes, then every write fails.
    long printer_limit = -1;
    // How long the printer makes each job wait before it takes its first byte (-1: for ever).
    long printer_wait_seconds = 0;
    // The clock, in milliseconds; it moves only as script keys say a second passes.
    long long clock_ms = 0;

    // Stands in for the helper programs: given the request and the bytes of its input file, the
    // result. Unset, no helper can be started.
    std::function<child_result(const child_request&, const std::string&)> helper;

    // What the runner reads back.
    std::string printed;
    int printer_opens = 0;
    // How many bytes had been printed at each flush of the printer.
    std::vector<std::size_t> printer_flushes;
    std::vector<std::string> report_lines;
    std::vector<std::string> menu_lines;
    // How many keys had been read at each ring of the bell.
    std::vector<std::size_t> bells;
    // Every view shown, with how many keys had been read then.
    struct shown_view {
        full_screen screen;
        std::size_t keys_read;
    };
    std::vector<shown_view> views;
    // How many keys had been read each time a view ended.
    std::vector<std::size_t> view_ends;
    // Every helper program run, in order.
    std::vector<child_request> helper_runs;

    screen_model& screen() override { return model; }
    void show() override {}
    // The next key of the script; after its end, ESCAPE (see script_ended).
    int read_key() override;
    void line_written(panel_role role, const std::string& text) override;
    void bell() override { bells.push_back(next_key); }
    void show_view(const full_screen& view) override { views.push_back({view, next_key}); }
    void end_view() override { view_ends.push_back(next_key); }
    file_system& files() override { return disk; }
    std::unique_ptr<output_file> open_printer() override;
    std::unique_ptr<printer_job> open_printer_job(printer_notice not_taking) override;
    std::string printer_name() override { return printer_label; }
    child_result run_child(const child_request& request) override;
    std::optional<std::string> environment(const std::string& name) override;
    std::string program_path() override { return path; }
    int system_major_version() override { return version; }
    unsigned long free_memory() override { return memory; }

protected:
    // Called as every key is read, before it is given.
    virtual void key_read() {}
    // Called for every read past the end of the script, counted from 1; a dialogue still asking
    // after many of them is looping, and the run is stopped.
    virtual void script_ended(std::size_t reads_past_end);

    screen_model model;

private:
    friend class memory_job;
    // The next key of the script as it stands, key_second_passes included.
    int next_script_key();

    std::vector<int> script;
    std::size_t next_key = 0;
    // Keys typed while a print job waited, given before the script goes on.
    std::deque<int> typed_ahead;
};

// One key per character.
std::vector<int> keys_of(const std::string& text);

}  // namespace tg
