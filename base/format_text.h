// Messages with numbers in them, formatted printf-style into a string.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tg {

[[gnu::format(printf, 1, 2)]] std::string format_text(const char* format, ...);

// The count and its word, singular for exactly one: "1 dot", "0 dots", "2 dots".
std::string counted(long count, const char* singular, const char* plural);

// A line of the Report Panel that a screen reader hears whole: the panel holds 78 characters.
constexpr std::size_t panel_line_width = 78;
// The text as lines of at most 78 characters, each split at the last blank that lets it fit
// (a single word longer than a line gets a line of its own, whole).
std::vector<std::string> panel_lines(const std::string& text);
// The text's words that fit one line, cut at the last blank that lets them fit (a first word
// longer than a line is cut at the line's end): for a reason that must stay one line.
std::string panel_line_cut(const std::string& text);

}  // namespace tg
