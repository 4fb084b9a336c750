// The print of a picture found for its tactile drawing: the lines read from the open page and
// their boxes on an image of the page's size, the picture fitted into it as the drawing fits
// it, so that the drawing leaves the boxes blank and the labels go beside them.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "embosser/printer.h"
#include "import/picture_decoder.h"
#include "import/text_reader.h"
#include "tactile/print_labels.h"
#include "tactile/tactile_drawing.h"
#include "tactile/tactile_picture.h"

namespace tg {

struct print_found {
    // False when the decoder failed (its failure says why).
    bool read = false;
    text_reading reading;
    // boxes[i] is the box in dots of reading.lines[i].
    std::vector<dot_box> boxes;
};

// Said when the data of a language is missing; the drawing is then made without the words.
inline constexpr const char* no_language_data_line =
    "The words cannot be read: no tesseract data for %s.";
// Said when the recognizer itself cannot be used, with its reason; the drawing is then made
// without the words.
inline constexpr const char* no_reader_line = "The words cannot be read: %s.";

// What becomes of the print: braille labels and the key, or only blank boxes.
enum class print_use { braille, remove };

// Opens the page once more, for a second reading; null with the failure said in failure.
using page_opener = std::function<std::unique_ptr<picture_decoder>(std::string& failure)>;

struct print_drawing {
    print_found found;
    tactile_picture_result drawn;
    // The decoder's failure when the page could not be read (found.read or drawn.read false).
    std::string failure;
    // Labels placed: braille asked for and the words read.
    std::optional<print_placing> placing;
};

// The words read from the page, the page opened again and drawn with the lines' boxes blank,
// and for braille the lines placed with the setup's braille table. A language without data
// leaves found.reading saying so and the drawing without boxes.
print_drawing draw_with_print(picture_decoder& page, const page_opener& reopen,
                              const printer& setup, print_use use, tavrel& image);

}  // namespace tg
