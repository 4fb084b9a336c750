// Asking for the image, the axis, the distance, the factors and the anchor of a whole-image
// edit, and reporting the outcome.
#include "draw/change_commands.h"

#include <array>

#include "base/format_text.h"
#include "base/text_number.h"
#include "draw/transforms.h"
#include "platform/platform.h"
#include "screen/choice_question.h"
#include "screen/prompt_line.h"
#include "screen/report_lines.h"

namespace tg {
namespace {

// The X and Y lines must stay first, since axis_help points at them for the shift question, which
// offers no diagonals.
constexpr std::array<const char*, 4> flip_help{
    "Press X for the horizontal X axis.",
    "Press Y for the vertical Y axis.",
    "Press P for the positive sloping diagonal.",
    "Press N for the negative sloping diagonal.",
};

constexpr std::array<const char*, 2> rotate_help{
    "Press L to rotate the image counter clockwise to the left.",
    "Press R to rotate the image clockwise to the right.",
};

constexpr std::array<const char*, 2> multiplier_help{
    "Please specify a value to multiply the image by.",
    "Specify a multiplier of 1, 2, or 3.",
};

constexpr std::array<const char*, 2> divisor_help{
    "Please specify a value to divide the image by.",
    "Specify a divisor of 1, 2, or 3.",
};

constexpr std::array<const char*, 6> anchor_help{
    "Specify a stationary anchor point for the change of size.",
    "Press B to anchor the image at the bottom left corner.",
    "Press C to anchor the image at the center of the display.",
    "Press T to anchor the image at the top left corner.",
    "Press O for any Other, and give a display space location.",
    "The top left corner of the display is Line 1, column 1.",
};

// The second question of a shift, once for each axis.
struct shift_axis {
    // The prompt, the keys and the help describe the same four answers, so a changed key has to be
    // changed in all three.
    const char* prompt;
    // The edge, centre and edge keys, then "d" for a distance.
    const char* keys;
    std::array<const char*, 4> help;
    // Called for "d" only, with the typed number as it is, sign included.
    void (*by_distance)(tavrel& image, int16_t distance);
    // Gets the pressed key itself, so it has to know the letters in keys.
    void (*to_key)(tavrel& image, uint8_t key);
};

constexpr shift_axis shift_x{
    "Left, Center, Right, or by Dot Distance? (L/C/R/D): ",
    "lcrd",
    {"Press L to shift image to the left edge of the display.",
     "Press C to center the image horizontally.",
     "Press R to shift the image to the right edge of the display.",
     "Press D to shift image by a specific distance."},
    shift_horizontal,
    shift_horizontal_to,
};

constexpr shift_axis shift_y{
    "Top, Center, Bottom, or by Dot Distance? (T/C/B/D): ",
    "tcbd",
    {"Press T to shift the image to the top edge of the display.",
     "Press C to center the image vertically.",
     "Press B to shift the image to the bottom edge of the display.",
     "Press D to shift the image by a specific distance."},
    shift_vertical,
    shift_vertical_to,
};

// The axis question's help is the first two lines of the flip's.
constexpr std::span<const char* const> axis_help{flip_help.data(), 2};

// A typed number, low 16 bits signed.
int16_t ask_number(dialogue& ui, const std::string& prompt) {
    // The result is an int16_t, so callers never see a number outside -32768 to 32767. ask_anchor
    // checks the range of its numbers itself, while shift_along passes the distance on as it is.
    return text_number(ask_line(ui, prompt));
}

// Both axes share this code: the entry passed in supplies the question and the two functions that
// carry out the answer. The test for "d" relies on both entries using that letter for a distance.
void shift_along(dialogue& ui, tavrel& image, const shift_axis& axis) {
    const uint8_t key = ask_choice(ui, axis.prompt, axis.keys, axis.help);
    if (key == 'd') {
        axis.by_distance(image, ask_number(ui, "Enter the distance to shift the image by: "));
    } else {
        // ESCAPE arrives here as a key that moves nothing.
        axis.to_key(image, key);
    }
}

// The factor of a digit key 1 to 3; 0 for ESCAPE.
int factor_of(uint8_t key) {
    // Expects ESCAPE or a digit key: '3' - '0' is 3. The questions offer only 1, 2 and 3, so 0
    // can't be a typed factor and is free to mean ESCAPE.
    return key == key_escape ? 0 : key - '0';
}

// The anchor typed as a line and a column, 1-based; false after the range message.
bool ask_anchor(dialogue& ui, const tavrel& image, int16_t& x, int16_t& y) {
    // x and y are written only when both numbers are in range, so after false they still hold what
    // the caller put there.
    const int16_t line =
        ask_number(ui, format_text("Anchor point line? (1 to %d): ", image.height));
    // The column is asked only for a line inside the image.
    if (line >= 1 && line <= image.height) {
        const int16_t column =
            ask_number(ui, format_text("Anchor point column? (1 to %d): ", image.width));
        if (column >= 1 && column <= image.width) {
            x = static_cast<int16_t>(column - 1);
            y = static_cast<int16_t>(line - 1);
            return true;
        }
    }
    // Reached from a bad line as well as a bad column. resize_command then adds that the operation
    // is skipped.
    ui.say("This anchor point value is out of range.");
    return false;
}

// True when a transform ran.
bool resize_dialogue(dialogue& ui, tavrel& image) {
    // A black-and-white image holds only 0 and 1, so a greater value means gray. This comes before
    // the questions, so that nobody answers them for an image that will be refused.
    if (max_dot(image) > 1) {
        ui.say("Cannot change the size of a gray scale image here.");
        ui.say("Use another scale factor or convert to black and white.");
        return false;
    }
    const int multiplier = factor_of(
        ask_choice(ui, "Value to multiply the image by? (1/2/3): ", "123", multiplier_help));
    if (multiplier == 0) return false;
    const int divisor =
        factor_of(ask_choice(ui, "Value to divide the image by? (1/2/3): ", "123", divisor_help));
    // Equal factors cancel out, as in 2 / 2, so this counts as skipped and no anchor is asked for.
    // What remains is 1/3, 1/2, 2/3, 3/2, 2 and 3.
    if (divisor == 0 || multiplier == divisor) return false;
    const uint8_t key = ask_choice(
        ui, "Anchor at Bottom left, Center, Top left, or Other? (B/C/T/O): ", "bcto", anchor_help);
    if (key == key_escape) return false;
    // B, C and T go to resize_anchored as the key pressed; only O needs a point from the user.
    if (key != 'o') {
        resize_anchored(image, multiplier, divisor, key);
        return true;
    }
    int16_t x = 0;
    int16_t y = 0;
    // The image has not been changed up to here, so giving up at any question leaves it as it was.
    if (!ask_anchor(ui, image, x, y)) return false;
    resize_about(image, multiplier, divisor, x, y);
    return true;
}

}  // namespace

// A missing image is turned into the ESCAPE key without asking the question. One test then covers
// both cases, and past it the image pointer is not null. shift_command and rotate_command work the
// same way.
void flip_command(dialogue& ui) {
    tavrel* image = ask_image(ui);
    const uint8_t key = image == nullptr
                            ? key_escape
                            : ask_choice(ui, "Flip on which axis? (X/Y/P/N): ", "xypn", flip_help);
    if (key == key_escape) {
        ui.say(skipping_image_operation);
        return;
    }
    // The key doesn't change between these tests and is one of the four offered, so exactly one
    // flip runs.
    if (key == 'x') flip_horizontal_axis(*image);
    if (key == 'y') flip_vertical_axis(*image);
    if (key == 'p') flip_positive_diagonal(*image);
    if (key == 'n') flip_negative_diagonal(*image);
    ui.say(image_operation_complete);
}

void shift_command(dialogue& ui) {
    tavrel* image = ask_image(ui);
    const uint8_t key = image == nullptr
                            ? key_escape
                            : ask_choice(ui, "Shift along which axis? (X/Y): ", "xy", axis_help);
    if (key == key_escape) {
        ui.say(skipping_image_operation);
        return;
    }
    // The first answer only picks the table entry; shift_along asks the second question and moves
    // the image.
    shift_along(ui, *image, key == 'x' ? shift_x : shift_y);
    ui.say(image_operation_complete);
}

void rotate_command(dialogue& ui) {
    tavrel* image = ask_image(ui);
    const uint8_t key =
        image == nullptr
            ? key_escape
            : ask_choice(ui, "Rotate to the Left or the Right? (L/R): ", "lr", rotate_help);
    if (key == key_escape) {
        ui.say(skipping_image_operation);
        return;
    }
    if (key == 'l') turn_left(*image);
    if (key == 'r') turn_right(*image);
    ui.say(image_operation_complete);
}

void resize_command(dialogue& ui) {
    tavrel* image = ask_image(ui);
    // The order of the && matters: resize_dialogue gets the image by reference, so the null test
    // must come first. A false from the dialogue, whether from ESCAPE, a gray image, equal factors
    // or a bad anchor, ends in the skipping message.
    ui.say(image != nullptr && resize_dialogue(ui, *image) ? image_operation_complete
                                                           : skipping_image_operation);
}

void negative_command(dialogue& ui) {
    tavrel* image = ask_image_or_skip(ui);
    // There is no further question here, so no key stands in for a missing image. Unlike the other
    // commands, this one says nothing itself before returning.
    if (image == nullptr) return;
    make_negative(*image);
    ui.say(image_operation_complete);
}

}  // namespace tg
