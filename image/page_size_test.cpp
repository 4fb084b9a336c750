// The page size an image takes: each side limited to 1 to 180 dots.
#include "image/page_size.h"

#include <gtest/gtest.h>

namespace tg {
namespace {

TEST(PageSize, ImagesTakeThePageLimitedToOneTo180) {
    struct page_case {
        uint16_t page;
        uint8_t side;
    };
    const page_case cases[] = {{0, 1}, {1, 1}, {126, 126}, {180, 180}, {181, 180}, {65530, 180}};
    for (const page_case& c : cases) {
        SCOPED_TRACE(c.page);
        EXPECT_EQ(image_side_for(c.page), c.side);
    }
    tavrel image;
    image.dots[0] = 1;
    size_to_page(image, page_size{200, 0});
    EXPECT_EQ(image.width, 180);
    EXPECT_EQ(image.height, 1);
    // The dots stay.
    EXPECT_EQ(image.dots[0], 1);
}

TEST(PageSize, OnlyAPageOfOneTo180EachWayFitsAsItIs) {
    EXPECT_TRUE(page_fits_image(page_size{}));
    EXPECT_TRUE(page_fits_image(page_size{1, 180}));
    EXPECT_FALSE(page_fits_image(page_size{0, 126}));
    EXPECT_FALSE(page_fits_image(page_size{126, 181}));
}

}  // namespace
}  // namespace tg
