// The threshold over the content box; outside it every dot is 0 and stays so.
#include "gray/threshold.h"

#include "image/content_box.h"

namespace tg {

void threshold_image(tavrel& image, uint16_t threshold) {
    scan_margins(image);
    for_each_box_dot(content_box_of(image), [&](int16_t x, int16_t y) {
        set_dot(image, x, y, get_dot(image, x, y) >= threshold ? int16_t{1} : int16_t{0});
    });
}

}  // namespace tg
