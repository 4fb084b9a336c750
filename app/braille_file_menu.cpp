// Item 7 of the View menu: braille-ready BRF and PEF files.
#include "app/menu.h"

namespace tg {

void braille_file_item(program& state) {
    not_available(state);
}

}  // namespace tg
