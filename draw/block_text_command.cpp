// The block-letter dialogues: every placement is followed by a fresh scan, since the text
// written changes what is blank and what reads as text.
#include "draw/block_text_command.h"

#include <cctype>

#include "base/format_text.h"
#include "draw/block_text_scan.h"
#include "screen/list_walk.h"
#include "screen/prompt_line.h"

namespace tg {
namespace {

// Only the lower-case q quits here: an upper-case Q is explained like any other key.
walk_key enter_or_quit(uint8_t key) {
    if (key == key_enter) return walk_key::act;
    if (key == 'q' || key == key_escape) return walk_key::quit;
    return walk_key::other;
}

void say_count(dialogue& ui, std::size_t count, const char* one, const char* many) {
    const int n = static_cast<int>(count);
    ui.say(count == 1 ? format_text(one, n) : format_text(many, n));
}

}  // namespace

void block_letter_command(dialogue& ui) {
    tavrel* image = ask_image(ui);
    if (image != nullptr && max_dot(*image) > 1) {
        ui.say("Block letters not allowed in a gray scale image.");
        image = nullptr;
    }
    while (image != nullptr) {
        const int key = std::tolower(ask_key(ui, "Insert Destroy or Replace text? (I/D/R): "));
        if (key == 'i') {
            insert_block_text(ui, *image);
            ui.say("Image operation complete.");
            return;
        }
        if (key == 'r') {
            replace_block_text(ui, *image);
            ui.say("Image operation complete.");
            return;
        }
        if (key == 'd') {
            destroy_block_text(ui, *image);
            return;
        }
        if (key == key_escape) break;
        ui.say("Press I to Insert new block letter text.");
        ui.say("Press D to Destroy all existing block letter text.");
        ui.say("Press R to Replace existing block letter text.");
    }
    ui.say("Skipping image operation.");
}

void insert_block_text(dialogue& ui, tavrel& image) {
    for (;;) {
        ui.say(scan_warning);
        const std::vector<blank_text_area> areas = find_blank_text_areas(image);
        say_count(ui, areas.size(), "There is %d blank text area in this image.",
                  "There are %d blank text areas in this image.");
        if (areas.size() > 1) ui.say(move_help);
        const list_walk walk{"Press Enter to place text here: ", enter_or_quit,
                             [&areas](std::size_t i) {
                                 return format_text("Row %d, Dot %d, Length %d.", areas[i].row + 1,
                                                    areas[i].column + 1, areas[i].length);
                             }};
        const std::optional<std::size_t> chosen = walk_list(ui, areas.size(), walk);
        if (!chosen) return;
        const blank_text_area& area = areas[*chosen];
        write_block_text(image, area.column, area.row, area.length, ask_line(ui, "Enter text: "));
    }
}

void destroy_block_text(dialogue& ui, tavrel& image) {
    ui.say(scan_warning);
    const int count = destroy_block_letters(image);
    ui.say(count == 1 ? format_text("There was %d block letter destroyed.", count)
                      : format_text("There were %d block letters destroyed.", count));
}

void replace_block_text(dialogue& ui, tavrel& image) {
    for (;;) {
        ui.say(scan_warning);
        const std::vector<block_letter_text> texts = find_block_letter_texts(image);
        say_count(ui, texts.size(), "There is %d block letter text area in this image.",
                  "There are %d block letter text areas in this image.");
        if (texts.size() > 1) ui.say(move_help);
        const list_walk walk{"Press Enter to replace this text: ", enter_or_quit,
                             [&texts](std::size_t i) {
                                 return format_text("Row %d, Dot %d, Length %d, [%s]",
                                                    texts[i].row + 1, texts[i].column + 1,
                                                    texts[i].length, texts[i].characters.c_str());
                             }};
        const std::optional<std::size_t> chosen = walk_list(ui, texts.size(), walk);
        if (!chosen) return;
        const block_letter_text& text = texts[*chosen];
        write_block_text(image, text.column, text.row, text.length, ask_line(ui, "Enter text: "));
    }
}

}  // namespace tg
