// The coordinate drawing tools of the drawing menu: lines, boxes, circles and ovals, arrows and
// textured fills, each asking its own questions on the prompt line.
#pragma once

#include "image/tavrel.h"
#include "screen/dialogue.h"

namespace tg {

enum class drawing_tool { line, box, oval, arrow, fill };

// The image to draw in, or null after saying why there is none (a gray-scale image is
// refused).
tavrel* ask_drawing_image(dialogue& ui);

// Asks the tool's questions, then draws into the black-and-white image and says how many dots
// were raised. Any answer out of range, or ESCAPE at a question, leaves the image as it was.
void draw_with_tool(dialogue& ui, tavrel& image, drawing_tool tool);

}  // namespace tg
