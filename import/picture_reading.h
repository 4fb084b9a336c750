// Reading a picture file of the picture decoders a step at a time, each step giving its lines as
// a value: the picture items tell them between their questions, the command line prints them.
// A step that cannot read the picture fails with "Cannot read the picture in NAME." and the
// decoder's reason as its cause.
#pragma once

#include <memory>
#include <string>

#include "base/file_messages.h"
#include "base/outcome.h"
#include "image/page_size.h"
#include "image/tavrel.h"
#include "import/picture_decoder.h"
#include "import/picture_formats.h"
#include "platform/file_system.h"
#include "platform/platform.h"

namespace tg {

// The file to read and how its lines name it.
struct picture_file {
    file_system& files;
    child_runner run_child;
    std::string name;
    // The page that the formats drawn by a helper program are drawn for.
    page_size dots;
    name_form names = name_form::shown;
};

// The file as the program reads it, its helper programs run through the platform.
picture_file picture_file_of(platform& io, const std::string& name, page_size dots,
                             name_form names);

struct picture_opening {
    // Null when the file cannot be read; the outcome says why.
    std::unique_ptr<picture_decoder> picture;
    outcome said;
};

// Opens the file with the decoder of the format it holds; the page count is then known.
picture_opening open_picture_file(const picture_file& file);

// Opens the page (0-based) of the open picture and checks that its size is one that is read.
outcome open_picture_page(const picture_file& file, picture_decoder& picture, int page);

// The file opened once more at the page, for a second reading of it.
picture_opening reopen_picture_page(const picture_file& file, int page);

// The failure for the decoder's reason: "The picture is damaged." when it gave none.
outcome picture_unreadable(const picture_file& file, const std::string& reason);

// "The picture is enlarged N times to fill the image." for a small picture; nothing else.
outcome picture_enlarged(int enlarge);

// Averages the open page onto the image in its viewport, enlarge x enlarge dots a pixel, and
// spreads its levels: the failure when the decoder fails, "This image is blank." when no level
// is left.
outcome average_picture_page(const picture_file& file, picture_decoder& page, tavrel& image,
                             int enlarge);

// The whole open page onto the image of the page's size, as import_whole_picture puts it.
outcome import_picture_page(const picture_file& file, picture_decoder& page, tavrel& image);

}  // namespace tg
