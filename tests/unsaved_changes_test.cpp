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

}  // namespace
}  // namespace tg
