// One command or question run on its own on the test platform: a Report Panel, four images of
// the default page size (126 x 126) in slots A, B, C and the work slot, and the dialogue over them.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "screen/dialogue.h"
#include "screen/winframe.h"
#include "tests/test_platform.h"

namespace tg {

struct command_fixture {
    explicit command_fixture(const std::string& keys)
        : io(keys), report(io, report_panel_place), records(4) {
        fill_slots();
    }
    explicit command_fixture(std::vector<int> keys)
        : io(std::move(keys)), report(io, report_panel_place), records(4) {
        fill_slots();
    }

    test_platform io;
    winframe report;
    // On the heap: four full dot grids.
    std::vector<tavrel> records;
    slot_table slots{};
    dialogue ui{io, report, slots};

    tavrel& image_a() { return records[slot_a]; }
    // The prompt line as it stood when key n was read, without the blanks at its end.
    std::string prompt_at_key(std::size_t n) const { return tg::prompt_at_key(io, n); }

private:
    void fill_slots() {
        for (std::size_t i = 0; i < records.size(); ++i) {
            records[i].width = 126;
            records[i].height = 126;
            slots[i] = &records[i];
        }
    }
};

}  // namespace tg
