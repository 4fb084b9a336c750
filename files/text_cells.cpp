// Reading a text cell by cell onto an image.
#include "files/text_cells.h"

namespace tg {

void read_text_cells(tavrel& image, input_file& in, int cell_width, int cell_height,
                     const cell_placer& place) {
    // Once a line or the text has run past the image nothing more can land on it: the counters
    // stop there, so they never grow without bound or wrap into the image again.
    int x = 0;
    int y = 0;
    for (int byte = in.get(); byte != end_of_file && y < image.height; byte = in.get()) {
        if (byte == '\n') {
            x = 0;
            y += cell_height;
        } else if (x < image.width) {
            place(image, static_cast<char>(byte), static_cast<int16_t>(x), static_cast<int16_t>(y));
            x += cell_width;
        }
    }
}

}  // namespace tg
