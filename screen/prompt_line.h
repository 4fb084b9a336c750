// The prompt line, screen row 25: every question is asked and every answer read there.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/platform.h"
#include "screen/dialogue.h"
#include "screen/report_lines.h"

namespace tg {

constexpr std::size_t line_limit = 76;

// Answers are compared in lower case: A to Z become a to z, every other key stays.
inline uint8_t lower_key(uint8_t key) {
    return key >= 'A' && key <= 'Z' ? static_cast<uint8_t>(key - 'A' + 'a') : key;
}

// One key; 0 for keys without a character. Printable keys (33 to 126) are echoed.
// When the question is asked again after a refused key, the bell rings once the prompt is
// shown, since the question itself looks as before.
uint8_t ask_key(dialogue& ui, std::string_view prompt, bool refused = false);
// Asks until ESCAPE, Y, N, y or n, and returns that key.
uint8_t ask_yes_no(dialogue& ui, std::string_view prompt);
// The question with its answer on the prompt line, as if the answer had been typed.
void show_answered(dialogue& ui, std::string_view prompt, std::string_view answer);
// An edited line of at most 76 characters, without the Enter.
std::string ask_line(dialogue& ui, std::string_view prompt);
// Whether a line from ask_line holds a control key: a code below the blank or DELETE (the other
// codes are the screen's glyphs, characters of the line).
bool holds_control_key(const std::string& typed);
// A file name of at most 76 characters, as UTF-8: characters beyond ASCII stay themselves, and
// one that the screen cannot show is echoed as "?".
std::string ask_file_name(dialogue& ui, std::string_view prompt);
// The image that slot A, B or C names now, or null for any other key.
tavrel* ask_image(dialogue& ui);
// The image asked for, or null after the skipping line.
tavrel* ask_image_or_skip(dialogue& ui, std::string_view skipping = skipping_image_operation);
// Whether a gray scale image is refused where only black and white will do: the refusal given,
// then "Make a black and white copy and try again.".
bool gray_refused(dialogue& ui, const tavrel& image, std::string_view refusal);

// A name counts as given when its first character is above the blank and not a control
// character; a byte of 128 or more begins a UTF-8 character.
bool names_a_file(const std::string& name);
// Whether the name holds a control character (codes below 32, 127, and U+0080 to U+009F).
bool holds_control_character(const std::string& name);

}  // namespace tg
