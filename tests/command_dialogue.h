// One command's dialogue without the program around it: the test platform, the Report Panel and
// four image records in their slots, for commands that tests call directly.
#pragma once

#include <array>
#include <string>

#include "image/image_slots.h"
#include "screen/dialogue.h"
#include "screen/winframe.h"
#include "tests/test_platform.h"

namespace tg {

struct command_dialogue {
    test_platform io;
    winframe report{io, 2, 14, 79, 23, "Report Panel"};
    std::array<tavrel, 4> records{};
    slot_table slots{&records[0], &records[1], &records[2], &records[3]};
    dialogue ui{io, report, slots};

    explicit command_dialogue(const std::string& keys) : io(keys) {}
};

}  // namespace tg
