// The warning before the exit question when an image holds changes that are not saved: which
// slots it names, a save that ends it, an exchange that takes it along and an undo.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/program.h"
#include "tests/session_keys.h"
#include "tests/test_platform.h"

namespace tg {
namespace {

using lines = std::vector<std::string>;

// Create, Clear or Fill, item 7: the whole first row of the slot filled.
std::string fill(char slot) {
    return std::string("117") + slot + "1\r3\r1\r1\r";
}

// Print or Save, item 3: the slot saved in a TAV file of this name.
std::string save(char slot, const std::string& name) {
    return std::string("33") + slot + "n" + name + "\r";
}

// A second fill, of row 2 of image A.
const std::string fill_a_again = "117a1\r3\r2\r2\r";
const std::string exchange_a_b = "122ab";
const std::string undo = "72";

TEST(UnsavedChanges, TheWarningNamesTheSlotsThatHoldThem) {
    struct warning_case {
        const char* title;
        std::string keys;
        lines warnings;
    };
    const std::vector<warning_case> cases{
        {"nothing changed", "", {}},
        {"one image", fill('a'), {"Image A has changes that are not saved."}},
        {"two images", fill('c') + fill('a'), {"Images A and C have changes that are not saved."}},
        {"all three",
         fill('b') + fill('a') + fill('c'),
         {"Images A, B and C have changes that are not saved."}},
        {"saved after the change", fill('a') + save('a', "a.tav"), {}},
        {"changed again after the save",
         fill('a') + save('a', "a.tav") + fill_a_again,
         {"Image A has changes that are not saved."}},
        {"a failed save keeps the warning",
         fill('a') + save('a', "gone/a.tav"),
         {"Image A has changes that are not saved."}},
        {"the warning moves with the image in an exchange",
         fill('a') + exchange_a_b,
         {"Image B has changes that are not saved."}},
        {"an exchanged image saved under its new letter",
         fill('a') + exchange_a_b + save('b', "b.tav"),
         {}},
        {"a change undone is not a save",
         fill('a') + save('a', "a.tav") + fill_a_again + undo,
         {"Image A has changes that are not saved."}},
        {"an undone exchange brings the warning back to A",
         fill('a') + exchange_a_b + undo,
         {"Image A has changes that are not saved."}},
    };
    for (const warning_case& c : cases) {
        SCOPED_TRACE(c.title);
        test_platform io{c.keys + leave_program};
        io.disk.folder_faults["gone/"] = file_error::no_folder;
        run_program(io);
        EXPECT_EQ(io.unsaved_warnings, c.warnings);
    }
}

TEST(UnsavedChanges, TheWarningStandsAboveTheExitQuestionEachTimeItIsAsked) {
    // N at the first question goes back to the menu; the second question warns again.
    test_platform io{fill('a') + "\x1bn\x1by"};
    run_program(io);
    EXPECT_EQ(io.unsaved_warnings, (lines{"Image A has changes that are not saved.",
                                          "Image A has changes that are not saved."}));
    // As the user sees it at the question: the warning is the Report Panel's first line.
    const std::size_t question = io.keys_read() - 1;
    EXPECT_EQ(io.screen_at_key(question).text(15, 2, 39),
              "Image A has changes that are not saved.");
    EXPECT_EQ(io.screen_at_key(question).text(25, 2, 34), "Exit from Tavrel Graphics? (Y/N): ");
}

TEST(UnsavedChanges, EscapeAtTheQuestionStillEnds) {
    test_platform io{fill('a') + "\x1b\x1b"};
    EXPECT_EQ(run_program(io), 0);
    EXPECT_EQ(io.unsaved_warnings, lines{"Image A has changes that are not saved."});
}

TEST(UnsavedChanges, ASetupChangedAndNotSavedIsSaidBesideTheImages) {
    struct setup_case {
        const char* title;
        const char* file;
        std::string keys;
        lines warnings;
    };
    const std::string unsaved = "The setup has changes that are not saved.";
    // Options, then the item's keys, then ESCAPE back to level 1.
    const auto options = [](const std::string& keys) { return "6" + keys + "\x1b"; };
    const std::string page_60 = options("2c60\rkk");
    const std::vector<setup_case> cases{
        {"the page size", nullptr, page_60, {unsaved}},
        {"the embosser's name", nullptr, options("1cRomeo\rk"), {unsaved}},
        {"a code", nullptr, options("3c^[2\rk"), {unsaved}},
        {"the braille table",
         nullptr,
         "75at"
         "en-ueb-g2.ctb\r",
         {unsaved}},
        {"beside an image's line",
         nullptr,
         fill('a') + page_60,
         {"Image A has changes that are not saved.", unsaved}},
        {"saved", nullptr, page_60 + "67", {}},
        {"changed after the save", nullptr, page_60 + "67" + options("2c66\rkk"), {unsaved}},
        {"changed back", nullptr, page_60 + options("2c126\rkk"), {}},
        {"kept as read", "Dots=60\r\nLines=60\r\n", options("2kk"), {}},
        {"changed from the file", "Dots=60\r\nLines=60\r\n", options("2c126\rkk"), {unsaved}},
    };
    for (const setup_case& c : cases) {
        SCOPED_TRACE(c.title);
        test_platform io{c.keys + leave_program};
        if (c.file != nullptr) io.disk.contents["/opt/tavrel/tavrel.cfg"] = c.file;
        run_program(io);
        EXPECT_EQ(io.unsaved_warnings, c.warnings);
    }
}

}  // namespace
}  // namespace tg
