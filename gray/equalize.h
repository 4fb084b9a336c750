// Histogram equalization: merges gray levels until at most the given number are left.
#pragma once

#include "image/tavrel.h"

namespace tg {

// Run with 6 levels after every filter and every scanner import.
void equalize_histogram(tavrel& image, int levels);

}  // namespace tg
