// The block-letter dialogues: every placement is followed by a fresh scan, since the text
// written changes what is blank and what reads as text.
#include "draw/block_text_command.h"

#include <cctype>
#include <optional>
#include <vector>

#include "base/format_text.h"
#include "draw/black_and_white_image.h"
#include "draw/block_text_scan.h"
#include "platform/platform.h"
#include "screen/braille_view.h"
#include "screen/list_walk.h"
#include "screen/prompt_line.h"
#include "screen/report_lines.h"

namespace tg {
namespace {

// Only the lower-case q quits here: an upper-case Q is explained like any other key.
walk_key enter_or_quit(uint8_t key) {
    // Enter picks the place shown, so walk_list hands its index back; q or Escape makes it return
    // nothing, which is what ends the loop in write_into_places.
    if (key == key_enter) return walk_key::act;
    if (key == 'q' || key == key_escape) return walk_key::quit;
    return walk_key::other;
}

// Insert's walk also takes v, which opens the braille view to choose where the text goes.
walk_key enter_quit_or_view(uint8_t key) {
    if (key == 'v' || key == 'V') return walk_key::own;
    return enter_or_quit(key);
}

// Positions are 0-based in the scan and 1-based on the screen: row 0, column 6 reads as "Row 1,
// Dot 7". The length counts boxes, not dots.
std::string area_entry(const blank_text_area& area) {
    return format_text("Row %d, Dot %d, Length %d.", area.row + 1, area.column + 1, area.length);
}

// The text written from the top-left dot of a cell chosen in the braille view, into the blank
// boxes from there on; ESCAPE in the view writes nothing.
void write_at_view_cell(dialogue& ui, tavrel& image, braille_place& last) {
    const std::optional<braille_place> cell = choose_in_braille_view(ui.io, image, last);
    if (!cell) return;
    last = *cell;
    const blank_text_area area = blank_boxes_from(image, static_cast<uint8_t>(2 * cell->cell),
                                                  static_cast<uint8_t>(3 * cell->line));
    if (area.length == 0) {
        ui.say("There is no blank text area at that cell.");
        return;
    }
    ui.say(area_entry(area));
    write_block_text(image, area.column, area.row, area.length, ask_line(ui, "Enter text: "));
}

// What Insert and Replace share: the count line in its singular or plural form, the walk, and
// the typed text written into the chosen place, then a fresh scan; until the walk ends.
struct text_places {
    const char* one;
    const char* many;
    const char* prompt;
    walk_key (*meaning)(uint8_t key);
};

template <typename place>
void write_into_places(dialogue& ui, tavrel& image, const text_places& texts,
                       std::vector<place> (*find)(const tavrel&),
                       std::string (*entry)(const place&)) {
    braille_place last;
    for (;;) {
        ui.say(scan_warning);
        const std::vector<place> places = find(image);
        const int count = static_cast<int>(places.size());
        ui.say(count == 1 ? format_text(texts.one, count) : format_text(texts.many, count));
        if (count > 1) ui.say(move_help);
        const list_walk walk{texts.prompt, texts.meaning, quit_list_help,
                             [&places, entry](std::size_t i) { return entry(places[i]); }};
        const walk_end chosen = walk_list_keys(ui, places.size(), walk);
        if (!chosen.index) return;
        // The walk's own key: v, which opens the braille view.
        if (texts.meaning(chosen.key) == walk_key::own) {
            write_at_view_cell(ui, image, last);
            continue;
        }
        const place& at = places[*chosen.index];
        write_block_text(image, at.column, at.row, at.length, ask_line(ui, "Enter text: "));
    }
}

constexpr text_places blank_areas{"There is %d blank text area in this image.",
                                  "There are %d blank text areas in this image.",
                                  "Press Enter to place text here: ", enter_quit_or_view};
constexpr text_places old_texts{"There is %d block letter text area in this image.",
                                "There are %d block letter text areas in this image.",
                                "Press Enter to replace this text: ", enter_or_quit};

std::string text_entry(const block_letter_text& text) {
    return format_text("Row %d, Dot %d, Length %d, [%s]", text.row + 1, text.column + 1,
                       text.length, text.characters.c_str());
}

}  // namespace

// Without an image the loop is passed over, so that case and Escape both end at the skipping line.
void block_letter_command(dialogue& ui) {
    tavrel* image =
        ask_black_and_white_image(ui, "Block letters not allowed in a gray scale image.");
    while (image != nullptr) {
        const int key = std::tolower(ask_key(ui, "Insert Destroy or Replace text? (I/D/R): "));
        if (key == 'i') {
            insert_block_text(ui, *image);
            ui.say(image_operation_complete);
            return;
        }
        if (key == 'r') {
            replace_block_text(ui, *image);
            ui.say(image_operation_complete);
            return;
        }
        if (key == 'd') {
            // Destroy reports its own count, so no completion line follows it here.
            destroy_block_text(ui, *image);
            return;
        }
        if (key == key_escape) break;
        // Any other key gets the three explanations, and the question is asked again.
        ui.say("Press I to Insert new block letter text.");
        ui.say("Press D to Destroy all existing block letter text.");
        ui.say("Press R to Replace existing block letter text.");
    }
    ui.say(skipping_image_operation);
}

void insert_block_text(dialogue& ui, tavrel& image) {
    write_into_places(ui, image, blank_areas, find_blank_text_areas, area_entry);
}

void destroy_block_text(dialogue& ui, tavrel& image) {
    ui.say(scan_warning);
    // The letters are erased during the scan itself, so one call does it all, without a list to
    // walk.
    const int count = destroy_block_letters(image);
    ui.say(count == 1 ? format_text("There was %d block letter destroyed.", count)
                      : format_text("There were %d block letters destroyed.", count));
}

void replace_block_text(dialogue& ui, tavrel& image) {
    write_into_places(ui, image, old_texts, find_block_letter_texts, text_entry);
}

}  // namespace tg
