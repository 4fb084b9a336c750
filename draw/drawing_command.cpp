// The drawing dialogues. Every answer is checked as soon as it is typed, and nothing is drawn
// before the last question, so a skipped drawing leaves no trace.
#include "draw/drawing_command.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/format_text.h"
#include "base/text_number.h"
#include "draw/black_and_white_image.h"
#include "draw/dot_at.h"
#include "draw/dot_path.h"
#include "draw/texture_fill.h"
#include "screen/choice_question.h"
#include "screen/place_question.h"
#include "screen/prompt_line.h"
#include "screen/report_lines.h"

namespace tg {
namespace {

// Says that the drawing is skipped; for the askers to return.
std::nullopt_t skip(dialogue& ui) {
    ui.say(skipping_image_operation);
    return std::nullopt;
}

// A typed number from 1 to the limit, or none for anything else (an empty line or ESCAPE reads
// as 0).
std::optional<int> number_within(const std::string& typed, int limit) {
    const int number = text_number(typed);
    if (number < 1 || number > limit) return std::nullopt;
    return number;
}

std::optional<int> ask_number(dialogue& ui, const std::string& prompt, int limit) {
    return number_within(ask_line(ui, prompt), limit);
}

// A dot of the image, typed 1-based as a column and then a row, or both taken from the braille
// view; returned 0-based. The cell chosen in the view is remembered in `last` for the next one.
std::optional<dot_point> ask_dot(dialogue& ui, const tavrel& image, braille_place& last,
                                 const std::string& column_prompt, const std::string& row_prompt) {
    const place_answer first =
        ask_place(ui, image, last, place_unit::dots, column_prompt, row_prompt);
    if (first.chosen) return dot_point{first.chosen->first - 1, first.chosen->second - 1};
    const std::optional<int> column = number_within(first.typed, image.width);
    if (!column) return std::nullopt;
    const std::optional<int> row = ask_number(ui, row_prompt, image.height);
    if (!row) return std::nullopt;
    return dot_point{*column - 1, *row - 1};
}

std::optional<dot_point> ask_from(dialogue& ui, const tavrel& image, braille_place& last) {
    return ask_dot(ui, image, last, format_text("From column (1 to %d): ", image.width),
                   format_text("From row (1 to %d): ", image.height));
}

std::optional<dot_point> ask_to(dialogue& ui, const tavrel& image, braille_place& last) {
    return ask_dot(ui, image, last, format_text("To column (1 to %d): ", image.width),
                   format_text("To row (1 to %d): ", image.height));
}

template <typename choice>
struct keyed {
    char key;
    choice value;
};

constexpr std::array<keyed<line_style>, 3> style_keys{{
    {'s', line_style::solid},
    {'d', line_style::dashed},
    {'o', line_style::dotted},
}};

constexpr std::array<keyed<texture>, 4> texture_keys{{
    {'s', texture::solid},
    {'d', texture::dots},
    {'l', texture::lines_across},
    {'g', texture::grid},
}};

// Any other key rings the bell and asks again; ESCAPE gives none.
template <typename choice, std::size_t count>
std::optional<choice> ask_keyed(dialogue& ui, const char* prompt,
                                const std::array<keyed<choice>, count>& table) {
    std::string keys;
    for (const keyed<choice>& entry : table) keys += entry.key;
    const uint8_t key = ask_choice(ui, prompt, keys, {});
    for (const keyed<choice>& entry : table) {
        if (entry.key == key) return entry.value;
    }
    return std::nullopt;
}

// Raises the paths' dots that lie inside the image and reports how many were blank before.
void raise_dots(dialogue& ui, tavrel& image, const std::vector<dot_path>& paths) {
    int raised = 0;
    for (const dot_path& path : paths) {
        for (const dot_point p : path) {
            if (!image.inside(p.x, p.y) || dot_at(image, p.x, p.y) != 0) continue;
            put_dot(image, p.x, p.y, 1);
            ++raised;
        }
    }
    ui.say(format_text("Drew %d dots.", raised));
    ui.say(image_operation_complete);
}

// The askers give the paths to raise, or none after saying why.

// Lines, boxes and arrows: two dots, then the line style.
std::optional<std::vector<dot_path>> ask_lines(dialogue& ui, const tavrel& image,
                                               drawing_tool tool) {
    braille_place last;
    const std::optional<dot_point> from = ask_from(ui, image, last);
    if (!from) return skip(ui);
    const std::optional<dot_point> to = ask_to(ui, image, last);
    if (!to) return skip(ui);
    const std::optional<line_style> style =
        ask_keyed(ui, "Line style? (S solid, D dashed, O dotted): ", style_keys);
    if (!style) return skip(ui);
    const std::vector<dot_path> lines = tool == drawing_tool::line
                                            ? std::vector<dot_path>{line_path(*from, *to)}
                                        : tool == drawing_tool::box ? box_sides(*from, *to)
                                                                    : arrow_lines(*from, *to);
    std::vector<dot_path> styled;
    for (const dot_path& line : lines) styled.push_back(styled_dots(line, *style));
    return styled;
}

std::optional<std::vector<dot_path>> ask_oval(dialogue& ui, const tavrel& image) {
    braille_place last;
    const std::optional<dot_point> centre =
        ask_dot(ui, image, last, format_text("Centre column (1 to %d): ", image.width),
                format_text("Centre row (1 to %d): ", image.height));
    if (!centre) return skip(ui);
    const std::optional<int> across =
        ask_number(ui, format_text("Radius across (1 to %d): ", max_side), max_side);
    if (!across) return skip(ui);
    const std::optional<int> down =
        ask_number(ui, format_text("Radius down (1 to %d): ", max_side), max_side);
    if (!down) return skip(ui);
    const std::optional<line_style> style =
        ask_keyed(ui, "Line style? (S solid, D dashed, O dotted): ", style_keys);
    if (!style) return skip(ui);
    return std::vector<dot_path>{styled_dots(oval_path(*centre, *across, *down), *style)};
}

// The area is looked at as soon as its dot is known, so that a raised dot or an open area is
// told before the texture is chosen. A raised dot ends the command with a line of its own.
std::optional<std::vector<dot_path>> ask_fill(dialogue& ui, const tavrel& image) {
    braille_place last;
    const std::optional<dot_point> start = ask_dot(
        ui, image, last, format_text("Column of a dot inside the area (1 to %d): ", image.width),
        format_text("Row of a dot inside the area (1 to %d): ", image.height));
    if (!start) return skip(ui);
    const blank_area area = area_around(image, *start);
    if (area.dots.empty()) {
        ui.say("That dot is raised: it is not inside an area.");
        return std::nullopt;
    }
    if (area.open) ui.say("This area is open to the edge of the image.");
    const std::optional<texture> kind =
        ask_keyed(ui, "Texture? (S solid, D dots, L lines across, G grid): ", texture_keys);
    if (!kind) return skip(ui);
    return std::vector<dot_path>{texture_dots(area.dots, *kind)};
}

}  // namespace

tavrel* ask_drawing_image(dialogue& ui) {
    tavrel* image = ask_black_and_white_image(ui, "Drawing not allowed in a gray scale image.");
    if (image == nullptr) skip(ui);
    return image;
}

void draw_with_tool(dialogue& ui, tavrel& image, drawing_tool tool) {
    // Each asker has said why when it gives no paths.
    const std::optional<std::vector<dot_path>> paths =
        tool == drawing_tool::oval   ? ask_oval(ui, image)
        : tool == drawing_tool::fill ? ask_fill(ui, image)
                                     : ask_lines(ui, image, tool);
    if (paths) raise_dots(ui, image, *paths);
}

}  // namespace tg
