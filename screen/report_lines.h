// Report Panel lines that many commands write, named once so that they cannot drift apart.
#pragma once

namespace tg {

// No image was named, or a question was given up before anything changed.
inline constexpr const char* skipping_image_operation = "Skipping image operation.";
// Copy or Combine, and Clear or Fill items 2 to 7 when no image is named, write the same refusal
// with a capital I. Users and their screen readers know each item by its own text, so the two
// stay apart on purpose.
inline constexpr const char* skipping_image_operation_capital_i = "Skipping Image operation.";
inline constexpr const char* image_operation_complete = "Image operation complete.";
// The gray-scale commands refuse an image without a single raised dot.
inline constexpr const char* image_is_blank = "This image is blank.";
// The second line of every refusal of a gray scale image where only black and white will do.
inline constexpr const char* make_black_and_white_copy =
    "Make a black and white copy and try again.";
// The braille labels and the charts leave out the dots an embosser of six-dot cells lacks.
inline constexpr const char* dots_7_8_left_out =
    "Dots 7 and 8 of this table cannot be embossed; they were left out.";
// Written before a piece of work that a user may notice waiting for.
inline constexpr const char* may_take_some_time = "This may take some time.";

}  // namespace tg
