// The chart item of the pictures menu: a table file, the image, the kind of chart and a title
// asked on the prompt line, then the chart drawn into the image.
#pragma once

#include "embosser/printer.h"
#include "screen/dialogue.h"

namespace tg {

// The chart takes the setup's page size and braille table. It goes into the image only when it
// was drawn whole; a refusal leaves the image as it was.
void chart_command(dialogue& ui, const printer& setup);

}  // namespace tg
