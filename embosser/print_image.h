// Embossing a black-and-white image as lines of braille cells, then the form feed.
#pragma once

#include "base/outcome.h"
#include "embosser/printer.h"
#include "image/tavrel.h"
#include "screen/dialogue.h"

namespace tg {

// Whether a print job brings its own graphics and text mode codes: the menus' user sends them
// with the printer codes items, while the command line has no other way to send them.
enum class mode_codes { left_out, around_the_picture };

// Refuses a gray-scale image; otherwise waits for ENTER (ESCAPE cancels) and sends the image.
// Updates the image's margins; changes no dot.
void print_image(dialogue& ui, tavrel& image, const printer& setup);
// Sends a black-and-white image to the printer as one job, with no question: around the picture
// the setup's graphics mode code first and its text mode code last when asked (a code that is
// none or empty sends nothing), and between them one line per band of three dot rows, each
// ended by a line feed and flushed, then the form feed code. Gives "Printer output is
// complete." or the failure that names the printer; not_taking is the notice of a job that
// waits (see open_print_job).
outcome send_image_to_printer(platform& io, const printer_notice& not_taking, tavrel& image,
                              const printer& setup, mode_codes codes);

}  // namespace tg
