// Answering a place question from the braille view.
#include "screen/place_question.h"

#include "screen/prompt_line.h"

namespace tg {

place_answer ask_place(dialogue& ui, const tavrel& image, braille_place& last, place_unit unit,
                       std::string_view prompt, std::string_view next_prompt) {
    // Each pass begins with a fresh answer, so a view left without a choice carries nothing over
    // into the next asking.
    for (;;) {
        // When the view answers, typed still holds the "v", so a caller has to look at chosen
        // before it reads typed.
        place_answer answer{ask_line(ui, prompt), std::nullopt};
        if (answer.typed != "v" && answer.typed != "V") return answer;
        const std::optional<braille_place> chosen = choose_in_braille_view(ui.io, image, last);
        if (!chosen) continue;
        last = *chosen;
        // The cell's top left dot, or the cell itself, counted from 1.
        answer.chosen = unit == place_unit::dots
                            ? std::pair<int, int>{2 * chosen->cell + 1, 3 * chosen->line + 1}
                            : std::pair<int, int>{chosen->line + 1, chosen->cell + 1};
        const std::string first = std::to_string(answer.chosen->first);
        const std::string second = std::to_string(answer.chosen->second);
        if (next_prompt.empty()) {
            show_answered(ui, prompt, first + " " + second);
        } else {
            // Both answers use the same row, so the second call replaces what the first one
            // showed.
            show_answered(ui, prompt, first);
            show_answered(ui, next_prompt, second);
        }
        return answer;
    }
}

}  // namespace tg
