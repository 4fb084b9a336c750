// PEF documents of images at the edges of what an image can be, each validated; the validator
// itself refusing what is not PEF; the title, day and identifier of new documents.
#include "files/pef_file.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <set>

#include "tests/dot_pictures.h"
#include "tests/pef_check.h"

namespace tg {
namespace {

// Turns small images into PEF text with a fixed identity, so a document comes out the same on each
// run, then looks for exact fragments and hands the whole to expect_valid_pef. Two tests go the
// other way: they damage a good document and expect a complaint, which shows that the checks used
// elsewhere can fail. The last two cover the title, day and UUID that a new document gets, with
// SOURCE_DATE_EPOCH set and unset.
const pef_identity identity{"fig.pef", "2024-02-29",
                            "urn:uuid:00000000-0000-4000-8000-000000000000"};

TEST(PefText, ImagesAtTheEdgesAreValid) {
    struct test_case {
        const char* title;
        tavrel image;
        // The volume's attributes and the number of rows.
        std::string volume;
        std::size_t rows;
    };
    // The largest image: 180 / 2 gives 90 cells in a row and 180 / 3 gives 60 rows.
    tavrel full = sized_image(180, 180);
    for (int y = 0; y < 180; ++y) {
        for (int x = 0; x < 180; ++x)
            set_dot(full, static_cast<int16_t>(x), static_cast<int16_t>(y), 1);
    }
    // Odd sizes round up: (179 + 1) / 2 is 90 cells and (178 + 2) / 3 is 60 rows. The dot at (178,
    // 177) falls in cell 89 of row 59, both counted from 0, so the 59 blank rows above it must be
    // written too.
    tavrel corner = sized_image(179, 178);
    set_dot(corner, 178, 177, 1);
    const std::vector<test_case> cases{
        {"one dot on a one-dot page", image_of({"#"}), "cols=\"1\" rows=\"1\"", 1},
        {"blank", sized_image(126, 126), "cols=\"63\" rows=\"42\"", 0},
        {"every dot of the largest image", full, "cols=\"90\" rows=\"60\"", 60},
        {"the last dot of an odd size", corner, "cols=\"90\" rows=\"60\"", 60},
    };
    // Each case is copied because pef_text takes an image it may change, while the table is const.
    for (test_case c : cases) {
        SCOPED_TRACE(c.title);
        const std::string document = pef_text(c.image, identity);
        EXPECT_NE(document.find("<volume " + c.volume + " rowgap=\"0\" duplex=\"false\">"),
                  std::string::npos)
            << document;
        // The opening bracket keeps the volume's rows and rowgap attributes out of the count,
        // while both "<row>" and an empty "<row />" are counted.
        std::size_t rows = 0;
        for (std::size_t at = document.find("<row"); at != std::string::npos;
             at = document.find("<row", at + 1)) {
            ++rows;
        }
        EXPECT_EQ(rows, c.rows);
        expect_valid_pef(document);
    }
    // All 90 cells of a full row are dots 1 to 6.
    const std::string document = pef_text(full, identity);
    // Six raised dots set the low six bits, so the cell is U+2800 + 0x3F = U+283F, which is e2 a0
    // bf in UTF-8.
    std::string full_row;
    for (int i = 0; i < 90; ++i) full_row += "\xe2\xa0\xbf";
    EXPECT_NE(document.find("<row>" + full_row + "</row>"), std::string::npos);
}

TEST(PefText, TitleIsEscaped) {
    tavrel image = image_of({"#"});
    const std::string document =
        pef_text(image, pef_identity{"a<b>&\"c\".pef", "2024-02-29", "urn:uuid:x"});
    // Quotation marks stay as they are, since the title is element text and not an attribute
    // value.
    EXPECT_NE(document.find("<dc:title>a&lt;b&gt;&amp;\"c\".pef</dc:title>"), std::string::npos)
        << document;
    expect_valid_pef(document);
}

TEST(PefSchema, RefusesWhatIsNotPef) {
    const std::string missing = pef_validator_missing();
    if (!missing.empty()) {
        // Under CI a missing validator is a failure, so the schema test cannot drop out there
        // unnoticed; elsewhere it is only skipped.
        if (std::getenv("CI") != nullptr) FAIL() << missing;
        GTEST_SKIP() << "PEF documents cannot be validated here: " << missing;
    }
    tavrel image = image_of({"#"});
    const std::string good = pef_text(image, identity);
    // The undamaged document must pass first, or a complaint about a damaged copy would prove
    // nothing about the damage.
    EXPECT_EQ(pef_schema_complaint(good), "");
    const struct {
        const char* title;
        std::string from;
        std::string to;
    } faults[] = {
        {"a letter in a row", "<row>\xe2\xa0\x81", "<row>a"},
        {"no format", "<dc:format>application/x-pef+xml</dc:format>", ""},
        {"another version", "version=\"2008-1\"", "version=\"2008-2\""},
        {"no columns", "cols=\"1\" ", ""},
    };
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.title);
        std::string bad = good;
        const std::size_t at = bad.find(fault.from);
        // Stops the test if the fragment is no longer in the document; replace would throw at
        // npos.
        ASSERT_NE(at, std::string::npos);
        bad.replace(at, fault.from.size(), fault.to);
        EXPECT_NE(pef_schema_complaint(bad), "");
    }
}

