// Where a reader's messages go, one line each: the Report Panel in the program, a list in tests.
#pragma once

#include <functional>
#include <string>

namespace tg {

using message_sink = std::function<void(const std::string&)>;

}  // namespace tg
