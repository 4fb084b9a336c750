// The real program run on the test platform, with the program object kept afterwards so that a
// test can look at the images and the open import files.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/program.h"
#include "tests/test_platform.h"

namespace tg {

// Starts the program and runs the level-1 menu until the exit is confirmed; the shutdown is
// left out, so everything the session made is still there.
std::unique_ptr<program> run_session(test_platform& io);

// A whole session on files in memory: the files (name, bytes) are put on the disk, the program
// runs the keys, and the program object stays for the test to look at.
struct session_run {
    session_run(const std::string& keys,
                const std::vector<std::pair<std::string, std::string>>& files)
        : io{keys} {
        for (const auto& [name, bytes] : files) io.disk.contents[name] = bytes;
        state = run_session(io);
    }

    test_platform io;
    std::unique_ptr<program> state;

    const tavrel& image_a() const { return *state->image_slots[slot_a]; }
};

}  // namespace tg
