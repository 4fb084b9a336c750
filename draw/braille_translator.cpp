// Translation through liblouis, in its dot-pattern mode: every braille character it takes or
// gives is LOU_DOTS plus the dots as bits, so no display table stands between it and the cells.
#include "draw/braille_translator.h"

#include <liblouis.h>

#include <filesystem>
#include <map>
#include <system_error>

#include "embosser/printer.h"
#include "platform/child_start.h"

namespace tg {
namespace {

// A longer name overruns a buffer inside the translator.
constexpr std::size_t longest_table_name = 255;
// The address space a trial may take beyond the program's own.
constexpr std::size_t trial_memory = std::size_t{256} << 20;
long trial_ms = 10'000;

enum class table_trouble { none, took_too_long, failed, name_too_long, not_ordinary };

// Each table tried since the tables were last released, and what its trial found.
std::map<std::string, table_trouble>& tried_tables() {
    static std::map<std::string, table_trouble> tried;
    return tried;
}

// The translator reports table errors through a log that would go to the terminal, which
// belongs to the screen: its messages are dropped, and a failure is the value returned.
void drop_message(logLevels, const char*) {}

void quiet_translator() {
    static bool quiet = false;
    if (quiet) return;
    lou_registerLogCallback(drop_message);
    lou_setLogLevel(LOU_LOG_OFF);
    quiet = true;
}

// A part of the list that names a path (it holds a "/") must be an ordinary file: a device
// such as /dev/zero or a folder would be read for ever or crash the translator.
bool names_something_else(const std::string& table) {
    for (std::size_t start = 0; start <= table.size();) {
        std::size_t end = table.find(',', start);
        if (end == std::string::npos) end = table.size();
        const std::string part = table.substr(start, end - start);
        // A bare name is looked for in the translator's own folders.
        if (part.find('/') != std::string::npos) {
            std::error_code error;
            const auto status = std::filesystem::status(part, error);
            if (!error && status.type() != std::filesystem::file_type::regular) return true;
        }
        start = end + 1;
    }
    return false;
}

table_trouble trouble_of(const std::string& table) {
    auto& tried = tried_tables();
    if (const auto found = tried.find(table); found != tried.end()) return found->second;
    table_trouble trouble = table_trouble::none;
    if (table == default_braille_table) {
        // The program's own table, which no one named: it comes with the translator.
    } else if (table.size() > longest_table_name) {
        trouble = table_trouble::name_too_long;
    } else if (names_something_else(table)) {
        trouble = table_trouble::not_ordinary;
    } else {
        const trial_end trial = run_trial(
            [&table] {
                quiet_translator();
                return lou_getTable(table.c_str()) != nullptr;
            },
            trial_ms, trial_memory);
        trouble = trial == trial_end::succeeded   ? table_trouble::none
                  : trial == trial_end::timed_out ? table_trouble::took_too_long
                                                  : table_trouble::failed;
    }
    tried.emplace(table, trouble);
    return trouble;
}

// An empty name is no table, though the translator may answer it with the last one it loaded.
bool table_loads(const std::string& table) {
    return !table.empty() && trouble_of(table) == table_trouble::none &&
           lou_getTable(table.c_str()) != nullptr;
}

// The translator writes at most the buffer's length and says how much of the input it used: a
// buffer too short is doubled until the whole input went in. Past this length something is
// wrong with the table, and the translation counts as failed.
constexpr std::size_t longest_output = 1 << 16;

using translate_call = int (*)(const char*, const widechar*, int*, widechar*, int*, formtype*,
                               char*, int);

std::optional<std::vector<widechar>> run_translator(translate_call call, const std::string& table,
                                                    const std::vector<widechar>& input) {
    quiet_translator();
    if (!table_loads(table)) return std::nullopt;
    if (input.empty()) return std::vector<widechar>{};
    for (std::size_t size = 4 * input.size() + 16; size <= longest_output; size *= 2) {
        std::vector<widechar> output(size);
        int input_length = static_cast<int>(input.size());
        int output_length = static_cast<int>(output.size());
        if (call(table.c_str(), input.data(), &input_length, output.data(), &output_length, nullptr,
                 nullptr, dotsIO) == 0) {
            return std::nullopt;
        }
        if (static_cast<std::size_t>(input_length) == input.size()) {
            output.resize(static_cast<std::size_t>(output_length));
            return output;
        }
    }
    return std::nullopt;
}

}  // namespace

bool braille_table_loads(const std::string& table) {
    quiet_translator();
    return table_loads(table);
}

std::optional<std::string> braille_table_trouble(const std::string& table) {
    if (table.empty()) return "loading it failed.";
    switch (trouble_of(table)) {
        case table_trouble::none:
            break;
        case table_trouble::took_too_long:
            return "it took too long to load.";
        case table_trouble::failed:
            return "loading it failed.";
        case table_trouble::name_too_long:
            return "the name is too long.";
        case table_trouble::not_ordinary:
            return "it is not an ordinary file.";
    }
    // The trial loaded it; the program's own loading may still fail.
    quiet_translator();
    if (lou_getTable(table.c_str()) == nullptr) return "loading it failed.";
    return std::nullopt;
}

void set_braille_table_trial_ms(long milliseconds) {
    trial_ms = milliseconds;
}

std::optional<std::vector<uint8_t>> braille_from_text(const std::string& table,
                                                      std::u32string_view text) {
    std::vector<widechar> input;
    for (const char32_t character : text) input.push_back(static_cast<widechar>(character));
    const auto output = run_translator(lou_translateString, table, input);
    if (!output) return std::nullopt;
    std::vector<uint8_t> cells;
    // Only dots 1 to 8 are real; the bits above are the translator's own marks.
    for (const widechar dots : *output) cells.push_back(static_cast<uint8_t>(dots & 0xffu));
    return cells;
}

std::optional<std::u32string> text_from_braille(const std::string& table,
                                                std::span<const uint8_t> cells) {
    std::vector<widechar> input;
    for (const uint8_t dots : cells) input.push_back(static_cast<widechar>(LOU_DOTS | dots));
    const auto output = run_translator(lou_backTranslateString, table, input);
    if (!output) return std::nullopt;
    std::u32string text;
    for (const widechar character : *output) text.push_back(static_cast<char32_t>(character));
    return text;
}

void release_braille_tables() {
    lou_free();
    // A table file may change before the next translation: it is tried again then.
    tried_tables().clear();
}

}  // namespace tg
