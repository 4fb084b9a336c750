// The equalization as the commands run it: a blank image is reported on the Report Panel.
#pragma once

#include "gray/equalize.h"
#include "screen/dialogue.h"

namespace tg {

// Equalizes to the given levels; a blank image writes "This image is blank." and stays as it is.
void equalize_with_report(dialogue& ui, tavrel& image, int levels);
// For the operations that end with the equalization: writes "This image is blank." for blank.
void say_if_blank(dialogue& ui, equalize_result result);

}  // namespace tg
