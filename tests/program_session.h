// The real program run on the test platform, with the program object kept afterwards so that a
// test can look at the images and the open import files.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/program.h"
#include "tests/test_platform.h"

namespace tg {

// Starts the program and runs the level-1 menu until the exit is confirmed; the shutdown is
// left out, so everything the session made is still there.
std::unique_ptr<program> run_session(test_platform& io);

// The dots of a part of an image as text, one string a row: "." for 0, the value's digit for
// 1 to 9, "#" above.
std::vector<std::string> dot_text(const tavrel& image, int left, int top, int width, int height);

}  // namespace tg
