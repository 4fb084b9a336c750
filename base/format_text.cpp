// printf-style formatting into a string of any length.
#include "base/format_text.h"

#include <cstdarg>
#include <cstdio>

namespace tg {

// Formats messages and fits them to the panel's width. format_text runs vsnprintf twice, once to
// measure and once to write, and needs a second argument list because the first run uses up its
// own. A length of zero or below gives an empty string.
std::string format_text(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    const int length = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string text;
    if (length > 0) {
        // One character more for the null that vsnprintf writes, taken off again below.
        text.resize(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(text.data(), text.size(), format, again);
        text.resize(static_cast<std::size_t>(length));
    }
    va_end(again);
    return text;
}

std::string counted(long count, const char* singular, const char* plural) {
    return std::to_string(count) + " " + (count == 1 ? singular : plural);
}

std::vector<std::string> panel_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::string rest = text;
    while (rest.size() > panel_line_width) {
        // The search starts at index 78, one past the last character that fits, so a blank there
        // leaves a full line of 78.
        std::size_t cut = rest.rfind(' ', panel_line_width);
        if (cut == std::string::npos || cut == 0) {
            // No usable blank within the width: the long word stays whole and the cut moves to the
            // first blank after it.
            cut = rest.find(' ', panel_line_width);
            if (cut == std::string::npos) break;
        }
        lines.push_back(rest.substr(0, cut));
        const std::size_t next = rest.find_first_not_of(' ', cut);
        rest = next == std::string::npos ? std::string() : rest.substr(next);
    }
    // Empty text still gives one empty line.
    if (!rest.empty() || lines.empty()) lines.push_back(rest);
    return lines;
}

std::string panel_line_cut(const std::string& text) {
    if (text.size() <= panel_line_width) return text;
    const std::size_t blank = text.rfind(' ', panel_line_width);
    const std::size_t end =
        blank == std::string::npos ? std::string::npos : text.find_last_not_of(' ', blank);
    // No blank in reach, or nothing but blanks before it: cut at the width itself.
    if (end == std::string::npos) return text.substr(0, panel_line_width);
    return text.substr(0, end + 1);
}

}  // namespace tg
