// The question with a few allowed keys.
#include "screen/choice_question.h"

#include "platform/platform.h"
#include "screen/prompt_line.h"

namespace tg {

// Repeats the question until a key is accepted; ESCAPE passes even when keys does not list it.
uint8_t ask_choice(dialogue& ui, std::string_view prompt, std::string_view keys,
                   std::span<const char* const> help) {
    for (;;) {
        const uint8_t key = lower_key(ask_key(ui, prompt));
        if (key == key_escape) return key;
        // Zero is never an answer, even if keys held a zero byte.
        if (key != 0 && keys.find(static_cast<char>(key)) != std::string_view::npos) return key;
        if (help.empty()) ui.io.bell();
        for (const char* line : help) ui.say(line);
    }
}

}  // namespace tg
