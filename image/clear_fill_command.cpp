// Asking for the bands to clear or fill, and reporting.
#include "image/clear_fill_command.h"

#include <array>
#include <optional>

#include "base/format_text.h"
#include "base/text_number.h"
#include "image/clear_fill.h"
#include "screen/prompt_line.h"

namespace tg {
namespace {

struct area_key {
    uint8_t key;
    bool columns;
    bool rows;
    int16_t value;
};

constexpr std::array<area_key, 6> area_keys{{
    {'2', true, false, 0},
    {'3', false, true, 0},
    {'4', true, true, 0},
    {'5', true, false, 1},
    {'6', false, true, 1},
    {'7', true, true, 1},
}};

struct band {
    int first;
    int last;
};

// A 1-based, inclusive band within 1 to limit, as 0-based numbers; none as soon as one of the
// two answers is out of range, so the second question is not asked after a bad first answer.
// The word is "column" or "row".
std::optional<band> ask_band(dialogue& ui, const char* word, int limit) {
    const int first =
        text_number(ask_line(ui, format_text("Enter first %s (1 to %d): ", word, limit)));
    if (first < 1 || first > limit) return std::nullopt;
    const int last =
        text_number(ask_line(ui, format_text("Enter last %s (%d to %d): ", word, first, limit)));
    if (last < first || last > limit) return std::nullopt;
    return band{first - 1, last - 1};
}

}  // namespace

void clear_area(dialogue& ui, uint8_t key, tavrel& image) {
    const area_key* chosen = nullptr;
    for (const area_key& entry : area_keys) {
        if (entry.key == key) chosen = &entry;
    }
    if (chosen == nullptr) return;
    const int w = image.width;
    const int h = image.height;
    dot_area area{0, w - 1, 0, h - 1};
    if (chosen->columns) {
        const auto columns = ask_band(ui, "column", w);
        if (!columns) {
            ui.say("Skipping image operation.");
            return;
        }
        area.first_column = columns->first;
        area.last_column = columns->last;
    }
    if (chosen->rows) {
        const auto rows = ask_band(ui, "row", h);
        if (!rows) {
            ui.say("Skipping image operation.");
            return;
        }
        area.first_row = rows->first;
        area.last_row = rows->last;
    }
    set_area(image, area, chosen->value);
    ui.say("Image operation complete.");
}

void clear_fill_command(dialogue& ui, uint8_t key) {
    tavrel* image = ask_image(ui);
    if (key == '1') {
        if (image == nullptr) {
            ui.say("Skipping image operation.");
            return;
        }
        clear_dots(*image);
        ui.say("Image operation complete.");
        return;
    }
    if (image == nullptr) {
        ui.say("Skipping Image operation.");
        return;
    }
    clear_area(ui, key, *image);
}

}  // namespace tg
