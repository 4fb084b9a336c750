// The steps of reading a picture file as values with no panel: a step that cannot read the
// picture names the file in its text and gives the decoder's reason as its cause, which the
// command line reads on after a colon; the name is written as the screen shows it or as given.
#include "import/picture_reading.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/memory_file_system.h"
#include "tests/picture_encoders.h"

namespace tg {
namespace {

using lines = std::vector<outcome_line>;

struct read_steps {
    memory_file_system disk;
    tavrel image;

    // Opens the file and its first page and imports the whole of it, as far as the steps go.
    outcome read(const std::string& name, const std::string& bytes, name_form names) {
        disk.contents[name] = bytes;
        const picture_file file{disk, {}, name, page_size{12, 9}, names};
        picture_opening opened = open_picture_file(file);
        if (!opened.picture) return opened.said;
        const outcome page = open_picture_page(file, *opened.picture, 0);
        if (page.failed()) return page;
        return import_picture_page(file, *opened.picture, image);
    }
};

TEST(PictureReading, AFailureNamesTheFileAndGivesItsCauseApart) {
    const std::string not_a_picture = "It is not a PNG, JPEG, GIF, WebP, TIFF, PDF or SVG picture.";
    read_steps steps;
    const outcome shown = steps.read("caf\xc3\xa9.png", "hello", name_form::shown);
    EXPECT_EQ(shown.lines, (lines{{line_role::failure, "Cannot read the picture in caf\x82.png.",
                                   panel_fit::at_blanks, not_a_picture}}));
    const outcome given = steps.read("caf\xc3\xa9.png", "hello", name_form::given);
    EXPECT_EQ(given.failure(),
              "Cannot read the picture in caf\xc3\xa9.png: it is not a PNG, "
              "JPEG, GIF, WebP, TIFF, PDF or SVG picture.");

    // The reading stops where the file ends; a decoder that gives no reason is said to have
    // found damage.
    const std::string whole = png_bytes(drawn_shape(40, 30), png_kind::gray8);
    const outcome cut = steps.read("cut.png", whole.substr(0, whole.size() - 20), name_form::given);
    EXPECT_EQ(cut.failure(),
              "Cannot read the picture in cut.png: the file ends before the picture does.");
    const picture_file file{steps.disk, {}, "cut.png", page_size{12, 9}, name_form::given};
    EXPECT_EQ(picture_unreadable(file, "").lines,
              (lines{{line_role::failure, "Cannot read the picture in cut.png.",
                      panel_fit::at_blanks, "The picture is damaged."}}));
}

TEST(PictureReading, ASmallBlankPictureIsEnlargedAndSaidToBeBlank) {
    read_steps steps;
    const outcome read =
        steps.read("white.png", png_bytes(blank_picture(4, 3), png_kind::gray8), name_form::given);
    EXPECT_EQ(read.lines,
              (lines{{line_role::remark, "The picture is enlarged 3 times to fill the image."},
                     {line_role::remark, "This image is blank."}}));
    EXPECT_EQ(steps.image.width, 12);
    EXPECT_EQ(steps.image.height, 9);
}

}  // namespace
}  // namespace tg
