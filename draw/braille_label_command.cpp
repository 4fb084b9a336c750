// The braille label dialogues. Typed text and the Report Panel are in CP437, the translator
// works in Unicode: the text is turned into Unicode before translating, and what the labels read
// back into CP437, with "?" for what CP437 cannot show.
#include "draw/braille_label_command.h"

#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

#include "base/format_text.h"
#include "base/text_number.h"
#include "draw/black_and_white_image.h"
#include "draw/braille_label.h"
#include "draw/braille_translator.h"
#include "platform/cp437.h"
#include "screen/list_walk.h"
#include "screen/place_question.h"
#include "screen/prompt_line.h"
#include "screen/report_lines.h"

namespace tg {
namespace {

constexpr const char* gray_refusal = "Braille labels not allowed in a gray scale image.";
constexpr const char* table_chosen = "Braille labels use the table %s.";
constexpr const char* control_refusal = "A label cannot hold control characters.";
constexpr const char* touch_question =
    "The label would touch the picture there. Place it anyway? (Y/N): ";
constexpr const char* does_not_fit = "The label does not fit inside the image there.";
constexpr const char* label_placed = "Label placed in cell line %d, cells %d to %d.";
constexpr const char* label_erased = "Label erased from cell line %d, cells %d to %d.";
constexpr const char* place_prompt =
    "Cell line and cell for the label (ENTER lists the free places): ";
constexpr const char* place_help =
    "Type the cell line and the cell, such as 3 5; ENTER lists the free places.";

constexpr std::array<const char*, 3> walk_help{
    "Press SPACE or BACKSPACE to move through the list.",
    "Press < or > for the first or the last item.",
    "Press ENTER to choose, or ESCAPE to leave the list.",
};

// "No braille table can be made of NAME." and why, each split at blanks to the panel.
void say_no_table(dialogue& ui, const std::string& table) {
    for (const std::string& line : no_table_lines(table)) ui.say_fitted(line);
}

// Reading the labels acts on none: ENTER ends the walk as ESCAPE does.
walk_key enter_or_escape_ends(uint8_t key) {
    if (key == key_enter || key == key_escape) return walk_key::quit;
    return walk_key::other;
}

// Gives one code point for each typed byte. The cast to unsigned char keeps codes from 128 up from
// becoming negative indexes where char is signed.
std::u32string unicode_of(std::string_view typed) {
    std::u32string text;
    for (const char c : typed) text.push_back(cp437_unicode[static_cast<unsigned char>(c)]);
    return text;
}

std::string cp437_of(std::u32string_view text) {
    std::string shown;
    for (const char32_t c : text) {
        char code = '?';
        if (c >= 32 && c < 127) {
            code = static_cast<char>(c);
        } else {
            // Only the upper half of the code page is searched, so the result holds no control
            // codes: a character found neither there nor in printable ASCII stays "?".
            for (std::size_t i = 128; i < cp437_unicode.size(); ++i) {
                if (cp437_unicode[i] == c) code = static_cast<char>(i);
            }
        }
        shown.push_back(code);
    }
    return shown;
}

// The cells as the user counts them: line and cells 1-based, the last one included.
std::string run_text(const char* format, const cell_run& run) {
    return format_text(format, run.line + 1, run.first + 1, run.first + run.count);
}

// Two numbers, separated by blanks or a comma (or both), and nothing else.
std::optional<std::pair<int, int>> two_numbers(const std::string& answer) {
    std::array<std::string, 2> numbers;
    std::size_t count = 0;
    // True at the start and after each blank or comma, so that the next character has to begin a
    // number. Separators before, between and after the numbers may thus be repeated freely.
    bool separated = true;
    for (const char c : answer) {
        if (c == ' ' || c == ',') {
            separated = true;
            continue;
        }
        const bool digit = c >= '0' && c <= '9';
        if (separated) {
            // Refuses a third number, and a number that starts with anything but a digit or a
            // sign. A sign further in is refused below, so "3-5" is not read as two numbers.
            if (count == numbers.size() || !(digit || c == '-' || c == '+')) return std::nullopt;
            ++count;
            separated = false;
        } else if (!digit) {
            return std::nullopt;
        }
        numbers[count - 1].push_back(c);
    }
    if (count != numbers.size()) return std::nullopt;
    for (const std::string& number : numbers) {
        // A sign alone passes the loop above, so each number must also hold a digit.
        if (number.find_first_of("0123456789") == std::string::npos) return std::nullopt;
    }
    return std::pair<int, int>{text_number(numbers[0]), text_number(numbers[1])};
}

// The cells written come from the label, while place gives the position and the numbers in the
// message; its count must therefore equal the number of cells. The fit is not tested here:
// insert_label passes either a run it has tested with cells_fit or one from find_free_places.
void put_label(dialogue& ui, tavrel& image, const label_cells& label, const cell_run& place) {
    write_cells(image, place.line, place.first, label.cells);
    ui.say(run_text(label_placed, place));
    ui.say(image_operation_complete);
}

// The text is checked and translated once, before any place is asked for, and the image changes
// only in put_label. Every other way out leaves the dots as they were.
void insert_label(dialogue& ui, tavrel& image, const std::string& table) {
    const std::string typed = ask_line(ui, "Label text: ");
    if (typed.empty()) {
        ui.say(skipping_image_operation);
        return;
    }
    if (holds_control_key(typed)) {
        ui.say(control_refusal);
        ui.say(skipping_image_operation);
        return;
    }
    const std::optional<label_cells> label = translate_label(table, unicode_of(typed));
    if (!label) {
        say_no_table(ui, table);
        ui.say(skipping_image_operation);
        return;
    }
    if (label->dots_7_8_dropped) ui.say(dots_7_8_left_out);
    // A text of blanks gives blank cells, which would only erase.
    if (!has_raised_dots(*label)) {
        ui.say(skipping_image_operation);
        return;
    }
    const int count = static_cast<int>(label->cells.size());
    // Declared outside the loop so that each repeat of the question is given the same object and
    // not a fresh one.
    braille_place last;
    for (;;) {
        const place_answer given = ask_place(ui, image, last, place_unit::cells, place_prompt, "");
        const std::string& answer = given.typed;
        // An ESCAPE anywhere in the answer gives up the label, so this is tested before the answer
        // is read as numbers or as a request for the list.
        if (answer.find(static_cast<char>(key_escape)) != std::string::npos) break;
        if (given.chosen || !answer.empty()) {
            // A chosen place and a typed one both count from 1. The answer "3 5" for a label of
            // four cells becomes {2, 4, 4}, which is dot rows 6 to 8 and dot columns 8 to 15.
            const std::optional<std::pair<int, int>> at =
                given.chosen ? given.chosen : two_numbers(answer);
            if (!at) {
                ui.say(place_help);
                continue;
            }
            const cell_run place{at->first - 1, at->second - 1, count};
            // Must come before place_is_free, which expects a run that fits. A place outside the
            // image ends the command, whereas an unreadable answer, or a no to the question below,
            // asks for a place again.
            if (!cells_fit(image, place)) {
                ui.say(does_not_fit);
                return;
            }
            // The question is put only when the place is not free. Any key other than Y goes back
            // to asking for a place.
            if (!place_is_free(image, place) && lower_key(ask_yes_no(ui, touch_question)) != 'y') {
                continue;
            }
            put_label(ui, image, *label, place);
            return;
        }
        // Reached when the answer is empty and no place was chosen: the free places for exactly
        // this number of cells are then offered as a list.
        ui.say(may_take_some_time);
        const std::vector<cell_run> places = find_free_places(image, count);
        if (places.empty()) {
            ui.say("There is no free place for this label.");
            return;
        }
        // The walk holds places by reference and numbers its items by their index there, so the
        // vector must live until the walk is over, and the chosen index can be used on it
        // directly.
        const list_walk walk{"Press Enter to place the label here: ", enter_or_escape, walk_help,
                             [&places](std::size_t i) {
                                 return run_text("Cell line %d, cells %d to %d.", places[i]);
                             }};
        const std::optional<std::size_t> chosen = walk_list(ui, places.size(), walk);
        // Leaving the list ends the whole insertion and does not return to the question for a
        // place.
        if (!chosen) break;
        put_label(ui, image, *label, places[*chosen]);
        return;
    }
    ui.say(skipping_image_operation);
}

// The labels of the image, or nothing (with its line written) when there are none or the table
// cannot read them.
std::optional<std::vector<cell_run>> labels_to_walk(dialogue& ui, const tavrel& image,
                                                    const std::string& table) {
    // The table is tried before the image is scanned, so a table that does not load is reported
    // without that wait.
    if (!braille_table_loads(table)) {
        say_no_table(ui, table);
        return std::nullopt;
    }
    ui.say(may_take_some_time);
    std::vector<cell_run> labels = find_braille_labels(image);
    if (labels.empty()) {
        ui.say("There is no braille label in this image.");
        return std::nullopt;
    }
    return labels;
}

// The returned function keeps references to all three arguments, so the image, the table name and
// the labels must outlive the walk that uses it. A label is translated back only when its entry is
// asked for; if that gives no text, the entry ends after the colon.
std::function<std::string(std::size_t)> label_entries(const tavrel& image, const std::string& table,
                                                      const std::vector<cell_run>& labels) {
    return [&image, &table, &labels](std::size_t i) {
        const std::optional<std::u32string> text = read_label_text(image, table, labels[i]);
        return run_text("Cell line %d, cells %d to %d: ", labels[i]) +
               cp437_of(text ? *text : std::u32string());
    };
}

void read_labels(dialogue& ui, const tavrel& image, const std::string& table) {
    const std::optional<std::vector<cell_run>> labels = labels_to_walk(ui, image, table);
    if (!labels) return;
    const list_walk walk{"Press ENTER or ESCAPE when done: ", enter_or_escape_ends, walk_help,
                         label_entries(image, table, *labels)};
    // The result is not needed, because enter_or_escape_ends turns both ENTER and ESCAPE into quit
    // and the walk chooses nothing.
    walk_list(ui, labels->size(), walk);
    ui.say(image_operation_complete);
}

void erase_label(dialogue& ui, tavrel& image, const std::string& table) {
    const std::optional<std::vector<cell_run>> labels = labels_to_walk(ui, image, table);
    if (!labels) return;
    const list_walk walk{"Press Enter to erase this label: ", enter_or_escape, walk_help,
                         label_entries(image, table, *labels)};
    const std::optional<std::size_t> chosen = walk_list(ui, labels->size(), walk);
    if (!chosen) {
        ui.say(skipping_image_operation);
        return;
    }
    // The erasing waits until the walk is over, since the entries read their cells from the image.
    // The reference stays valid because erase_cells changes the image and not the list of labels.
    const cell_run& label = (*labels)[*chosen];
    erase_cells(image, label);
    ui.say(run_text(label_erased, label));
    ui.say(image_operation_complete);
}

// The table is the caller's string, so a new name is still in force after the command ends. It is
// replaced only once the new table has loaded; an empty answer or a failed load keeps the old one.
void choose_table(dialogue& ui, std::string& table) {
    const std::string name = ask_line(ui, format_text("Braille table (now %s): ", table.c_str()));
    if (name.empty()) return;
    if (!braille_table_loads(name)) {
        say_no_table(ui, name);
        return;
    }
    table = name;
    ui.say(format_text(table_chosen, table.c_str()));
}

}  // namespace

// Each call does at most one operation, as every known key returns after its work. Only an unknown
// key rings the bell and repeats the question. Choosing the table also needs an image first,
// because the image is asked for before the key.
void braille_label_command(dialogue& ui, std::string& table) {
    tavrel* image = ask_black_and_white_image(ui, gray_refusal);
    if (image == nullptr) {
        ui.say(skipping_image_operation);
        return;
    }
    for (;;) {
        const uint8_t key = lower_key(
            ask_key(ui, "Insert, read or erase a braille label, or choose the table? (I/R/E/T): "));
        switch (key) {
            case 'i':
                insert_label(ui, *image, table);
                return;
            case 'r':
                read_labels(ui, *image, table);
                return;
            case 'e':
                erase_label(ui, *image, table);
                return;
            case 't':
                choose_table(ui, table);
                return;
            case key_escape:
                ui.say(skipping_image_operation);
                return;
            default:
                ui.io.bell();
        }
    }
}

std::vector<std::string> no_table_lines(const std::string& table) {
    const outcome_line refusal = no_table_failure(table, table);
    std::vector<std::string> lines{refusal.text};
    // The cause is left out when it is empty, so that callers get one line and not a blank second
    // one.
    if (!refusal.cause.empty()) lines.push_back(refusal.cause);
    return lines;
}

std::vector<std::string> label_result_lines(const label_result& result, const std::string& table) {
    std::vector<std::string> lines;
    // This line comes ahead of the outcome, as in insert_label, where it is written before a place
    // is asked for. It can therefore stand before a refusal as well as before a placed label.
    if (result.dots_7_8_dropped) lines.push_back(dots_7_8_left_out);
    switch (result.outcome) {
        case label_outcome::placed:
            lines.push_back(run_text(label_placed, result.place));
            break;
        case label_outcome::gray_image:
            lines.push_back(gray_refusal);
            break;
        case label_outcome::no_table:
            // The one outcome that can add two lines, and the only use of the table name here.
            for (const std::string& line : no_table_lines(table)) lines.push_back(line);
            break;
        case label_outcome::no_text:
            lines.push_back(skipping_image_operation);
            break;
        case label_outcome::does_not_fit:
            lines.push_back(does_not_fit);
            break;
        case label_outcome::touches_picture:
            // The dialogue asks whether to place the label anyway; here the outcome is already
            // settled, so it is a plain statement.
            lines.push_back("The label would touch the picture there.");
            break;
    }
    return lines;
}

}  // namespace tg
