// Reading the page and laying the lines' boxes onto the dots.
#include "tactile/print_reading.h"

#include <memory>

#include "import/gray_page.h"
#include "import/picture_dots.h"
#include "import/viewport.h"
#include "tactile/print_labels.h"

namespace tg {

print_found find_print(picture_decoder& page, const printer& setup) {
    print_found found;
    // The viewport the drawing will have.
    auto fitted = std::make_unique<tavrel>();
    size_for_picture(*fitted, setup.page, page.size());
    const int enlarge = enlargement_for(*fitted);
    text_reader reader(setup.text_language);
    const std::optional<gray_picture> pixels = read_gray_page(page);
    if (!pixels) return found;
    found.read = true;
    found.reading = reader.read(*pixels);
    const auto k = static_cast<uint32_t>(pixels->reduction);
    for (const text_line& line : found.reading.lines) {
        const pixel_box box{line.box.left * k, line.box.top * k, line.box.right * k,
                            line.box.bottom * k};
        found.boxes.push_back(dots_of_print(*fitted, enlarge, box));
    }
    return found;
}

print_drawing draw_with_print(picture_decoder& page, const page_opener& reopen,
                              const printer& setup, print_use use, tavrel& image) {
    print_drawing result;
    result.found = find_print(page, setup);
    if (!result.found.read) {
        result.failure = page.failure;
        return result;
    }
    const bool words_read = result.found.reading.outcome == text_reading_outcome::read;
    if (!words_read) result.found.boxes.clear();
    const std::unique_ptr<picture_decoder> again = reopen(result.failure);
    if (!again) return result;
    result.drawn = draw_tactile_picture(*again, setup.page, result.found.boxes, image);
    if (!result.drawn.read) {
        result.failure = again->failure;
        return result;
    }
    if (use == print_use::braille && words_read && result.drawn.summary) {
        result.placing = place_print_labels(image, setup.braille_table, result.found.reading.lines,
                                            result.found.boxes);
    }
    return result;
}

}  // namespace tg
