// The test platform: the screen at every key, and a failure when the key script runs out.
#include "tests/test_platform.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tg {

// Keeps what a scripted run showed so that a test can look at it afterwards. Report lines go on to
// the in-memory base, except the unsaved-changes warnings, which are set aside. The lookups read
// the screen copies stored at each key, and a script that runs out or a key never read marks the
// test failed without stopping it.
test_platform::test_platform(const std::string& keys)
    : memory_platform(keys_of(keys)), script_size(keys.size()) {}

test_platform::test_platform(std::vector<int> keys)
    : memory_platform(keys), script_size(keys.size()) {}

void test_platform::line_written(panel_role role, const std::string& text) {
    // The length test must come first: for a text shorter than the ending, the subtraction would
    // wrap round.
    const auto ends_with = [&text](const std::string& end) {
        return text.size() >= end.size() &&
               text.compare(text.size() - end.size(), end.size(), end) == 0;
    };
    if (role == panel_role::report && (ends_with(" has changes that are not saved.") ||
                                       ends_with(" have changes that are not saved."))) {
        unsaved_warnings.push_back(text);
        return;
    }
    memory_platform::line_written(role, text);
}

void test_platform::script_ended(std::size_t reads_past_end) {
    if (reads_past_end == 1) {
        ADD_FAILURE() << "the key script ran out after " << script_size << " keys";
    }
    memory_platform::script_ended(reads_past_end);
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
    // On a blank row the search gives npos, and npos + 1 is 0, so the whole text is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

std::vector<std::string> test_platform::report_from(const std::string& first) const {
    const auto start = std::find(report_lines.begin(), report_lines.end(), first);
    if (start == report_lines.end()) return report_lines;
    return {start, report_lines.end()};
}

}  // namespace tg
