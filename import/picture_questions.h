// The questions that every item making an image of a picture file asks first: the file, the
// page of a file of several, and the image slot, with the refusals of each.
#pragma once

#include <memory>
#include <string>

#include "image/page_size.h"
#include "image/tavrel.h"
#include "import/picture_decoder.h"
#include "import/picture_reading.h"
#include "screen/dialogue.h"

namespace tg {

struct picture_answers {
    std::string name;
    // The chosen page, open and of an allowed size; null when a question was refused or the
    // file cannot be read, the line said.
    std::unique_ptr<picture_decoder> page;
    // The chosen page, 0-based.
    int page_number = 0;
    tavrel* slot = nullptr;
};

// The named file as the menus read it: its helper programs run through the platform, its name
// as the screen shows it.
picture_file menu_picture_file(dialogue& ui, const std::string& name, page_size dots);

// Asks for the file name, the page when there are several, says the picture's size and asks
// for the image.
picture_answers ask_picture_and_image(dialogue& ui, page_size dots);

}  // namespace tg
