// Reading the page's rows into the drawing's cells.
#include "tactile/tactile_picture.h"

#include "base/format_text.h"
#include "import/picture_dots.h"
#include "import/viewport.h"
#include "tactile/picture_cells.h"

namespace tg {
namespace {

// Rows are asked at half or a quarter of the size (a JPEG decodes much faster so) only while a
// dot still gets 8 decoded pixels across, and never smaller: a black line of 2 pixels then
// keeps at least a quarter of its darkness in the pixels it falls on, enough to stand out from
// white, where the eighth that the averaged picture asks would spread it too thin.
constexpr int decoded_per_dot = 8;

int reduction_asked(int scale) {
    for (int reduction : {4, 2}) {
        if (scale >= decoded_per_dot * reduction) return reduction;
    }
    return 1;
}

}  // namespace

std::string drawn_line(const tactile_summary& drawn) {
    return format_text("Drawn from %s (%d background, %d textured): %s raised.",
                       counted(drawn.classes, "colour", "colours").c_str(), drawn.backgrounds,
                       drawn.textures, counted(drawn.raised, "dot", "dots").c_str());
}

tactile_picture_result draw_tactile_picture(picture_decoder& page, page_size dots,
                                            const std::vector<dot_box>& blank_boxes,
                                            tavrel& image) {
    return draw_tactile_picture_boxes_later(
        page, dots, [&blank_boxes] { return blank_boxes; }, image);
}

tactile_picture_result draw_tactile_picture_boxes_later(
    picture_decoder& page, page_size dots, const std::function<std::vector<dot_box>()>& blank_boxes,
    tavrel& image) {
    tactile_picture_result result;
    clear_dots(image);
    const picture_size full = page.size();
    size_for_picture(image, dots, full);
    result.enlarge = enlargement_for(image);
    const int asked = result.enlarge == 1 ? reduction_asked(image.scale) : 1;
    const int reduction = asked > 1 ? page.reduce(asked) : 1;
    // A grey page's colour is white less its darkness, which the cells work out themselves.
    const bool in_colour = page.holds_colour() && page.ask_colour();
    const picture_size decoded{reduced_side(full.width, reduction),
                               reduced_side(full.height, reduction)};
    picture_cells cells{layout_for(image, result.enlarge, reduction), decoded};
    const uint32_t needed = cells.rows_needed();
    picture_row row;
    while (page.next_row(row)) {
        if (row.y >= needed) {
            if (page.rows_in_order()) break;
            continue;
        }
        cells.add_row(row, in_colour ? row.colour : nullptr);
    }
    if (!page.failure.empty()) return result;
    result.read = true;
    result.summary = draw_tactile(cells, blank_boxes(), image);
    return result;
}

}  // namespace tg
