// The size refusal every decoder gives, and the reason of a format built without its library.
#include "import/picture_decoder.h"

#include "base/format_text.h"

namespace tg {

std::string picture_size_refusal(picture_size size) {
    if (size.width == 0 || size.height == 0) return "The picture has no pixels.";
    return format_text("%lu x %lu pixels is too large: over 60000 a side or 400 million.",
                       static_cast<unsigned long>(size.width),
                       static_cast<unsigned long>(size.height));
}

std::string built_without(std::string_view pictures, std::string_view library) {
    return "This program was built without " + std::string(pictures) + " pictures (" +
           std::string(library) + " was missing).";
}

}  // namespace tg