TEST(PefCheck, TooManyRowsOrCellsFail) {
    // Two dots wide and four high gives 1 column and (4 + 2) / 3 = 2 rows, both in use, so one
    // more cell or row is already too many.
    tavrel image = image_of({"##", "..", "..", "#."});
    const std::string good = pef_text(image, identity);
    ASSERT_NE(good.find("<volume cols=\"1\" rows=\"2\""), std::string::npos) << good;
    std::string wide = good;
    wide.replace(wide.find("<row>"), 5, "<row>\xe2\xa0\x81");
    // The macro passes only if the check reports exactly one failure and its message holds this
    // text.
    EXPECT_NONFATAL_FAILURE(expect_valid_pef(wide), "more cells in a row than cols");
    std::string tall = good;
    // Replacing zero characters inserts a third row just before the page ends, where the volume
    // declares two.
    tall.replace(tall.find("</page>"), 0, "<row />");
    EXPECT_NONFATAL_FAILURE(expect_valid_pef(tall), "more rows on the page than rows");
}

TEST(PefIdentity, TitleDayAndIdentifier) {
    EXPECT_EQ(pef_title("figures/chapter 1/map.pef"), "map.pef");
    EXPECT_EQ(pef_title("caf\xc3\xa9.pef"), "caf\xc3\xa9.pef");
    // The tab and 0x01 are control characters, 0x80 is a continuation byte with no lead, and 0xff
    // occurs in no UTF-8 character; each gives one "?".
    EXPECT_EQ(pef_title("a\tb\x01\x80\xff.pef"), "a?b???.pef");
    EXPECT_EQ(pef_day(0), "1970-01-01");
    EXPECT_EQ(pef_day(951782400), "2000-02-29");
    // The last second of year 9999; one second more needs a fifth digit and gives no day.
    EXPECT_EQ(pef_day(253402300799), "9999-12-31");
    EXPECT_EQ(pef_day(253402300800), std::nullopt);
    // The third group starts with the version, 4. The fourth starts with binary 10, so its first
    // digit can only be 8, 9, a or b.
    const std::regex uuid("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::set<std::string> seen;
    for (int i = 0; i < 20; ++i) {
        const std::string made = random_uuid();
        EXPECT_TRUE(std::regex_match(made, uuid)) << made;
        seen.insert(made);
    }
    EXPECT_EQ(seen.size(), 20u);
}

TEST(PefIdentity, DayFromSourceDateEpochWhenItHoldsANumber) {
    struct test_case {
        const char* value;
        const char* day;
    };
    // Ten characters of YYYY-MM-DD and the closing null.
    char today[11];
    const std::time_t now = std::time(nullptr);
    std::strftime(today, sizeof today, "%Y-%m-%d", std::gmtime(&now));
    // An empty value counts as unset, and letters or a minus sign are not digits. The twenty nines
    // stop at the eighteenth digit, because seventeen nines already exceed INT64_MAX / 100, so the
    // sum never overflows.
    const test_case cases[] = {
        {"1700000000", "2023-11-14"},
        {"0", "1970-01-01"},
        {"", today},
        {"12ab", today},
        {"-5", today},
        {"99999999999999999999", today},
    };
    for (const test_case& c : cases) {
        SCOPED_TRACE(c.value);
        setenv("SOURCE_DATE_EPOCH", c.value, 1);
        const pef_identity made = new_pef_identity("pics/x.pef");
        EXPECT_EQ(made.date, c.day);
        EXPECT_EQ(made.title, "x.pef");
        EXPECT_EQ(made.identifier.substr(0, 9), "urn:uuid:");
        // Nine characters of prefix and 36 of UUID.
        EXPECT_EQ(made.identifier.size(), 45u);
    }
    // Clears the variable for later tests, and lets the next line check the day when it is absent.
    unsetenv("SOURCE_DATE_EPOCH");
    EXPECT_EQ(new_pef_identity("x.pef").date, today);
}

}  // namespace
}  // namespace tg
