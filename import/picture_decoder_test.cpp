// The reasons every decoder shares: a format built without its library, a picture of no
// pixels or too many.
#include "import/picture_decoder.h"

#include <gtest/gtest.h>

namespace tg {
namespace {

TEST(PictureDecoder, BuiltWithoutNamesThePicturesAndTheLibrary) {
    EXPECT_EQ(built_without("PNG", "libspng"),
              "This program was built without PNG pictures (libspng was missing).");
    EXPECT_EQ(built_without("compressed TIFF", "libtiff"),
              "This program was built without compressed TIFF pictures (libtiff was missing).");
}

TEST(PictureDecoder, SizeRefusalSaysWhy) {
    EXPECT_EQ(picture_size_refusal({0, 5}), "The picture has no pixels.");
    EXPECT_EQ(picture_size_refusal({60001, 2}),
              "60001 x 2 pixels is too large: over 60000 a side or 400 million.");
}

}  // namespace
}  // namespace tg
