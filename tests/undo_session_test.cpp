// Whole sessions of undo: which commands keep a change, what undo brings back and what it says.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/program.h"
#include "tests/dot_pictures.h"
#include "tests/program_session.h"
#include "tests/test_platform.h"

namespace tg {
namespace {

using lines = std::vector<std::string>;

constexpr const char* setup_file = "/opt/tavrel/tavrel.cfg";
// On a 10 x 4 page: fill columns 2 to 3 of A; flip B on the positive diagonal (it becomes
// 4 x 10); exchange A and B; copy A to C.
const std::string fill_a = "115a2\r3\r";
const std::string flip_b = "21bp";
const std::string exchange_a_b = "122ab";
const std::string copy_a_to_c = "121ac";
const std::string undo = "72";

// The three slots as the user reaches them, copied.
struct seen_slots {
    std::vector<tavrel> images;
    explicit seen_slots(const program& state) {
        for (int slot = slot_a; slot <= slot_c; ++slot) images.push_back(*state.image_slots[slot]);
    }
};

std::unique_ptr<program> session(test_platform& io) {
    io.disk.contents[setup_file] = "Dots=10\nLines=4\n";
    return run_session(io);
}

TEST(UndoSession, EachCommandIsUndoneWithItsNameAndSlots) {
    struct undo_case {
        // A change first, so that one is left after the undo, and the change to undo.
        std::string first;
        std::string command;
        const char* undone;
    };
    const std::vector<undo_case> cases{
        {flip_b, fill_a, "Undone: Fill vertical columns of an image, image A."},
        {fill_a, flip_b, "Undone: Flip an image over on an axis, image B."},
        {fill_a, exchange_a_b, "Undone: Exchange two Tavrel Images, images A and B."},
        {fill_a, copy_a_to_c, "Undone: Copy one Tavrel Image to another, image C."},
    };
    for (const undo_case& c : cases) {
        SCOPED_TRACE(c.command);
        test_platform before_io{c.first + "\x1by"};
        const seen_slots before(*session(before_io));
        test_platform io{c.first + c.command + undo + "\x1by"};
        const auto state = session(io);
        EXPECT_EQ(io.report_lines.back(), "1 more change can be undone.");
        EXPECT_EQ(io.report_lines[io.report_lines.size() - 2], c.undone);
        EXPECT_TRUE(seen_slots(*state).images == before.images);
    }
}

TEST(UndoSession, ChangesAreUndoneLatestFirstUntilNoneIsLeft) {
    test_platform io{fill_a + flip_b + exchange_a_b + copy_a_to_c + undo + undo + undo + undo +
                     undo + "\x1by"};
    const auto state = session(io);
    EXPECT_EQ(
        io.report_from("Undone: Copy one Tavrel Image to another, image C."),
        (lines{
            "Undone: Copy one Tavrel Image to another, image C.", "3 more changes can be undone.",
            "Undone: Exchange two Tavrel Images, images A and B.", "2 more changes can be undone.",
            "Undone: Flip an image over on an axis, image B.", "1 more change can be undone.",
            "Undone: Fill vertical columns of an image, image A.", "No more changes can be undone.",
            "There is no change to undo."}));
    // Back to the start: three blank 10 x 4 images, each slot naming its own record again.
    for (int slot = slot_a; slot <= slot_c; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(state->image_slots[slot], &state->records[slot]);
        EXPECT_EQ(state->image_slots[slot]->width, 10);
        EXPECT_EQ(state->image_slots[slot]->height, 4);
        EXPECT_EQ(max_dot(*state->image_slots[slot]), 0);
    }
}

TEST(UndoSession, TheExchangedImagesComeBackToTheirSlots) {
    test_platform io{fill_a + flip_b + exchange_a_b + "\x1by"};
    const seen_slots exchanged(*session(io));
    test_platform undone_io{fill_a + flip_b + exchange_a_b + undo + "\x1by"};
    const auto state = session(undone_io);
    EXPECT_EQ(state->image_slots[slot_a]->width, 10);
    EXPECT_EQ(state->image_slots[slot_b]->width, 4);
    EXPECT_EQ(value_rows(*state->image_slots[slot_a], 0, 0, 10, 1), lines{".11......."});
    EXPECT_TRUE(*state->image_slots[slot_a] == exchanged.images[slot_b]);
    EXPECT_TRUE(*state->image_slots[slot_b] == exchanged.images[slot_a]);
}

TEST(UndoSession, CommandsThatChangeNoSlotKeepNothing) {
    // A skipped fill, statistics, a refused exchange, a save, a print, a tactile drawing left
    // at its file question, a chart left at its file question and a check that finds nothing
    // change no slot.
    for (const char* keys :
         {"115d", "51", "122aa", "33bns.tav\r", "31a\r", "72", "742\r", "743\r", "744a"}) {
        SCOPED_TRACE(keys);
        test_platform io{std::string(keys) + undo + "\x1by"};
        session(io);
        EXPECT_EQ(io.report_lines.back(), "There is no change to undo.");
    }
}

TEST(UndoSession, AFillOfAFilledImageKeepsNothing) {
    test_platform io{fill_a + fill_a + undo + undo + "\x1by"};
    session(io);
    EXPECT_EQ(io.report_from("Undone: Fill vertical columns of an image, image A."),
              (lines{"Undone: Fill vertical columns of an image, image A.",
                     "No more changes can be undone.", "There is no change to undo."}));
}

TEST(UndoSession, TheLastTwentyChangesAreKept) {
    // 21 changes of A: a fill of columns 2 to 3, then an initialization, and so on.
    std::string keys;
    for (int i = 0; i < 10; ++i) keys += fill_a + "111a";
    keys += fill_a;
    test_platform io{keys + undo + "\x1by"};
    session(io);
    EXPECT_EQ(io.report_from("Undone: Fill vertical columns of an image, image A."),
              (lines{"Undone: Fill vertical columns of an image, image A.",
                     "19 more changes can be undone."}));
}

TEST(UndoSession, UndoIsNotItselfAChange) {
    test_platform io{fill_a + flip_b + undo + undo + undo + "\x1by"};
    const auto state = session(io);
    EXPECT_EQ(io.report_lines.back(), "There is no change to undo.");
    EXPECT_EQ(max_dot(*state->image_slots[slot_a]), 0);
}

}  // namespace
}  // namespace tg
