// What a helper program is started with through posix_spawn: the file actions its caller adds,
// and the attributes every child of the program shares.
#pragma once

#include <spawn.h>

namespace tg {

// The program ignores a broken pipe for itself; a child it starts gets the usual behaviour
// back, and with own_group a process group of its own, so that ending the group ends whatever
// it started. Both are given up when the setup goes.
class spawn_setup {
public:
    explicit spawn_setup(bool own_group = false);
    ~spawn_setup();
    spawn_setup(const spawn_setup&) = delete;
    spawn_setup& operator=(const spawn_setup&) = delete;

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
};

}  // namespace tg
