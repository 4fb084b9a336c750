// Drawing the open clip-art file onto an image slot as one-dot outlines, and its report.
#pragma once

#include "image/page_size.h"
#include "import/clipart.h"
#include "screen/dialogue.h"

namespace tg {

// Asks for the image and the viewport and draws every shape record in file order. A file that
// begins with its start record gives the image the page size and the whole-picture viewport;
// otherwise the image keeps its size and viewport.
void draw_clipart(dialogue& ui, clipart& file, page_size page);
// The same drawing without questions, onto the given image with the whole-picture viewport;
// gives its lines rather than writing them.
outcome draw_clipart_whole(clipart& file, tavrel& image, page_size page);
// The statistics report: the file name and the picture size of the first start record.
void report_clipart(dialogue& ui, const clipart& file);

}  // namespace tg
