// Asking for the images of a copy, an exchange or a combination, and reporting the outcome.
#include "draw/copy_combine_command.h"

#include <array>

#include "base/format_text.h"
#include "image/copy_combine.h"
#include "screen/prompt_line.h"
#include "screen/report_lines.h"

namespace tg {
namespace {

struct combination {
    const char* format_line;
    const char* third_prompt;
    // Shown between the second and the third letter of the confirmation.
    char sign;
    combine_result (*run)(tavrel& result, const tavrel& first, const tavrel& second);
};

// In the order of combine_operation.
constexpr std::array<combination, 4> combinations{{
    {"The format is: Image #1 = Image #2 | Image #3.", "Image #3? (A/B/C): ", '|', or_images},
    {"The format is: Image #1 = Image #2 + Image #3.", "Image #3? (A/B/C): ", '+', add_images},
    {"The format is: Image #1 = Image #2 - Image #3.", "Image #3? (A/B/C): ", '-', subtract_images},
    {"The format is: Image #1 = Image #2 & mask image.", "Mask image? (A/B/C): ", '&', mask_image},
}};

const char* combine_result_line(combine_result result) {
    switch (result) {
        case combine_result::not_same_size:
            return "Images are not the same size.";
        case combine_result::both_not_black_and_white:
            return "Both images must be black and white.";
        case combine_result::neither_black_and_white:
            return "One image must be black and white.";
        case combine_result::done:
            break;
    }
    return image_operation_complete;
}

// Asks for one slot letter; the key in lower case, and whether it names a slot.
bool ask_slot_letter(dialogue& ui, const char* prompt, uint8_t& letter) {
    letter = lower_key(ask_key(ui, prompt));
    return slot_for_key(letter) >= 0;
}

tavrel& image_of(dialogue& ui, uint8_t letter) {
    return *ui.image_slots[slot_for_key(letter)];
}

}  // namespace

void copy_image_command(dialogue& ui) {
    uint8_t source = 0;
    uint8_t target = 0;
    // Without a source letter no target is asked, and the two count as the same.
    if (ask_slot_letter(ui, "Source Image? (A/B/C): ", source) &&
        ask_slot_letter(ui, "Target Image? (A/B/C): ", target) && source != target) {
        copy_image(image_of(ui, target), image_of(ui, source));
        ui.say(image_operation_complete);
        return;
    }
    ui.say(skipping_image_operation_capital_i);
}

void exchange_images_command(dialogue& ui) {
    uint8_t first = 0;
    uint8_t second = 0;
    if (ask_slot_letter(ui, "Image #1? (A/B/C): ", first)) {
        ask_slot_letter(ui, "Image #2? (A/B/C): ", second);
    } else {
        second = first;
    }
    ui.say(exchange_images(ui.image_slots, first, second) ? image_operation_complete
                                                          : skipping_image_operation_capital_i);
}

void combine_images_command(dialogue& ui, combine_operation operation) {
    const combination& item = combinations[static_cast<std::size_t>(operation)];
    ui.say(item.format_line);
    uint8_t r1 = 0;
    uint8_t r2 = 0;
    uint8_t r3 = 0;
    if (ask_slot_letter(ui, "Image #1? (A/B/C): ", r1) &&
        ask_slot_letter(ui, "Image #2? (A/B/C): ", r2) &&
        ask_slot_letter(ui, item.third_prompt, r3)) {
        // The images are tested only after the user has confirmed the letters.
        const std::string question =
            format_text("Image %c = %c %c %c; Correct? (Y/N): ", r1, r2, item.sign, r3);
        if (lower_key(ask_yes_no(ui, question)) == 'y') {
            ui.say(combine_result_line(
                item.run(image_of(ui, r1), image_of(ui, r2), image_of(ui, r3))));
            return;
        }
    }
    ui.say(skipping_image_operation_capital_i);
}

}  // namespace tg
