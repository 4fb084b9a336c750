// The setup editor: each item shows its value and asks "Change or Keep" until it is kept.
#include "embosser/setup_editor.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "base/format_text.h"
#include "base/text_number.h"
#include "embosser/known_embossers.h"
#include "platform/platform.h"
#include "screen/prompt_line.h"

namespace tg {
namespace {

// Width and height share this step: 126 is accepted, while 128 leaves 2 and is refused.
constexpr uint16_t page_step = 6;

// The pointer to a member lets edit_code serve each code with the same loop. The shown text is a
// format with one %s for the code; the undefined text is said as it stands when the code is none.
struct code_item {
    setup_item item;
    std::optional<std::string> printer::*field;
    const char* shown;
    const char* undefined;
    const char* prompt;
};

// An item missing from this table would be passed over by edit_setup_item without a word.
constexpr std::array<code_item, 4> code_items{{
    {setup_item::graphics_code, &printer::graphics_code, "Control code for graphics: %s",
     "The control code for graphics is not defined.", "Graphics control code: "},
    {setup_item::text_code, &printer::text_code, "Control code for text: %s",
     "The control code for text is not defined.", "Text control code: "},
    {setup_item::double_side_code, &printer::double_side_code, "Control code for double side: %s",
     "The control code for double side is not defined.", "Double side control code: "},
    {setup_item::single_side_code, &printer::single_side_code, "Control code for single side: %s",
     "The control code for single side is not defined.", "Single side control code: "},
}};

// Keep and leave differ only for the page size, where keep goes on from the width to the height
// and leave ends the editing.
enum class answer { change, keep, leave, other };

// An unexpected key is not an error: it gives other, and the callers show the value and ask again.
answer change_or_keep(dialogue& ui, const char* prompt) {
    switch (ask_key(ui, prompt)) {
        case 'c':
        case 'C':
            return answer::change;
        case 'k':
        case 'K':
            return answer::keep;
        case 'q':
        case 'Q':
        case key_escape:
            return answer::leave;
        default:
            return answer::other;
    }
}

// Empty text is none; anything else is kept exactly as typed.
std::optional<std::string> typed_or_none(const std::string& typed) {
    if (typed.empty()) return std::nullopt;
    return typed;
}

// Each change is followed by another pass, so the user sees the new name before keeping it.
void edit_name(dialogue& ui, printer& setup) {
    for (;;) {
        if (setup.printer_name) {
            ui.say(format_text("Name of printer: %s", setup.printer_name->c_str()));
        } else {
            ui.say("The printer has no name.");
        }
        const answer chosen = change_or_keep(ui, "Change or Keep the name? (C/K): ");
        if (chosen == answer::keep || chosen == answer::leave) return;
        if (chosen != answer::change) continue;
        const std::string typed = ask_line(ui, "Printer name: ");
        setup.printer_name = typed_or_none(typed);
        // Must follow the name's change, since it leaves the name alone. A known embosser replaces
        // the page size and the four mode codes, edited ones included; for an unknown name the
        // result is not needed and the setup stays as it is.
        apply_known_embosser(setup, typed);
    }
}

// A side is taken only as a multiple of 6 that an image can hold (6 to 180); any other value,
// typed or read from the setup file, is asked for again at once.
bool page_side_refused(dialogue& ui, uint16_t side) {
    // Zero has no remainder and passes this test, so the next one has to catch it. 186 also passes
    // here and is refused there for its size.
    if (side % page_step != 0) {
        ui.say("Please enter an exact multiple of 6.");
        return true;
    }
    if (side == 0 || side > max_side) {
        ui.say("Please enter a multiple of 6 from 6 to 180.");
        return true;
    }
    return false;
}

// A side that is refused skips the question and goes straight to the number prompt, so it cannot
// be kept. Leaving at the width skips the height, but widths already typed stay in the setup.
void edit_page_size(dialogue& ui, printer& setup) {
    for (;;) {
        ui.say(format_text("Page is %d dots wide.", setup.page.width));
        if (!page_side_refused(ui, setup.page.width)) {
            const answer chosen = change_or_keep(ui, "Change or Keep the width? (C/K): ");
            if (chosen == answer::leave) return;
            if (chosen == answer::keep) break;
            if (chosen != answer::change) continue;
        }
        // Stored unchecked; the next pass shows the value and refuses it if need be.
        setup.page.width = text_number_unsigned(ask_line(ui, "Page width in dots: "));
    }
    for (;;) {
        ui.say(format_text("Page is %d dots high.", setup.page.height));
        if (!page_side_refused(ui, setup.page.height)) {
            const answer chosen = change_or_keep(ui, "Change or Keep the height? (C/K): ");
            if (chosen == answer::keep || chosen == answer::leave) return;
            if (chosen != answer::change) continue;
        }
        setup.page.height = text_number_unsigned(ask_line(ui, "Page height in dots: "));
    }
}

void edit_code(dialogue& ui, printer& setup, const code_item& item) {
    // A reference into the setup, so each typed code takes effect at once and leaving does not
    // bring the old one back.
    std::optional<std::string>& code = setup.*item.field;
    for (;;) {
        if (code) {
            ui.say(format_text(item.shown, code->c_str()));
        } else {
            ui.say(item.undefined);
        }
        const answer chosen = change_or_keep(ui, "Change or Keep the code? (C/K): ");
        if (chosen == answer::keep || chosen == answer::leave) return;
        if (chosen != answer::change) continue;
        code = typed_or_none(ask_line(ui, item.prompt));
    }
}

}  // namespace

// Changes only the setup in memory; writing it to the file is a separate step, save_setup. The
// name and the page size have their own loops, and the codes are found through the table.
void edit_setup_item(dialogue& ui, printer& setup, setup_item item) {
    if (item == setup_item::printer_name) {
        edit_name(ui, setup);
        return;
    }
    if (item == setup_item::page_size) {
        edit_page_size(ui, setup);
        return;
    }
    for (const code_item& entry : code_items) {
        if (entry.item == item) edit_code(ui, setup, entry);
    }
}

}  // namespace tg
