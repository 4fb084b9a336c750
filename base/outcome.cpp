// A line and its cause made one sentence.
#include "base/outcome.h"

#include <cctype>

namespace tg {

std::string outcome_line::sentence() const {
    if (cause.empty()) return text;
    std::string joined = text;
    if (!joined.empty() && joined.back() == '.') joined.pop_back();
    std::string reason = cause;
    // "It is not ..." reads on after the colon; a cause that starts with a name keeps it.
    if (reason.size() > 1 && std::islower(static_cast<unsigned char>(reason[1]))) {
        reason[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(reason[0])));
    }
    if (reason.back() != '.') reason += '.';
    return joined + ": " + reason;
}

}  // namespace tg
