// The embosser setup: its name, the page size in dots and the control codes in caret notation,
// with the defaults and the setup file beside the program file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "image/page_size.h"
#include "platform/file_system.h"

namespace tg {

// A setup file of more bytes than this is not read: a few lines of key=value never need them,
// and a huge or sparse file would keep every start waiting.
constexpr std::size_t setup_file_limit = std::size_t{64} << 10;

// The braille translation table of the labels when the setup file names none.
constexpr const char* default_braille_table = "en-ueb-g1.ctb";
// The language of the print read in pictures when the setup file names none: tesseract's
// names, several joined by "+" ("eng+fra").
constexpr const char* default_text_language = "eng";

// The distance between dots in graphics mode, across and down alike, in hundredths of a
// millimetre (100 to 1000); text_pitch for an embosser that keeps braille text spacing.
constexpr uint16_t default_pitch = 250;
constexpr uint16_t text_pitch = 0;

// A code or name that is absent ("none") is std::nullopt, which is not the empty string.
struct printer {
    std::string setup_file_name;
    // The setup file was passed over for its size (more than setup_file_limit bytes): these are
    // the defaults. Never written to the file.
    bool setup_file_too_large = false;
    std::optional<std::string> printer_name = "BookMaker";
    // Never read from the setup file, never written to it, not editable.
    std::string form_feed_code = "^L";
    std::optional<std::string> graphics_code = "^[1";
    std::optional<std::string> text_code = "^[]";
    std::optional<std::string> double_side_code = "^[i@";
    std::optional<std::string> single_side_code = "^[ia";
    page_size page;
    // The translation table of the braille labels; the setup file names it only when it is not
    // the default.
    std::string braille_table = default_braille_table;
    // Likewise the languages of the print read in pictures.
    std::string text_language = default_text_language;
    // The setup file names it only when it is not the default.
    uint16_t dot_pitch = default_pitch;
};

// A pitch as the setup file and the command line write it: millimetres from 1.0 to 10.0 with at
// most two decimals, or "text" in any case; none for anything else.
std::optional<uint16_t> pitch_from_text(std::string_view text);
// "2.5", "2.54", "3.0" (one decimal at least, no trailing zero past it) or "text".
std::string pitch_text(uint16_t pitch);

// The program's path with everything from its last "." on (in the file name) replaced by
// ".cfg", or ".cfg" appended when the name has no extension. The case is kept: file names
// here are case-sensitive.
std::string setup_file_name_for(const std::string& program_path);

// Where the setup file is: beside the program file when it is there or when that folder can be
// written (so a build folder keeps its own setup); otherwise tavrel/tavrel.cfg in the user's
// configuration folder, config_home, which is $XDG_CONFIG_HOME or else $HOME/.config. Without
// a configuration folder (config_home empty) the setup stays beside the program.
std::string setup_file_location(file_system& files, const std::string& program_path,
                                const std::string& config_home);
// The user's configuration folder from the two variables; empty when neither is set.
std::string config_home_from(const std::optional<std::string>& xdg_config_home,
                             const std::optional<std::string>& home);

// The defaults, then the setup file beside the program applied over them when it opens.
std::unique_ptr<printer> load_setup(file_system& files, const std::string& program_path);
// The same for a setup file of the given name.
std::unique_ptr<printer> load_setup_file(file_system& files, const std::string& file_name);
// Applies one line of the setup file (already cut to at most 79 characters).
void apply_setup_line(printer& setup, std::string line);
// The setup file's lines, each ended by a line feed (text mode makes it CR LF).
std::string setup_file_text(const printer& setup);
// Writes the setup file whole or not at all, making its folders first when they are missing.
save_result write_setup_file(file_system& files, const printer& setup);

}  // namespace tg
