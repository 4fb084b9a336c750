// Translation through liblouis, in its dot-pattern mode: every braille character it takes or
// gives is LOU_DOTS plus the dots as bits, so no display table stands between it and the cells.
#include "draw/braille_translator.h"

#include <liblouis.h>

namespace tg {
namespace {

// The translator reports table errors through a log that would go to the terminal, which
// belongs to the screen: its messages are dropped, and a failure is the value returned.
void drop_message(logLevels, const char*) {}

// An empty name is no table, though the translator may answer it with the last one it loaded.
bool table_loads(const std::string& table) {
    return !table.empty() && lou_getTable(table.c_str()) != nullptr;
}

void quiet_translator() {
    static bool quiet = false;
    if (quiet) return;
    lou_registerLogCallback(drop_message);
    lou_setLogLevel(LOU_LOG_OFF);
    quiet = true;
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
}

}  // namespace tg
