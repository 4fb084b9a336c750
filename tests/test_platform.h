// The platform that whole-dialogue tests run on: the in-memory platform, which also keeps the
// screen as it stood at every key and fails the test when the key script runs out.
#pragma once

#include <string>
#include <vector>

#include "platform/memory_platform.h"

namespace tg {

using screen_copy = screen_model;

class test_platform : public memory_platform {
public:
    // Each character of the script is one key.
    explicit test_platform(const std::string& keys = "");
    explicit test_platform(std::vector<int> keys);

    // The screen as it stood when key n (0-based) was read.
    const screen_copy& screen_at_key(std::size_t n) const;
    std::size_t keys_read() const { return copies.size(); }
    // Report Panel lines from the first that equals the text on (or all when none does).
    std::vector<std::string> report_from(const std::string& first) const;
    // The warnings about unsaved changes written just before the exit question. They are kept
    // here instead of in report_lines, so that a session test lists the lines of the commands
    // it runs; the warning has tests of its own (tests/unsaved_changes_test.cpp).
    std::vector<std::string> unsaved_warnings;

    void line_written(panel_role role, const std::string& text) override;

protected:
    void key_read() override { copies.push_back(model); }
    void script_ended(std::size_t reads_past_end) override;

private:
    std::size_t script_size;
    std::vector<screen_copy> copies;
};

// The prompt line, row 25, as seen when key n was read (so before that key's echo), without the
// blanks after the text.
std::string prompt_at_key(const test_platform& io, std::size_t n);

}  // namespace tg
