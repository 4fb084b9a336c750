// Setting every dot of a block to one value.
#include "image/clear_fill.h"

namespace tg {

void set_area(tavrel& image, const dot_area& area, int16_t value) {
    for (int y = area.first_row; y <= area.last_row; ++y) {
        for (int x = area.first_column; x <= area.last_column; ++x) {
            set_dot(image, static_cast<int16_t>(x), static_cast<int16_t>(y), value);
        }
    }
}

}  // namespace tg
