// Text to braille cells and back through the braille translator's tables. The one file that
// speaks to the translator library is its .cpp; everything else sees cells and Unicode text.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tg {

// Whether the translator can load the table: a file name such as "en-ueb-g1.ctb", or several
// separated by commas. A table is first loaded in a copy of the program with a time and a
// memory limit, since a hostile table can crash the translator or hold it for minutes; only
// one that loads there is loaded by the program.
bool braille_table_loads(const std::string& table);

// Why a table cannot be used, as the second line of "No braille table can be made of %s.":
// "it took too long to load.", "loading it failed.", "the name is too long." or "it is not
// an ordinary file."; nothing for a table that loads.
std::optional<std::string> braille_table_trouble(const std::string& table);

// The time a table's trial may take: 10 s (tests shorten it).
void set_braille_table_trial_ms(long milliseconds);

// The cells the table gives for the text, one dot pattern each: bit k is dot k + 1, dots 7 and 8
// included. Nothing when the table cannot be loaded; an empty text gives no cells.
std::optional<std::vector<uint8_t>> braille_from_text(const std::string& table,
                                                      std::u32string_view text);

// The text the table reads in the cells (the same dot patterns). Nothing when the table cannot
// be loaded.
std::optional<std::u32string> text_from_braille(const std::string& table,
                                                std::span<const uint8_t> cells);

// The translator keeps every table it loaded until this releases them; the next translation
// loads them again.
void release_braille_tables();

}  // namespace tg
