// The known embosser table and its lookup.
#include "embosser/known_embossers.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <optional>
#include <string>

#include "base/ascii_case.h"

namespace tg {
namespace {

struct known_embosser {
    std::string_view name;
    uint16_t page_width;
    uint16_t page_height;
    // Null: the embosser has no such code.
    const char* graphics_code;
    const char* text_code;
    const char* double_side_code;
    const char* single_side_code;
};

// Names must be lower case here, since the lookup lowers only the name it is given.
constexpr std::array<known_embosser, 6> known_embossers{{
    {"romeo", 108, 108, "^[1", "^[]", nullptr, nullptr},
    {"versapoint", 108, 108, "^[1", "^[]", nullptr, nullptr},
    {"index", 108, 108, "^[^a", "^[^b", nullptr, nullptr},
    {"everest", 108, 108, "^[^a", "^[^b", nullptr, nullptr},
    {"juliet", 126, 126, "^[1", "^[]", "^[i@", "^[ia"},
    {"bookmaker", 126, 126, "^[1", "^[]", "^[i@", "^[ia"},
}};

// Null needs its own branch because building a std::string from a null pointer is undefined.
std::optional<std::string> code_of(const char* code) {
    if (code == nullptr) return std::nullopt;
    return std::string(code);
}

}  // namespace

// An unknown name returns false before anything is assigned, so the setup keeps its former values.
bool apply_known_embosser(printer& setup, std::string_view name) {
    const std::string lowered = ascii_lower(name);
    for (const known_embosser& row : known_embossers) {
        if (row.name != lowered) continue;
        setup.graphics_code = code_of(row.graphics_code);
        setup.text_code = code_of(row.text_code);
        // Codes the row lacks are overwritten too: choosing romeo after juliet replaces "^[i@"
        // with no code, so no double-side code of the earlier embosser lingers.
        setup.double_side_code = code_of(row.double_side_code);
        setup.single_side_code = code_of(row.single_side_code);
        setup.page.width = row.page_width;
        setup.page.height = row.page_height;
        return true;
    }
    return false;
}

}  // namespace tg
