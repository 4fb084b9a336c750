// Messages with numbers in them, formatted printf-style into a string.
#pragma once

#include <string>

namespace tg {

[[gnu::format(printf, 1, 2)]] std::string format_text(const char* format, ...);

}  // namespace tg
