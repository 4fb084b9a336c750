// The list walk shared by the commands that show what they found one entry at a time.
#include "screen/list_walk.h"

#include "base/format_text.h"
#include "platform/platform.h"
#include "screen/prompt_line.h"

namespace tg {

walk_key enter_or_escape(uint8_t key) {
    if (key == key_enter) return walk_key::act;
    if (key == key_escape) return walk_key::quit;
    return walk_key::other;
}

std::optional<std::size_t> walk_list(dialogue& ui, std::size_t count, const list_walk& walk) {
    return walk_list_keys(ui, count, walk).index;
}

walk_end walk_list_keys(dialogue& ui, std::size_t count, const list_walk& walk) {
    // 1-based, as shown; 0 and count + 1 are off the ends.
    std::size_t number = 1;
    while (number >= 1 && number <= count) {
        ui.say(format_text("#%zu of %zu: ", number, count) + walk.entry(number - 1));
        const uint8_t key = ask_key(ui, walk.prompt);
        switch (walk.meaning(key)) {
            case walk_key::act:
            case walk_key::own:
                return {number - 1, key};
            case walk_key::quit:
                return {};
            case walk_key::other:
                break;
        }
        if (key == key_backspace) {
            --number;
        } else if (key == key_space) {
            ++number;
        } else if (key == '<') {
            number = 1;
        } else if (key == '>') {
            number = count;
        } else {
            // A refused key: the bell, then the keys that work.
            ui.io.bell();
            for (const char* line : walk.help) ui.say(line);
        }
    }
    return {};
}

}  // namespace tg
