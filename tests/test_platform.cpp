// The test platform: scripted keys and captured output.
#include "tests/test_platform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "platform/text_streams.h"

namespace tg {
namespace {

constexpr int key_escape_code = 27;
// After this many reads past the end of the script the dialogue is looping: stop the test run.
constexpr std::size_t overrun_limit = 200;

class captured_printer : public output_file {
public:
    captured_printer(std::string& bytes, std::vector<std::size_t>& flushes, long limit)
        : bytes(bytes), flushes(flushes), limit(limit) {}
    bool put(uint8_t byte) override {
        if (failed || (limit >= 0 && static_cast<long>(bytes.size()) >= limit)) {
            failed = true;
            return false;
        }
        bytes.push_back(static_cast<char>(byte));
        return true;
    }
    bool flush() override {
        if (!failed) flushes.push_back(bytes.size());
        return !failed;
    }
    bool close() override { return !failed; }

private:
    std::string& bytes;
    std::vector<std::size_t>& flushes;
    long limit;
    bool failed = false;
};

}  // namespace

std::vector<int> keys_of(const std::string& text) {
    std::vector<int> keys;
    for (char c : text) keys.push_back(static_cast<uint8_t>(c));
    return keys;
}

test_platform::test_platform(const std::string& keys) : script(keys_of(keys)) {}

test_platform::test_platform(std::vector<int> keys) : script(std::move(keys)) {}

int test_platform::read_key() {
    copies.push_back(model);
    if (next_key < script.size()) return script[next_key++];
    ++next_key;
    if (next_key == script.size() + 1) {
        ADD_FAILURE() << "the key script ran out after " << script.size() << " keys";
    }
    if (next_key > script.size() + overrun_limit) {
        std::fprintf(stderr, "the dialogue keeps asking after the script ended\n");
        std::abort();
    }
    return key_escape_code;
}

void test_platform::line_written(const std::string& panel_title, const std::string& text) {
    if (panel_title == "Report Panel") {
        report_lines.push_back(text);
    } else {
        menu_lines.push_back(text);
    }
}

std::unique_ptr<output_file> test_platform::open_printer() {
    ++printer_opens;
    if (printer_fails) return nullptr;
    return text_output(std::make_unique<captured_printer>(printed, printer_flushes, printer_limit));
}

const screen_copy& test_platform::screen_at_key(std::size_t n) const {
    if (n >= copies.size()) {
        ADD_FAILURE() << "only " << copies.size() << " keys were read";
        return model;
    }
    return copies[n];
}

std::string prompt_at_key(const test_platform& io, std::size_t n) {
    std::string text = io.screen_at_key(n).row_text(25);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

std::vector<std::string> test_platform::report_from(const std::string& first) const {
    const auto start = std::find(report_lines.begin(), report_lines.end(), first);
    if (start == report_lines.end()) return report_lines;
    return {start, report_lines.end()};
}

}  // namespace tg
