// The questions that every item making an image of a picture file asks first: the file, the
// page of a file of several, and the image slot, with the refusals of each.
#pragma once

#include <memory>
#include <string>

#include "image/page_size.h"
#include "image/tavrel.h"
#include "import/picture_decoder.h"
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

// Asks for the file name, the page when there are several, says the picture's size and asks
// for the image.
picture_answers ask_picture_and_image(dialogue& ui, page_size dots);

// The chosen page opened afresh, for a second reading of it; null when it no longer opens, the
// refusal said.
std::unique_ptr<picture_decoder> reopen_picture(dialogue& ui, page_size dots,
                                                const picture_answers& answers);

// "Cannot read the picture in NAME." and the reason, or that the picture is damaged.
void refuse_picture(dialogue& ui, const std::string& name, const std::string& reason);

}  // namespace tg
