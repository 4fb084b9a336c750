// Undo of changes no single menu command makes today: all three slots at once, a change named by
// a level-3 line.
#include "app/undo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/memory_platform.h"

namespace tg {
namespace {

TEST(Undo, AChangeOfAllThreeSlotsNamesThemAllAndBringsThemBack) {
    memory_platform io{{}};
    auto records = std::make_unique<std::array<tavrel, 4>>();
    slot_table slots{&(*records)[0], &(*records)[1], &(*records)[2], &(*records)[3]};
    winframe report(io, report_panel_place);
    dialogue ui{io, report, slots};
    for (tavrel& image : *records) image.width = image.height = 5;
    const auto before = keep_slots(*records, slots);
    // A changes its dots, B its viewport, and C names A's record, A C's.
    set_dot((*records)[0], 1, 1, 1);
    set_viewport((*records)[1], 10, 10, 0, 0, 2);
    std::swap(slots[slot_a], slots[slot_c]);
    undo_history history;
    EXPECT_TRUE(keep_change(history, *before, *records, slots, "Something"));
    EXPECT_EQ(history.last_touched, (std::array<bool, 3>{true, true, true}));
    undo_last_change(ui, history, *records);
    EXPECT_EQ(io.report_lines, (std::vector<std::string>{"Undone: Something, images A, B and C.",
                                                         "No more changes can be undone."}));
    for (int slot = slot_a; slot <= slot_c; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(slots[slot], &(*records)[slot]);
        EXPECT_TRUE(*slots[slot] == before->records[slot]);
    }
    EXPECT_EQ(history.revision, 2u);
}

TEST(Undo, TheNameIsTheMenuLineWithoutNumberAndFullStop) {
    EXPECT_EQ(change_name(" 1. Flip an image over on an axis."), "Flip an image over on an axis");
    EXPECT_EQ(change_name(" 5. Block letter text in a Tavrel Image(BW)."),
              "Block letter text in a Tavrel Image(BW)");
    EXPECT_EQ(change_name(" 7. Fill a rectangular part of an image."),
              "Fill a rectangular part of an image");
}

}  // namespace
}  // namespace tg
