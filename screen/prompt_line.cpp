// The four prompt-line questions.
#include "screen/prompt_line.h"

#include <algorithm>
#include <vector>

#include "platform/cp437.h"
#include "platform/platform.h"

namespace tg {
namespace {

constexpr int prompt_row = 25;

void show_prompt(dialogue& ui, std::string_view prompt) {
    screen_model& screen = ui.io.screen();
    // The window stays on this one row after the question returns, so code that writes elsewhere
    // must set its own window first, as winframe::write_line does.
    screen.set_window(1, prompt_row, screen_columns, prompt_row);
    screen.clear_window();
    // Positions count from the window's corner: column 1 stays blank and the prompt begins in
    // column 2.
    screen.go_to(2, 1);
    screen.write_text(prompt);
}

// The key's character, echoed when it is printable.
uint8_t read_echoed(dialogue& ui) {
    const auto character = static_cast<uint8_t>(ui.io.read_key() & 0xff);
    if (character >= 33 && character <= 126) ui.io.screen().write_char(character);
    return character;
}

}  // namespace

uint8_t ask_key(dialogue& ui, std::string_view prompt, bool refused) {
    show_prompt(ui, prompt);
    if (refused) ui.io.bell();
    return read_echoed(ui);
}

uint8_t ask_yes_no(dialogue& ui, std::string_view prompt) {
    // refused is false only on the first pass, so the bell rings from the second asking on.
    for (bool refused = false;; refused = true) {
        const uint8_t answer = ask_key(ui, prompt, refused);
        if (answer == key_escape || answer == 'Y' || answer == 'N' || answer == 'y' ||
            answer == 'n') {
            // The key comes back in the case it was typed, so a caller must accept both "y" and
            // "Y" or put it through lower_key.
            return answer;
        }
    }
}

void show_answered(dialogue& ui, std::string_view prompt, std::string_view answer) {
    show_prompt(ui, prompt);
    ui.io.screen().write_text(answer);
    // No key is read here, unlike in the questions, so the finished row is handed on with an
    // explicit show.
    ui.io.show();
}

// The line is kept as screen codes, one byte for each character, which is why pop_back takes off a
// whole character. Text from here is not UTF-8 once it holds codes of 128 or more.
std::string ask_line(dialogue& ui, std::string_view prompt) {
    show_prompt(ui, prompt);
    screen_model& screen = ui.io.screen();
    std::string typed;
    for (;;) {
        const int key = ui.io.read_key();
        const auto character = static_cast<uint8_t>(key & 0xff);
        if (character == key_enter) return typed;
        if (character == key_backspace || key == key_left_arrow) {
            if (!typed.empty()) {
                typed.pop_back();
                // Steps back, blanks the character and steps back again, so the next one typed
                // lands in its place.
                screen.write_text("\b \b");
            }
        } else if (character != 0 && typed.size() < line_limit) {
            // ESCAPE and other control codes are stored like letters; a caller that cannot use
            // them finds them with holds_control_key. At the limit further characters are dropped,
            // while Enter and BACKSPACE still work.
            typed.push_back(static_cast<char>(character));
            screen.write_glyph(character);
        }
    }
}

std::string ask_file_name(dialogue& ui, std::string_view prompt) {
    show_prompt(ui, prompt);
    screen_model& screen = ui.io.screen();
    std::string typed;
    // Where each character's bytes begin, so that BACKSPACE takes a whole character.
    std::vector<std::size_t> starts;
    for (;;) {
        const int key = ui.io.read_key();
        // The low byte of a Unicode key is not a character by itself, so it must not be compared
        // with Enter, BACKSPACE or 0.
        const bool unicode = is_unicode_key(key);
        const auto character = static_cast<uint8_t>(key & 0xff);
        if (!unicode && character == key_enter) return typed;
        if (!unicode && (character == key_backspace || key == key_left_arrow)) {
            if (!starts.empty()) {
                // After "café" the bytes are 63 61 66 c3 a9 and the last start is 3, so the resize
                // drops both bytes of "é" and leaves "caf".
                typed.resize(starts.back());
                starts.pop_back();
                screen.write_text("\b \b");
            }
            continue;
        }
        // The limit counts entries in starts, not bytes: 76 times "é" is accepted although it
        // fills 152 bytes.
        if ((!unicode && character == 0) || starts.size() >= line_limit) continue;
        // Must come before the append, while the size of typed is still the offset of the new
        // character's first byte.
        starts.push_back(typed.size());
        if (unicode) {
            append_utf8(typed, key_character(key));
            screen.write_glyph('?');
        } else {
            // Codes below 128 skip the table, so a control code stays one and
            // holds_control_character can find it later.
            append_utf8(typed, character < 128 ? character : cp437_unicode[character]);
            screen.write_glyph(character);
        }
    }
}

tavrel* ask_image(dialogue& ui) {
    const int slot = slot_for_key(ask_key(ui, "Which image? (A/B/C): "));
    // The slot is looked up after the key is read, and the caller gets the slot's own image, not a
    // copy.
    return slot < 0 ? nullptr : ui.image_slots[slot];
}

tavrel* ask_image_or_skip(dialogue& ui, std::string_view skipping) {
    tavrel* image = ask_image(ui);
    if (image == nullptr) ui.say(std::string(skipping));
    return image;
}

bool gray_refused(dialogue& ui, const tavrel& image, std::string_view refusal) {
    if (is_black_and_white(image)) return false;
    ui.say(std::string(refusal));
    ui.say(make_black_and_white_copy);
    return true;
}

namespace {

// Whether a control character begins at byte i of the UTF-8 name: C0, DEL, or U+0080 to U+009F
// (C2 80 to C2 9F).
bool control_character_at(const std::string& name, std::size_t i) {
    // Without the cast, a platform with signed char would see bytes of 128 or more as negative,
    // and so as below 32.
    const auto byte = static_cast<uint8_t>(name[i]);
    if (byte < 32 || byte == 127) return true;
    // A C2 that ends the name has no second byte to judge and does not count as a control
    // character.
    if (byte != 0xc2 || i + 1 >= name.size()) return false;
    const auto next = static_cast<uint8_t>(name[i + 1]);
    return next >= 0x80 && next <= 0x9f;
}

}  // namespace

// Only the first character is judged: "a" followed by code 1 passes here, and
// holds_control_character is the check for the rest.
bool names_a_file(const std::string& name) {
    if (name.empty()) return false;
    // Names are UTF-8: a byte of 128 or more begins a character, which names a file unless it
    // is a control character (U+0080 to U+009F are C2 80 to C2 9F).
    return name[0] != ' ' && !control_character_at(name, 0);
}

bool holds_control_key(const std::string& typed) {
    return std::any_of(typed.begin(), typed.end(), [](char c) {
        const auto code = static_cast<unsigned char>(c);
        return code < 32 || code == 127;
    });
}

bool holds_control_character(const std::string& name) {
    // Going byte by byte cannot match inside a character, since in UTF-8 the later bytes are 80 to
    // BF, and never C2 or a code below 128.
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (control_character_at(name, i)) return true;
    }
    return false;
}

}  // namespace tg
