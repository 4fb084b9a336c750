// The in-memory platform that whole-dialogue tests run on: a key script in, the screen at every
// key, every Report Panel line, the files and the printer's bytes out.
#pragma once

#include <string>
#include <vector>

#include "platform/memory_file_system.h"
#include "platform/platform.h"

namespace tg {

using screen_copy = screen_model;

class test_platform : public platform {
public:
    // Each character of the script is one key.
    explicit test_platform(const std::string& keys = "");
    explicit test_platform(std::vector<int> keys);

    // What the test sets up.
    memory_file_system disk;
    std::string path = "/opt/tavrel/tavrel";
    int version = 6;
    unsigned long memory = 123456;
    bool printer_fails = false;
    // When set, the printer takes this many bytes, then every write fails.
    long printer_limit = -1;

    // What the test reads back.
    std::string printed;
    int printer_opens = 0;
    // How many bytes had been printed at each flush of the printer.
    std::vector<std::size_t> printer_flushes;
    std::vector<std::string> report_lines;
    std::vector<std::string> menu_lines;

    // The screen as it stood when key n (0-based) was read.
    const screen_copy& screen_at_key(std::size_t n) const;
    std::size_t keys_read() const { return copies.size(); }
    // Report Panel lines from the first that equals the text on (or all when none does).
    std::vector<std::string> report_from(const std::string& first) const;

    screen_model& screen() override { return model; }
    void show() override {}
    int read_key() override;
    void line_written(const std::string& panel_title, const std::string& text) override;
    file_system& files() override { return disk; }
    std::unique_ptr<output_file> open_printer() override;
    std::string printer_name() override { return "test printer"; }
    std::string program_path() override { return path; }
    int system_major_version() override { return version; }
    unsigned long free_memory() override { return memory; }

private:
    screen_model model;
    std::vector<int> script;
    std::size_t next_key = 0;
    std::vector<screen_copy> copies;
};

// The prompt line, row 25, as seen when key n was read (so before that key's echo), without the
// blanks after the text.
std::string prompt_at_key(const test_platform& io, std::size_t n);

// Keys without a character, for scripts built as vectors.
std::vector<int> keys_of(const std::string& text);

}  // namespace tg
