// Item 4 of the View menu: pictures and charts, in a level-3 menu of their own. Each item
// stands in a file of its own.
#include <array>

#include "app/menu.h"
#include "import/picture_formats.h"

namespace tg {
namespace {

constexpr std::array<menu_item, 4> pictures_items{{
    {"1", " 1. Get a picture file: PNG, JPEG, GIF, WebP, TIFF, PDF or SVG.", picture_item, false},
    {"2", " 2. Make a tactile drawing of a picture file.", tactile_drawing_item, false},
    {"3", " 3. Make a chart from a table of numbers (CSV).", chart_item, false},
    {"4", " 4. Check a Tavrel Image for what fingers cannot read (BW).", check_item, false},
}};

// The formats are those the picture item opens.
static_assert(lists_picture_formats(pictures_items[0].line, " 1. Get a picture file: ", "."));

}  // namespace

uint8_t pictures_menu_step(program& state) {
    return menu_pass<pictures_items>(state, level_3_heading);
}

}  // namespace tg
