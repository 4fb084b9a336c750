// The turtle dialogues. Edit scans again after every deletion, since a deletion can join or
// split what is left.
#include "draw/turtle_command.h"

#include "base/format_text.h"
#include "base/text_number.h"
#include "draw/black_and_white_image.h"
#include "draw/turtle_tracks.h"
#include "platform/platform.h"
#include "screen/list_walk.h"
#include "screen/prompt_line.h"
#include "screen/report_lines.h"

namespace tg {
namespace {

// Turns a key pressed in the list of items into what walk_list should do. Capitals count as well,
// and Escape means the same as Q.
walk_key delete_or_quit(uint8_t key) {
    const int lower = lower_key(key);
    if (lower == 'd') return walk_key::act;
    if (lower == 'q' || key == key_escape) return walk_key::quit;
    return walk_key::other;
}

// Items are told apart by their ends: equal ends are a mark, equal columns a vertical track.
std::string item_text(const turtle_item& item) {
    // Items hold 0-based positions; the text counts from 1.
    const int column = item.start_column + 1;
    const int row = item.start_row + 1;
    if (item.start_column == item.end_column && item.start_row == item.end_row) {
        // A mark is named by the smaller of its two numbers: column 3, row 5 gives "Mark in column
        // 3, dot 5." and column 5, row 3 gives "Mark in row 3, dot 5." Equal numbers take the row
        // form.
        return column < row ? format_text("Mark in column %d, dot %d.", column, row)
                            : format_text("Mark in row %d, dot %d.", row, column);
    }
    // A mark has equal columns too, so it must have been handled above or it would be described as
    // a track. What passes this test is worded as a track along a row.
    if (item.start_column == item.end_column) {
        return format_text("Track in column %d, from dot %d to dot %d.", column, row,
                           item.end_row + 1);
    }
    return format_text("Track in row %d, from dot %d to dot %d.", row, column, item.end_column + 1);
}

void explain_turtle(dialogue& ui) {
    ui.say("The display space contains a turtle carrying a pen.");
    ui.say("Lowering the pen makes a mark where the turtle is.");
    ui.say("Moving the turtle with its pen lowered leaves a turtle track.");
    ui.say("Moving the turtle with its pen lifted leaves no track.");
    ui.say("The turtle can only move left or right and up or down.");
}

}  // namespace

void turtle_tracks_command(dialogue& ui) {
    tavrel* image =
        ask_black_and_white_image(ui, "Turtle tracks not allowed in a gray scale image.");
    // Without an image the loop is skipped and the closing line says that the operation was
    // skipped, just as after Escape. Any key other than C, E or Escape shows the help and asks
    // again.
    while (image != nullptr) {
        const int key = lower_key(ask_key(ui, "Create or Edit turtle tracks? (C/E): "));
        if (key == 'c' || key == 'e') {
            // Create goes straight on to the edit dialogue, so new tracks can be looked through
            // and deleted at once.
            if (key == 'c') create_turtle_tracks(ui, *image);
            edit_turtle_tracks(ui, *image);
            ui.say(image_operation_complete);
            return;
        }
        if (key == key_escape) break;
        ui.say("Press C to Create new turtle tracks in the display.");
        ui.say("Press E to Examine and Edit existing turtle tracks.");
    }
    ui.say(skipping_image_operation);
}

void create_turtle_tracks(dialogue& ui, tavrel& image) {
    turtle walker;
    for (;;) {
        ui.say(format_text("The turtle is in row %d, column %d, with a %s pen.", walker.row,
                           walker.column, walker.pen_lowered ? "lowered" : "lifted"));
        const int key = lower_key(ask_key(ui, format_text("%s the pen or Move the turtle? (L/M): ",
                                                          walker.pen_lowered ? "Lift" : "Lower")));
        // One key serves both ways: the prompt says Lift or Lower according to the pen's state,
        // and L always calls turn_pen.
        if (key == 'l') {
            turn_pen(image, walker);
        } else if (key == 'q' || key == key_escape) {
            return;
        } else if (key == 'm') {
            const int way =
                lower_key(ask_key(ui, "Move turtle Left, Right, Up, or Down? (L/R/U/D): "));
            // Quitting at this question leaves the whole dialogue, not just the move.
            if (way == 'q' || way == key_escape) return;
            turtle_direction direction;
            if (way == 'l') {
                direction = turtle_direction::left;
            } else if (way == 'r') {
                direction = turtle_direction::right;
            } else if (way == 'u') {
                direction = turtle_direction::up;
            } else if (way == 'd') {
                direction = turtle_direction::down;
            } else {
                // An unknown direction starts the round again from the turtle's position. It must
                // not fall through, because direction has no value yet.
                continue;
            }
            const int16_t distance = text_number(ask_line(ui, "Enter the dot distance to move: "));
            move_turtle(image, walker, direction, distance);
        } else {
            explain_turtle(ui);
        }
    }
}

void edit_turtle_tracks(dialogue& ui, tavrel& image) {
    // Keeps move_help to the first list; later rounds go straight from the count to the items.
    bool after_deletion = false;
    for (;;) {
        ui.say(scan_warning);
        // The list is made anew in each round, so an index from walk_list is valid just for this
        // round's items.
        const std::vector<turtle_item> items = find_turtle_items(image);
        const int count = static_cast<int>(items.size());
        ui.say(count == 1 ? format_text("There is %d turtle track in this image.", count)
                          : format_text("There are %d turtle tracks in this image.", count));
        if (count > 1 && !after_deletion) {
            ui.say(move_help);
        }
        const list_walk walk{"Press D to Delete this item: ", delete_or_quit, quit_list_help,
                             [&items](std::size_t i) { return item_text(items[i]); }};
        const std::optional<std::size_t> chosen = walk_list(ui, items.size(), walk);
        // Leaving the walk without a choice is the way out of this loop; a deletion leads to
        // another scan.
        if (!chosen) return;
        delete_turtle_item(image, items, *chosen);
        after_deletion = true;
    }
}

}  // namespace tg
