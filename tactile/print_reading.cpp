// Reading the page and laying the lines' boxes onto the dots.
#include "tactile/print_reading.h"

#include <future>
#include <memory>

#include "import/gray_page.h"
#include "import/picture_dots.h"
#include "import/viewport.h"
#include "tactile/print_labels.h"

namespace tg {

namespace {

// The viewport the drawing will have, and the lines' boxes under it.
struct fitted_picture {
    std::unique_ptr<tavrel> image = std::make_unique<tavrel>();
    int enlarge = 1;
};

// Needs only the page's size, so it can run before a row is decoded.
fitted_picture fitted_for(picture_decoder& page, const printer& setup) {
    fitted_picture fitted;
    size_for_picture(*fitted.image, setup.page, page.size());
    fitted.enlarge = enlargement_for(*fitted.image);
    return fitted;
}

std::vector<dot_box> boxes_of(const fitted_picture& fitted, const text_reading& reading,
                              int reduction) {
    std::vector<dot_box> boxes;
    const auto k = static_cast<uint32_t>(reduction);
    for (const text_line& line : reading.lines) {
        // The reader saw the page shrunk by the reduction, so its boxes are scaled back to page
        // pixels: at a reduction of 2, a left side of 40 becomes 80.
        const pixel_box box{line.box.left * k, line.box.top * k, line.box.right * k,
                            line.box.bottom * k};
        boxes.push_back(dots_of_print(*fitted.image, fitted.enlarge, box));
    }
    return boxes;
}

}  // namespace

print_drawing draw_with_print(picture_decoder& page, const page_opener& reopen,
                              const printer& setup, print_use use, tavrel& image) {
    print_drawing result;
    const fitted_picture fitted = fitted_for(page, setup);
    // The reading thread holds references to reader and pixels. Both are declared before the
    // future, whose destructor waits for the thread, so they outlive it on every return.
    text_reader reader(setup.text_language);
    const std::optional<gray_picture> pixels = read_gray_page(page);
    if (!pixels) {
        result.failure = page.failure;
        return result;
    }
    result.found.read = true;
    // The words are read while the page is decoded again for the drawing, which needs their
    // boxes only after its last row.
    std::future<text_reading> reading =
        std::async(std::launch::async, [&reader, &pixels] { return reader.read(*pixels); });
    // Must run once only, since get() empties the future. Unless the outcome is read, the boxes
    // stay empty and the drawing leaves nothing blank.
    const auto boxes = [&] {
        result.found.reading = reading.get();
        if (result.found.reading.outcome == text_reading_outcome::read) {
            result.found.boxes = boxes_of(fitted, result.found.reading, pixels->reduction);
        }
        return result.found.boxes;
    };
    const std::unique_ptr<picture_decoder> again = reopen(result.failure);
    if (!again) {
        // Without a second decoder there is no drawing, but the reading is still collected for the
        // caller.
        boxes();
        return result;
    }
    result.drawn = draw_tactile_picture_boxes_later(*again, setup.page, boxes, image);
    // The future is still valid only if the drawing ended without asking for the boxes.
    if (reading.valid()) boxes();
    if (!result.drawn.read) {
        result.failure = again->failure;
        return result;
    }
    // Labels go onto the finished drawing, so a missing summary leaves placing empty, as does
    // print_use::remove.
    if (use == print_use::braille && result.found.reading.outcome == text_reading_outcome::read &&
        result.drawn.summary) {
        result.placing = place_print_labels(image, setup.braille_table, result.found.reading.lines,
                                            result.found.boxes);
    }
    return result;
}

}  // namespace tg
