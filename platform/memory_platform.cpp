// The in-memory platform: scripted keys and captured output.
#include "platform/memory_platform.h"

#include <cstdio>
#include <cstdlib>

#include "platform/text_streams.h"

namespace tg {
namespace {

// Every dialogue ends on ESCAPE well within this many keys.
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

memory_platform::memory_platform(std::vector<int> keys) : script(std::move(keys)) {}

int memory_platform::read_key() {
    key_read();
    if (next_key < script.size()) return script[next_key++];
    ++next_key;
    script_ended(next_key - script.size());
    return key_escape;
}

void memory_platform::script_ended(std::size_t reads_past_end) {
    if (reads_past_end > overrun_limit) {
        std::fprintf(stderr, "the dialogue keeps asking after the script ended\n");
        std::abort();
    }
}

void memory_platform::line_written(const std::string& panel_title, const std::string& text) {
    if (panel_title == "Report Panel") {
        report_lines.push_back(text);
    } else {
        menu_lines.push_back(text);
    }
}

std::unique_ptr<output_file> memory_platform::open_printer() {
    ++printer_opens;
    if (printer_fails) return nullptr;
    return text_output(std::make_unique<captured_printer>(printed, printer_flushes, printer_limit));
}

}  // namespace tg
