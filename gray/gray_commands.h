// The gray-scale commands of the Processing and Edge detectors menus: each asks for an image,
// runs its operation and reports.
#pragma once

#include "gray/equalize.h"
#include "image/tavrel.h"
#include "screen/dialogue.h"

namespace tg {

enum class edge_detector { quick, kirsch, prewitt, sobel };

// Runs the detector on the image, with the work image as scratch.
equalize_result detect_edges(tavrel& image, tavrel& work, edge_detector detector);

// Asks for the threshold, from 1 to the image's maximum value.
void threshold_command(dialogue& ui);
void edit_histogram_command(dialogue& ui);
void equalize_command(dialogue& ui);
// The low-pass filter, with the work image as scratch.
void smooth_command(dialogue& ui);
// An edge detector, with the work image as scratch.
void edge_command(dialogue& ui, edge_detector detector);

}  // namespace tg
