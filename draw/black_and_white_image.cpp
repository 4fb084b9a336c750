// Asking for an image that raised dots may be drawn into.
#include "draw/black_and_white_image.h"

#include <string>

#include "screen/prompt_line.h"

namespace tg {

tavrel* ask_black_and_white_image(dialogue& ui, std::string_view refusal) {
    tavrel* image = ask_image(ui);
    if (image != nullptr && !is_black_and_white(*image)) {
        ui.say(std::string(refusal));
        return nullptr;
    }
    return image;
}

}  // namespace tg
