// Whole sessions of the Copy or combine menu: the questions, the confirmation and the messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/program.h"
#include "tests/test_platform.h"

namespace tg {
namespace {

using lines = std::vector<std::string>;

constexpr const char* setup_file = "/opt/tavrel/tavrel.cfg";

TEST(CombineSession, EachItemAsksAndConfirmsWithTheLettersAsTyped) {
    struct item {
        std::string key;
        const char* format_line;
        const char* third_prompt;
        const char* confirmation;
    };
    const std::vector<item> items{
        {"3", "The format is: Image #1 = Image #2 | Image #3.",
         " Image #3? (A/B/C):", " Image a = b | c; Correct? (Y/N):"},
        {"4", "The format is: Image #1 = Image #2 + Image #3.",
         " Image #3? (A/B/C):", " Image a = b + c; Correct? (Y/N):"},
        {"5", "The format is: Image #1 = Image #2 - Image #3.",
         " Image #3? (A/B/C):", " Image a = b - c; Correct? (Y/N):"},
        {"6", "The format is: Image #1 = Image #2 & mask image.",
         " Mask image? (A/B/C):", " Image a = b & c; Correct? (Y/N):"},
    };
    for (const item& c : items) {
        SCOPED_TRACE(c.key);
        // Keys 3 to 5 answer the questions; "x" is not an answer and the question comes back.
        test_platform io{"12" + c.key + "aBcxn" + "\x1by"};
        run_program(io);
        EXPECT_EQ(prompt_at_key(io, 3), " Image #1? (A/B/C):");
        EXPECT_EQ(prompt_at_key(io, 4), " Image #2? (A/B/C):");
        EXPECT_EQ(prompt_at_key(io, 5), c.third_prompt);
        EXPECT_EQ(prompt_at_key(io, 6), c.confirmation);
        EXPECT_EQ(prompt_at_key(io, 7), c.confirmation);
        EXPECT_EQ(prompt_at_key(io, 8), " Enter your selection:");
        EXPECT_EQ(io.report_lines, (lines{c.format_line, "Skipping Image operation."}));
    }
}

TEST(CombineSession, AnyKeyButALetterEndsTheQuestions) {
    struct ending {
        const char* keys;
        // The keys read before the level-1 menu's prompt comes back.
        std::size_t level_1_at;
    };
    const std::vector<ending> cases{
        {"d", 4}, {"\x1b", 4}, {"ad", 5}, {"ab\x1b", 6}, {"abc\x1b", 7}, {"abcN", 7},
    };
    for (const ending& c : cases) {
        SCOPED_TRACE(c.keys);
        test_platform io{std::string("123") + c.keys + "\x1by"};
        run_program(io);
        EXPECT_EQ(io.report_lines, (lines{"The format is: Image #1 = Image #2 | Image #3.",
                                          "Skipping Image operation."}));
        EXPECT_EQ(prompt_at_key(io, c.level_1_at), " Enter your selection:");
    }
}

TEST(CombineSession, ConfirmedOnBlankImagesCompletes) {
    for (const char* keys : {"123abcy", "124cccY", "125baay", "126abby"}) {
        SCOPED_TRACE(keys);
        test_platform io{std::string(keys) + "\x1by"};
        run_program(io);
        EXPECT_EQ(io.report_lines.back(), "Image operation complete.");
        EXPECT_EQ(io.report_lines.size(), 2u);
    }
}

TEST(CombineSession, ImagesOfDifferentSizesAreRefusedAfterTheConfirmation) {
    // On a 10 x 4 page, a diagonal flip makes B 4 wide and 10 high.
    test_platform io{
        "21bn"
        "123abay"
        "\x1by"};
    io.disk.contents[setup_file] = "Dots=10\nLines=4\n";
    run_program(io);
    EXPECT_EQ(io.report_lines,
              (lines{"Image operation complete.", "The format is: Image #1 = Image #2 | Image #3.",
                     "Images are not the same size."}));
}

TEST(CopySession, TheSameOrNoLetterIsSkipped) {
    struct copy_case {
        const char* keys;
        std::size_t level_1_at;
    };
    // Without a source letter the target is not asked.
    const std::vector<copy_case> cases{{"aa", 5}, {"BB", 5}, {"d", 4}, {"\x1b", 4}, {"ad", 5}};
    for (const copy_case& c : cases) {
        SCOPED_TRACE(c.keys);
        test_platform io{std::string("121") + c.keys + "\x1by"};
        run_program(io);
        EXPECT_EQ(io.report_lines, lines{"Skipping Image operation."});
        EXPECT_EQ(prompt_at_key(io, c.level_1_at), " Enter your selection:");
    }
}

TEST(CopySession, TargetTakesTheSizeOfTheSource) {
    // B becomes 4 x 10 on a 10 x 4 page; once copied into C, A = C | B fits and A = A | C not.
    test_platform io{
        "21bn"
        "121bC"
        "123cbcy"
        "123aacy"
        "\x1by"};
    io.disk.contents[setup_file] = "Dots=10\nLines=4\n";
    run_program(io);
    EXPECT_EQ(prompt_at_key(io, 7), " Source Image? (A/B/C):");
    EXPECT_EQ(prompt_at_key(io, 8), " Target Image? (A/B/C):");
    EXPECT_EQ(io.report_from("The format is: Image #1 = Image #2 | Image #3.")[1],
              "Image operation complete.");
    EXPECT_EQ(io.report_lines.back(), "Images are not the same size.");
}

TEST(ExchangeSession, LettersSwapTheImagesTheyName) {
    // B is 4 x 10 after the flip; after the exchange A is, so A = A | C no longer fits.
    test_platform io{
        "21bn"
        "122aB"
        "123cacy"
        "\x1by"};
    io.disk.contents[setup_file] = "Dots=10\nLines=4\n";
    run_program(io);
    EXPECT_EQ(prompt_at_key(io, 7), " Image #1? (A/B/C):");
    EXPECT_EQ(prompt_at_key(io, 8), " Image #2? (A/B/C):");
    EXPECT_EQ(io.report_lines, (lines{"Image operation complete.", "Image operation complete.",
                                      "The format is: Image #1 = Image #2 | Image #3.",
                                      "Images are not the same size."}));
}

TEST(ExchangeSession, TheSameOrNoLetterIsSkipped) {
    for (const char* keys : {"aa", "cC", "d", "\x1b", "a\x1b"}) {
        SCOPED_TRACE(keys);
        test_platform io{std::string("122") + keys + "\x1by"};
        run_program(io);
        EXPECT_EQ(io.report_lines, lines{"Skipping Image operation."});
    }
}

}  // namespace
}  // namespace tg
