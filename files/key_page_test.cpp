// The key after the picture in BRF and PEF files: one entry a line, cut to the page.
#include "files/key_page.h"

#include <gtest/gtest.h>

#include "files/brf_file.h"
#include "files/pef_file.h"
#include "tests/dot_pictures.h"
#include "tests/pef_check.h"

namespace tg {
namespace {

// One cell of dot 1 on a page of 2 cells across and 2 lines down.
tavrel keyed_image() {
    tavrel image = image_of({"#...", "....", "....", "....", "....", "...."});
    // "1 ab" and "2 c": the number sign, a, a blank cell, a, b; the number sign, b, blank, c.
    image.key = {{"1 ab", {0x3c, 0x01, 0x00, 0x01, 0x03}}, {"2 c", {0x3c, 0x03, 0x00, 0x09}}};
    return image;
}

TEST(KeyPage, EntriesAreCutToThePageAcrossAndDown) {
    const auto pages = key_pages(keyed_image());
    using lines = std::vector<cell_line>;
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0], (lines{{0x3c, 0x01}, {0x00, 0x01}}));
    EXPECT_EQ(pages[1], (lines{{0x03}, {0x3c, 0x03}}));
    EXPECT_EQ(pages[2], (lines{{0x00, 0x09}}));
    EXPECT_TRUE(key_pages(image_of({"#"})).empty());
}

TEST(KeyPage, BrfFilesWriteTheKeyAfterThePicture) {
    tavrel image = keyed_image();
    EXPECT_EQ(brf_bytes(image), "A\r\n\f#A\r\n A\r\n\fB\r\n#B\r\n\f C\r\n\f");
    image.key.clear();
    EXPECT_EQ(brf_bytes(image), "A\r\n\f");
}

TEST(KeyPage, PefFilesWriteTheKeyAsPagesOfTheirOwn) {
    tavrel image = keyed_image();
    const std::string document =
        pef_text(image, {"fig.pef", "2024-02-29", "urn:uuid:00000000-0000-4000-8000-000000000000"});
    EXPECT_NE(document.find("<page>\n"
                            "          <row>\xe2\xa0\x81</row>\n"
                            "        </page>\n"
                            "        <page>\n"
                            "          <row>\xe2\xa0\xbc\xe2\xa0\x81</row>\n"
                            "          <row>\xe2\xa0\x80\xe2\xa0\x81</row>\n"
                            "        </page>\n"
                            "        <page>\n"
                            "          <row>\xe2\xa0\x83</row>\n"
                            "          <row>\xe2\xa0\xbc\xe2\xa0\x83</row>\n"
                            "        </page>\n"
                            "        <page>\n"
                            "          <row>\xe2\xa0\x80\xe2\xa0\x89</row>\n"
                            "        </page>"),
              std::string::npos)
        << document;
    expect_valid_pef(document);
}

}  // namespace
}  // namespace tg
